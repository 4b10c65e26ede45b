/// The one file that says how the interface looks, panels/theme.xml, and the text forms of its values.
#pragma once

#include <map>

#include "engine/assets/Bundle.h"
#include "engine/gui/Look.h"

namespace vx {

struct XmlElement;

/// Asking for a name that the theme lacks throws, with the names that it has.
class Theme {
public:
    /// Read from the built-in resources at first use, and kept for good.
    static const Theme& Instance();
    /// Throws a FileError with the line of whatever is wrong.
    explicit Theme(const AssetFile& file);

    /// A name, "#RRGGBB", or either with an opacity: "ink/0.6".
    Color GetColor(std::string_view text) const;
    std::optional<Color> FindColor(std::string_view name) const;
    const Look& GetLook(std::string_view name) const;
    /// The plate of a look in its normal state.
    PlateStyle GetPlate(std::string_view look) const;
    const TextStyle& GetStyle(std::string_view name) const;
    const Motion& GetMotion(std::string_view name) const;

private:
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    void ReadFont(const XmlElement& element, const AssetFile& file);
    void ReadStyle(const XmlElement& element);
    void ReadLook(const XmlElement& element);
    void ReadPatch(const XmlElement& element, AppearancePatch& patch) const;
    void ReadMotion(const XmlElement& element);

    Named<Color> colors;
    Named<SharedBytes> fontFiles;
    Named<std::shared_ptr<const Font>> fonts;
    Named<TextStyle> styles;
    Named<Look> looks;
    Named<Motion> motions;
};

/// "plate", "raised>plate" downward, or "lime>wisp h" to the right.
bool ParseValue(std::string_view text, Gradient& value);
/// "2 line", or "none".
bool ParseValue(std::string_view text, Border& value);
/// Colour, blur and perhaps drop: "black/0.4 40 12"; or "none".
bool ParseValue(std::string_view text, Glow& value);

}  // namespace vx
