/*
 * Reads the theme's XML into maps of colours, fonts, styles, looks and motions, and answers
 * lookups by name. Elements are read in file order, so whatever one refers to, be it a colour, a
 * font or a base, must stand above it. Define makes the entry as a copy of its base, and
 * AttributeReader then overwrites just the attributes that are present. Errors are thrown as plain
 * exceptions by the helpers, and the constructor turns them into file errors with a line.
 */
#include "engine/gui/Theme.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/Text.h"
#include "engine/assets/Xml.h"
#include "engine/gui/text/Font.h"
#include "engine/scene/ParseValue.h"

namespace vx {
namespace {

// `kind` serves only the message, which lists the map's names in their sorted order.
template <class Map>
const auto& Lookup(const Map& map, std::string_view name, std::string_view kind) {
    if (const auto found = map.find(name); found != map.end()) return found->second;
    std::string known;
    for (const auto& entry : map) known += (known.empty() ? "" : ", ") + entry.first;
    throw std::invalid_argument(fmt::format("the theme has no {} '{}' (there are {})", kind, name, known));
}

bool Parse(std::string_view text, Gradient& value, const Theme& theme) {
    // This is looked up like any other name, so the theme has to define a colour called clear.
    if (text == "none") text = "clear";
    value.Horizontal = text.ends_with(" h");
    // "lime>wisp h" loses its last two characters and splits into lime and wisp. A single colour
    // is both front and back of the list, which gives an even fill.
    const auto ends = SplitTrimmed(text.substr(0, text.size() - (value.Horizontal ? 2 : 0)), '>');
    if (ends.empty() || ends.size() > 2) return false;
    value.From = theme.GetColor(ends.front());
    value.To = theme.GetColor(ends.back());
    return true;
}

bool Parse(std::string_view text, Border& value, const Theme& theme) {
    value = {};
    const auto words = SplitWords(text);
    // "2 line" gives a width of 2 in the colour line. Anything without a number and a colour is
    // valid only as "none", which leaves the cleared value.
    if (words.size() != 2 || !ParseValue(words[0], value.Width)) return text == "none";
    value.Tint = theme.GetColor(words[1]);
    return true;
}

bool Parse(std::string_view text, Glow& value, const Theme& theme) {
    value = {};
    const auto words = SplitWords(text);
    if (words.size() < 2 || words.size() > 3) return text == "none";
    value.Tint = theme.GetColor(words[0]);
    // "black/0.4 40 12" gives a blur of 40 and a drop of 12; with two words the drop keeps its
    // default.
    return ParseValue(words[1], value.Blur) && (words.size() == 2 || ParseValue(words[2], value.Drop));
}

bool Parse(std::string_view text, Color& value, const Theme& theme) {
    value = theme.GetColor(text);
    return true;
}

// Types without a form of their own here need no theme and go to ParseValue.
template <class T>
bool Parse(std::string_view text, T& value, const Theme&) {
    return ParseValue(text, value);
}

// Runs only for an attribute that is present, so a setting that the element leaves out stays unset
// or as the base had it.
template <class T>
bool Parse(std::string_view text, std::optional<T>& value, const Theme& theme) {
    return Parse(text, value.emplace(), theme);
}

/// Reads an element's attributes into values, and objects to those that nobody asked for.
class AttributeReader {
public:
    AttributeReader(const XmlElement& element, const Theme& theme) : element(element), theme(theme) {}

    template <class T>
    AttributeReader& Read(std::string_view name, T& value) {
        // Noted even when the element lacks it, as End compares against all names asked for. Only
        // a view is kept, so the name must outlive the reader, as a literal does.
        known.push_back(name);
        if (const std::string* text = element.Find(name); text && !Parse(*text, value, theme))
            throw std::invalid_argument(fmt::format("'{}' is not a valid {}", *text, name));
        return *this;
    }

