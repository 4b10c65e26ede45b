/// The elements that the interface adds to the template format. docs/interface.md describes them.

#include "engine/anim/Animator.h"
#include "engine/gui/widgets/Entrance.h"
#include "engine/gui/widgets/Plate.h"
#include "engine/scene/ParseValue.h"
#include "engine/scene/TemplateVocabulary.h"

namespace vx {
namespace {

/// Hands the words of a shorthand such as size="320 276" to the attributes that it stands for. Where the words run
/// out, a side takes after the one opposite.
void Expand(TemplateAttributes& attributes, std::string_view shorthand, const std::vector<std::string>& names,
            bool overrides) {
    const std::string text = attributes.Take(shorthand).value_or("");
    auto words = SplitWords(text);
    if (words.size() > names.size())
        throw std::invalid_argument(fmt::format("'{}' is not a valid {}", text, shorthand));
    for (size_t i = 0; i < names.size() && !words.empty(); ++i) {
        if (i == words.size()) words.push_back(std::string_view(words[i < 2 ? 0 : i - 2]));
        if (overrides || !attributes.Get(names[i])) attributes.Set(names[i], std::string(words[i]));
    }
}

/// Done for each element and again for what `Use` and `Set` add, so that the outermost size wins in either spelling.
void ExpandShorthands(TemplateAttributes& attributes, bool sizeIsOfRect) {
    Expand(attributes, "inset", {"top", "right", "bottom", "left"}, false);
    if (sizeIsOfRect) Expand(attributes, "size", {"width", "height"}, true);
}

void AddWhatAttributesNeed(SceneObject& object, TemplateAttributes& attributes) {
    if (const auto degrees = attributes.Take("rotate")) attributes.Set("rotation", "0 0 " + *degrees);
    if (attributes.Get("look") || attributes.Get("fill") || attributes.Get("border")) object.GetOrAddComponent<Plate>();
    if (attributes.Get("enter")) object.GetOrAddComponent<Entrance>();
    if (attributes.Get("stagger")) object.GetOrAddComponent<Stagger>();
    if (const Ref<Animator> animator = object.GetComponent<Animator>()) animator->SetRealTime(true);
}

struct ElementKind {
    std::string Tag;
    std::string Component;
    std::vector<std::pair<std::string, std::string>> Defaults;
    /// Then `size` is that of its font.
    bool IsLettering = false;
};

void Prepare(const ElementKind& kind, SceneObject& object, TemplateAttributes& attributes) {
    ExpandShorthands(attributes, !kind.IsLettering);
    for (const auto& [name, value] : kind.Defaults) attributes.SetDefault(name, value);
    if (kind.Tag == "Text" && attributes.Get("look")) attributes.SetDefault("align", "center");
    if (kind.Tag == "Scroll" && !attributes.Get("width") && !attributes.Get("height"))
        attributes.SetDefault("grow", "1");
    AddWhatAttributesNeed(object, attributes);
}

void Add(const ElementKind& kind) {
    TemplateElement element;
    if (!kind.Component.empty()) element.Components.push_back(kind.Component);
    element.Components.emplace_back("GuiRect");
    element.Prepare = [kind](SceneObject& object, TemplateAttributes& attributes) {
        Prepare(kind, object, attributes);
    };
    element.Build = [kind](SceneObject&, TemplateAttributes& attributes, const AssetFile&) {
        ExpandShorthands(attributes, !kind.IsLettering);
    };
    TemplateVocabulary::AddElement(kind.Tag, std::move(element));
}

[[maybe_unused]] const bool added = [] {
    Add({"Panel"});
    Add({"Box"});
    Add({"Plate", "Plate"});
    Add({"Space", "", {{"grow", "1"}}});
    Add({"Row", "Layout", {{"flow", "Row"}}});
    Add({"Column", "Layout", {{"flow", "Column"}}});
    Add({"Grid", "Layout", {{"flow", "Grid"}}});
    Add({"Scroll", "ScrollView", {{"self", "stretch"}}});
    Add({"Image", "Image"});
    Add({"Slider", "Slider"});
    Add({"Text", "Text", {}, true});
    Add({"Icon", "Icon", {}, true});
    Add({"Entry",
         "TextEntry",
         {{"look", "input"}, {"style", "entry"}, {"height", "72"}, {"pad", "0 24"}, {"align", "left"}},
         true});
    return true;
}();

}  // namespace
}  // namespace vx
