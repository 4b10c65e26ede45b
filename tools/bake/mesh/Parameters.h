/// A generator's parameter file. Every read checks its value, and a failure names the file and the field.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include "base/Files.h"
#include "tools/bake/mesh/Curves.h"

namespace vx::bake {

/// One value in the file: the whole of it, a field or an element.
class Parameters {
public:
    static Parameters Load(const Path& file);
    static Parameters Parse(std::string_view text, std::string fileName);

    bool Has(std::string_view field) const;
    bool IsList() const;
    Parameters operator[](std::string_view field) const;
    std::vector<Parameters> Elements() const;
    /// The elements of a list that may be left out.
    std::vector<Parameters> ElementsOf(std::string_view field) const;

    float Number(float least, float most) const;
    int Integer(int least, int most) const;
    bool Flag() const;
    std::string Text() const;
    Vec2 Pair() const;
    std::vector<Vec2> Pairs(size_t least) const;
    Vec3 Triple() const;
    /// "#RRGGBB", as it shows on screen.
    Vec3 Color() const;

    float NumberOr(std::string_view field, float absent, float least, float most) const;
    /// A flag that is false when left out.
    bool Is(std::string_view field) const;

    /// The enumerator at the position that the text has among `names`.
    template <class Enum>
    Enum Choice(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexAmong(names));
    }

    /// Fails on a field that nothing has read, which is most often a misspelt one. Call it on the whole file, last.
    void RejectUnread() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    Parameters(std::shared_ptr<Document> document, const nlohmann::json& value, std::string path);
    size_t IndexAmong(std::initializer_list<std::string_view> names) const;
    std::vector<float> Numbers(size_t count) const;

    std::shared_ptr<Document> document;
    const nlohmann::json* value;
    std::string path;
};

/// The .json files of a folder, in the order of their names.
std::vector<Path> ParameterFiles(const Path& folder);

}  // namespace vx::bake