    // Call it after the last Read, or attributes still to be read count as unknown. A misspelt
    // "raduis" is reported here instead of being ignored.
    void End() const {
        for (const XmlAttribute& attribute : element.Attributes)
            if (std::ranges::count(known, attribute.Name) == 0)
                throw std::invalid_argument(fmt::format("<{}> has no attribute '{}'", element.Name, attribute.Name));
    }

private:
    const XmlElement& element;
    const Theme& theme;
    // Define handles these two, so no reader asks for them.
    std::vector<std::string_view> known{"name", "base"};
};

const std::string& Required(const XmlElement& element, std::string_view attribute) {
    if (const std::string* value = element.Find(attribute)) return *value;
    throw std::invalid_argument(fmt::format("<{}> needs a {}", element.Name, attribute));
}

/// The entry that the element defines, begun as a copy of its base.
template <class Map>
auto& Define(Map& map, const XmlElement& element) {
    const std::string* base = element.Find("base");
    // The base is looked up before the entry is made, so an element cannot be its own base. The
    // returned reference stays good while more entries are added, since a std::map does not move
    // its nodes.
    const auto [entry, isNew] =
        map.emplace(Required(element, "name"), base ? Lookup(map, *base, "base") : typename Map::mapped_type{});
    // On a repeated name emplace inserts nothing, so the first definition is still intact when
    // this throws.
    if (!isNew) throw std::invalid_argument(fmt::format("'{}' is defined twice", entry->first));
    return entry->second;
}

// Exists for its initialiser, which registers the lookup at program start. The lookup itself runs
// later, when a colour name is parsed.
[[maybe_unused]] const bool colorsAreNamed = [] {
    SetColorNames([](std::string_view name) -> std::optional<Color> {
        // Scenes may be loaded where no theme is at hand.
        const bool hasTheme = Assets::Locate("panels/theme.xml", ".xml").has_value();
        // FindColor and not GetColor, so that an unknown name gives none instead of throwing.
        return hasTheme ? Theme::Instance().FindColor(name) : std::nullopt;
    });
    return true;
}();

}  // namespace

const Theme& Theme::Instance() {
    // Never destroyed, so references to its looks and styles hold even while other statics are
    // torn down at exit. If reading throws, the next call tries again.
    [[clang::no_destroy]] static const Theme theme(Assets::Require("panels/theme.xml", ".xml"));
    return theme;
}

Theme::Theme(const AssetFile& file) {
    for (const XmlElement& element : XmlElement::Parse(file).Children) {
        try {
            // The right side of an assignment is evaluated first, so a colour's value may name
            // earlier colours but not the one being defined.
            if (element.Name == "Color")
                Define(colors, element) = GetColor(Required(element, "value"));
            else if (element.Name == "Font")
                ReadFont(element, file);
            else if (element.Name == "Style")
                ReadStyle(element);
            else if (element.Name == "Look")
                ReadLook(element);
            else if (element.Name == "Motion")
                ReadMotion(element);
            else
                throw std::invalid_argument(fmt::format("a theme has no <{}>", element.Name));
        } catch (const std::exception& error) {
            // The line is that of the top-level element, also when the fault lies in one of its
            // children.
            file.Fail(error.what(), element.Line);
        }
    }
}

// The element's own face comes first and its children follow as fallbacks in their order: with
// children B and C, face A falls back to B, and B to C.
void Theme::ReadFont(const XmlElement& element, const AssetFile& file) {
    const auto open = [&](const XmlElement& face) {
        std::string path;
        FontSynthesis synthesis;
        AttributeReader(face, *this)
            .Read("file", path)
            .Read("bold", synthesis.Bold)
            .Read("italic", synthesis.Italic)
            .End();
        // The largest holds the glyphs of whole scripts, of which a game shows few, so it is mapped where it can be.
        SharedBytes& bytes = fontFiles[path];
        // An entry without a Keeper has just been made by the line above. Faces that name the same
        // path, such as a plain and a bold one, thus share one set of bytes.
        if (!bytes.Keeper) bytes = file.Resolve(path, "").Share();
        return std::make_shared<Font>(path, bytes, synthesis);
    };
    std::shared_ptr<Font> last = open(element);
    // The map's pointer is to a const font, while `last` may still change the same object, which
    // the loop needs for linking the fallback.
    Define(fonts, element) = last;
    for (const XmlElement& child : element.Children) {
        const std::shared_ptr<Font> fallback = open(child);
        last->Fallback = fallback;
        last = fallback;
    }
}

void Theme::ReadStyle(const XmlElement& element) {
    TextStyle& style = Define(styles, element);
    std::string font;
    // The attribute is the opposite of the field. Starting from the current value and turning it
    // back afterwards keeps the base's setting when the attribute is absent.
    bool literal = !style.Shaping.Markup;
    AttributeReader(element, *this)
        .Read("font", font)
        .Read("size", style.Fitting.Size)
        .Read("minSize", style.Fitting.MinSize)
        .Read("lineHeight", style.Fitting.LineHeight)
        .Read("fit", style.Fitting.Fit)
        .Read("caps", style.Shaping.Capitals)
        .Read("digits", style.Shaping.FixedDigits)
        .Read("literal", literal)
        .Read("color", style.Tint)
        .End();
    style.Shaping.Markup = !literal;
    // A style with a base keeps the base's font unless it names its own.
    if (!font.empty() || !style.Font) style.Font = Lookup(fonts, font, "font");
}

void Theme::ReadLook(const XmlElement& element) {
    Look& look = Define(looks, element);
    // Needed although Define used the same name: a copied base brought its own along.
    look.Name = Required(element, "name");
    // The element's own attributes are the normal state, and each child element patches one of the
    // others.
    ReadPatch(element, look.Normal);
    // Held in a map so that Lookup rejects an unknown child and lists the valid states.
    const Named<AppearancePatch*> states{
        {"Selected", &look.Selected}, {"Hover", &look.Hover}, {"Pressed", &look.Pressed}, {"Disabled", &look.Disabled}};
    for (const XmlElement& child : element.Children) ReadPatch(child, *Lookup(states, child.Name, "state"));
}

// Fields without an attribute are left alone, so a state inherited from a base is changed only
// where the element says so.
void Theme::ReadPatch(const XmlElement& element, AppearancePatch& patch) const {
    AttributeReader(element, *this)
        .Read("fill", patch.Fill)
        .Read("border", patch.Border)
        .Read("glow", patch.Glow)
        .Read("ink", patch.Ink)
        .Read("radius", patch.Radius)
        .Read("skew", patch.Skew)
        .Read("scale", patch.Scale)
        .Read("drop", patch.Drop)
        .Read("brightness", patch.Brightness)
        .Read("pulse", patch.Pulse)
        .Read("seconds", patch.Seconds)
        .Read("blocks", patch.Blocks)
        .End();
}

void Theme::ReadMotion(const XmlElement& element) {
    Motion& motion = Define(motions, element);
    AttributeReader(element, *this)
        .Read("x", motion.Offset.x)
        .Read("y", motion.Offset.y)
        .Read("scale", motion.Scale)
        .Read("seconds", motion.Seconds)
        .Read("ease", motion.Easing)
        .Read("leave", motion.LeaveSeconds)
        .Read("apart", motion.Apart)
        .End();
}

// Takes a bare name only, without the opacity form that GetColor splits off, and gives none when
// it is not in the map.
std::optional<Color> Theme::FindColor(std::string_view name) const {
    const auto found = colors.find(name);
    return found != colors.end() ? std::optional(found->second) : std::nullopt;
}

Color Theme::GetColor(std::string_view text) const {
    const size_t slash = text.find('/');
    // Without a slash the position is npos, and substr then takes the whole text.
    const std::string_view name = text.substr(0, slash);
    const auto color = name.starts_with('#') ? Color::FromHex(name) : Lookup(colors, name, "colour");
    const auto opacity = slash == text.npos ? 1 : text::Parse<float>(text.substr(slash + 1));
    // An unknown name has already thrown in Lookup, so what fails here is a bad hex form or an
    // opacity that is no number from 0 to 1.
    if (!color || !opacity || *opacity < 0 || *opacity > 1)
        throw std::invalid_argument(fmt::format("'{}' is not a colour; write ink, #0B0920 or ink/0.6", text));
    // The opacity multiplies the colour's own: if ink has alpha 0.5, "ink/0.6" has 0.3.
    return color->WithAlpha(color->a * *opacity);
}

const Look& Theme::GetLook(std::string_view name) const {
    return Lookup(looks, name, "look");
}

PlateStyle Theme::GetPlate(std::string_view look) const {
    Appearance appearance;
    // Applied to a default appearance, so what the look leaves out has the defaults of PlateStyle.
    // The selected and pointer states play no part.
    GetLook(look).Normal.ApplyTo(appearance);
    return appearance.Plate;
}

const TextStyle& Theme::GetStyle(std::string_view name) const {
    return Lookup(styles, name, "text style");
}

const Motion& Theme::GetMotion(std::string_view name) const {
    return Lookup(motions, name, "motion");
}

// For values outside the theme file. The theme's own reading passes itself to Parse instead,
// because calling Instance while its static is being constructed would be undefined behaviour. An
// unknown colour throws here; only a malformed text gives false.
bool ParseValue(std::string_view text, Gradient& value) {
    return Parse(text, value, Theme::Instance());
}

bool ParseValue(std::string_view text, Border& value) {
    return Parse(text, value, Theme::Instance());
}

bool ParseValue(std::string_view text, Glow& value) {
    return Parse(text, value, Theme::Instance());
}

}  // namespace vx
