/// A template between its two readings. The first makes the objects and notes what each was told; the second, once
/// every name can be found, sets the fields.
#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "engine/assets/Xml.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/TemplateVocabulary.h"

namespace vx::loading {

/// One use of one file: its parameters, and the element whose children fill its slots.
struct Scope {
    AssetFile File;
    XmlElement Document;
    SceneObject* Root = nullptr;
    Scope* Caller = nullptr;
    const XmlElement* CallSite = nullptr;
    /// A parameter that has no default and was not given is none.
    std::map<std::string, std::optional<std::string>, std::less<>> Parameters;
    std::set<std::string> Slots;
};

struct Place {
    Scope* In = nullptr;
    int Line = 0;

    [[noreturn]] void Fail(std::string_view problem) const { In->File.Fail(problem, Line); }

    /// Runs `work`, and puts this place in front of whatever it throws.
    template <class Work>
    auto Blame(Work work, const std::string& subject = {}) const {
        try {
            return work();
        } catch (const std::exception& error) {
            Fail(subject.empty() ? error.what() : subject + ": " + error.what());
        }
    }
};

/// What an attribute, or an element named like a field, says about that field.
struct Setting {
    std::string Name;
    std::string Text;
    Place At;
    /// An element's attributes and children.
    std::vector<Setting> Members;
    bool IsElement = false;
};

class Settings final : public TemplateAttributes {
public:
    std::optional<std::string> Get(std::string_view name) const override;
    std::optional<std::string> Take(std::string_view name) override;
    void Set(std::string name, std::string value) override { Put({std::move(name), std::move(value), At}); }
    /// An attribute replaces an earlier one of the same name.
    void Put(Setting setting);

    Place At;
    std::vector<Setting> List;
};

struct ComponentDraft {
    Ref<Component> Made;
    const ComponentType* Type = nullptr;
    Place At;
    /// The element under which a tag of its own declared it, if one did.
    const XmlElement* DeclaredIn = nullptr;
    bool IsClass = false;
    std::vector<Setting> Settings;
};

struct ObjectDraft {
    /// Its place is that of the outermost element that made the object.
    Settings Attributes;
    std::vector<const TemplateElement*> Elements;
    std::vector<ComponentDraft> Components;

    /// Takes in the components that a hook put on the object.
    void Adopt(const SceneObject& object);
};

using Drafts = std::unordered_map<const SceneObject*, ObjectDraft>;

/// The objects that a name or a path of names stands for, seen from `from` in a file.
std::vector<SceneObject*> FindNodes(const Drafts& drafts, SceneObject& from, std::string_view path, const Scope& scope);

/// The second reading.
void SetFields(Drafts& drafts, SceneObject& root);

}  // namespace vx::loading
