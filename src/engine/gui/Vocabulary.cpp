/// The elements that the interface adds to the template format. docs/interface.md describes them.

#include "engine/anim/Animator.h"
#include "engine/gui/widgets/Entrance.h"
#include "engine/gui/widgets/Plate.h"
#include "engine/scene/ParseValue.h"
#include "engine/scene/TemplateVocabulary.h"

namespace vx {
namespace {

using Defaults = std::vector<std::pair<std::string, std::string>>;

/// Hands the words of a shorthand such as size="320 276" to the attributes that it stands for, going round again when
/// there are fewer words.
void Expand(TemplateAttributes& attributes, std::string_view shorthand, std::initializer_list<const char*> names) {
    const std::string text = attributes.Take(shorthand).value_or("");
    const auto words = SplitWords(text);
    if (words.size() > names.size())
        throw std::invalid_argument(fmt::format("'{}' is not a valid {}", text, shorthand));
    for (size_t i = 0; i < names.size() && !words.empty(); ++i)
        attributes.SetDefault(names.begin()[i], std::string(words[i % words.size()]));
}

void PrepareElement(SceneObject& object, TemplateAttributes& attributes) {
    Expand(attributes, "inset", {"top", "right", "bottom", "left"});
    if (const auto degrees = attributes.Take("rotate")) attributes.Set("rotation", "0 0 " + *degrees);
    if (attributes.Get("look") || attributes.Get("fill") || attributes.Get("border")) object.GetOrAddComponent<Plate>();
    if (attributes.Get("enter")) object.GetOrAddComponent<Entrance>();
    if (attributes.Get("stagger")) object.GetOrAddComponent<Stagger>();
    if (const Ref<Animator> animator = object.GetComponent<Animator>()) animator->SetRealTime(true);
}

/// An element whose `size` is that of its rectangle.
void AddBox(std::string tag, std::vector<std::string> components, Defaults defaults = {}) {
    components.emplace_back("GuiRect");
    const auto prepare = [defaults = std::move(defaults)](SceneObject& object, TemplateAttributes& attributes) {
        Expand(attributes, "size", {"width", "height"});
        for (const auto& [name, value] : defaults) attributes.SetDefault(name, value);
        PrepareElement(object, attributes);
    };
    TemplateVocabulary::AddElement(std::move(tag), {std::move(components), prepare});
}

/// An element whose `size` is that of its font. On a plate of its own it is centred.
void AddLettering(std::string tag, std::string component, Defaults defaults = {}) {
    const auto prepare = [isText = tag == "Text", defaults = std::move(defaults)](SceneObject& object,
                                                                                  TemplateAttributes& attributes) {
        for (const auto& [name, value] : defaults) attributes.SetDefault(name, value);
        if (isText && attributes.Get("look")) attributes.SetDefault("align", "center");
        PrepareElement(object, attributes);
    };
    TemplateVocabulary::AddElement(std::move(tag), {{std::move(component), "GuiRect"}, prepare});
}

[[maybe_unused]] const bool added = [] {
    AddBox("Panel", {});
    AddBox("Box", {});
    AddBox("Plate", {"Plate"});
    AddBox("Space", {}, {{"grow", "1"}});
    AddBox("Row", {"Layout"}, {{"flow", "Row"}});
    AddBox("Column", {"Layout"}, {{"flow", "Column"}});
    AddBox("Grid", {"Layout"}, {{"flow", "Grid"}});
    AddBox("Scroll", {"ScrollView"});
    AddBox("Image", {"Image"});
    AddBox("Slider", {"Slider"});
    AddLettering("Text", "Text");
    AddLettering("Icon", "Icon");
    AddLettering("Entry", "TextEntry",
                 {{"look", "input"}, {"style", "entry"}, {"height", "72"}, {"pad", "0 24"}, {"align", "left"}});
    return true;
}();

}  // namespace
}  // namespace vx
