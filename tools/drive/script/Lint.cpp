/// The line `lint`: fails on visible text that is clipped, overlaps another, lacks its translation or lacks a glyph.

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/widgets/Plate.h"
#include "engine/gui/widgets/ScrollView.h"
#include "engine/gui/widgets/TextEntry.h"
#include "tools/drive/script/Driver.h"
#include "tools/drive/script/Targets.h"

namespace vx::drive {
namespace {

// Taken off the left and right of each text's rectangle. Two texts side by side therefore count as
// overlapping only when their bounds share more than 4 units.
constexpr float Tolerance = 2;
/// A plate at least this opaque hides the texts behind it.
constexpr float Hiding = 0.5f;

// Ink serves the test for clipping and Seen the one for overlaps, since a text scrolled partly out
// of its list is cut there by design.
struct SeenText {
    Ref<Text> Source;
    /// Around the letters, which leave the top and the bottom of their lines free.
    Rect Ink;
    Rect Seen;
};

// Takes 15% off the top and the bottom, but at most 12 units: bounds 40 high lose 6 at each end
// and keep 28, bounds 100 high lose 12 and keep 76.
Rect InkOf(Text& text) {
    constexpr float FreeShare = 0.15f;
    constexpr float MostFree = 12;
    const Rect bounds = text.ShownBounds();
    const Vec2 free{Tolerance, std::min(bounds.height * FreeShare, MostFree)};
    return Rect::FromMinMax(bounds.Min() + free, bounds.Max() - free);
}

// Edges that coincide still count as held.
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Max().x >= inner.Max().x && outer.Max().y >= inner.Max().y;
}

// Relies on ShownElements giving the elements from back to front: a plate can hide only the texts
// gathered before it.
std::vector<SeenText> SeenTexts() {
    std::vector<SeenText> texts;
    for (const Ref<GuiRect>& element : ShownElements()) {
        const Ref<Plate> plate = element->GetComponent<Plate>();
        // Both opacities count: a colour of 0.8 on an element of 0.6 gives 0.48 and hides nothing.
        // The plate is handled before the text of the same element, which therefore stays.
        if (plate && plate->BlocksPointer() && plate->GetColor().a * element->Alpha() >= Hiding) {
            const Rect hidden = element->VisibleRect();
            std::erase_if(texts, [&](const SeenText& behind) { return hidden.Contains(behind.Seen.Center()); });
        }
        const Ref<Text> text = element->GetComponent<Text>();
        // A text without its translation may well be empty, so it must not be dropped with the
        // ones left empty on purpose.
        if (!text || !text->IsRunning() || (text->GetText().empty() && !text->LacksTranslation())) continue;
        const Ref<ScrollView> list = element->Owner()->GetComponentInParent<ScrollView>();
        const Rect window = list ? list->GetRect().VisibleRect() : Canvas::Instance()->GetRect()->WorldRect();
        // A missing translation is kept even when its text lies outside the window, as it may have
        // no ink to be seen.
        if (const Rect ink = InkOf(*text); ink.Overlaps(window) || text->LacksTranslation())
            texts.push_back({text, ink, ink.Intersection(window)});
    }
    return texts;
}

/// Whether the text sticks out of the plate that lays it out, or out of the canvas.
bool SticksOut(const SeenText& text) {
    // True while every element passed so far is placed by its parent's layout. Once one is
    // anchored or has an offset, plates further up no longer confine the text, and only the
    // topmost element does.
    bool flows = true;
    for (SceneObject* object = text.Source->Owner().Get(); object; object = object->Parent()) {
        const Ref<GuiRect> element = object->GetComponent<GuiRect>();
        // A list may hold more than it shows, so leaving its bounds, or those of anything around
        // it, is no fault.
        if (!element || object->GetComponent<ScrollView>()) return false;
        const bool confines = !object->Parent() || (flows && object->GetComponent<Plate>());
        if (confines && !Holds(element->WorldRect(), text.Ink)) return true;
        // Updated after the test, so an element's own placement matters only from its parent
        // upwards.
        flows = flows && !element->IsAnchored() && element->Offset() == Vec2();
    }
    return false;
}

std::string Describe(const SeenText& text) {
    return fmt::format("{} \"{}\"", TargetOf(*text.Source->Owner()), text.Source->ShownText());
}

// Gathers all faults before it throws, so that one run tells them all. A text entry is checked for
// its translation and glyphs, but not for clipping or overlaps.
void Lint(Driver&, Words&) {
    std::vector<std::string> faults;
    const std::vector<SeenText> texts = SeenTexts();
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        Text& source = *text->Source;
        if (source.LacksTranslation()) {
            faults.push_back(fmt::format("{} has no text for the id {}", Describe(*text), source.TextId()));
            continue;
        }
        if (source.LacksGlyphs()) faults.push_back(Describe(*text) + " lacks a glyph");
        if (text->Source.As<TextEntry>()) continue;
        if (source.Overflows() || SticksOut(*text)) faults.push_back(Describe(*text) + " is clipped");
        // Comparing with the earlier texts alone reports each pair once.
        for (auto earlier = texts.begin(); earlier != text; ++earlier)
            if (!earlier->Source.As<TextEntry>() && text->Seen.Overlaps(earlier->Seen))
                faults.push_back(Describe(*text) + " overlaps " + Describe(*earlier));
    }
    if (!faults.empty()) throw std::runtime_error(text::Join(faults, "\n  "));
}

const RegisterLine line("lint", Lint);

}  // namespace
}  // namespace vx::drive
