/*
 * Every edit, whether typed, deleted or undone with Escape, goes through `Replace`, which rewrites
 * the text, puts the caret after the new part and raises `OnChanged` if the text differs.
 * Positions count code points, but the limit counts UTF-16 units. One variable shared by all
 * entries holds the focused one, so focusing an entry first blurs the other. `Draw` settles the
 * scroll, which a click then needs to find its character.
 */
#include "engine/gui/widgets/TextEntry.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/Theme.h"
#include "engine/gui/widgets/Plate.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

constexpr float NaturalWidth = 400;
constexpr float CaretWidth = 3;
constexpr double BlinkSeconds = 1.06;
/// Room for accents and overhangs around the part that is shown.
constexpr float ClipMargin = 6;

[[clang::no_destroy]] WeakRef<TextEntry> focused;

// U+2028 and U+2029 separate lines and paragraphs, so they count although they lie outside the
// control ranges.
bool IsControl(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F') || character == U'\u2028' ||
           character == U'\u2029';
}

}  // namespace

VX_COMPONENT(TextEntry);

Ref<TextEntry> TextEntry::Focused() {
    return focused.Lock();
}

void TextEntry::Focus() {
    if (HasFocus() || !IsRunning()) return;
    if (const Ref<TextEntry> other = Focused()) other->Blur();
    focused = this;
    textAtFocus = GetText();
    MoveCaret(vx::text::CodePointCount(GetText()));
    if (const Ref<Plate> plate = GetComponent<Plate>()) plate->SetSelected(true);
}

void TextEntry::Blur() {
    if (!HasFocus()) return;
    // Cleared before the event, so that a handler finds the entry without focus and a nested
    // `Blur` does nothing.
    focused = nullptr;
    if (const Ref<Plate> plate = GetComponent<Plate>()) plate->SetSelected(false);
    OnEndEdit.Raise(GetText());
}

size_t TextEntry::Caret() const {
    // `SetText` leaves the caret alone, so it may lie past the end: 8 in a text of 5 characters
    // counts as 5.
    return std::min(caret, vx::text::CodePointCount(GetText()));
}

void TextEntry::MoveCaret(size_t to) {
    caret = to;
    caretMovedAt = Clock::RealTime();
}

void TextEntry::Replace(size_t from, size_t to, std::u32string_view with) {
    const std::string before = GetText();
    SetText(vx::text::FromCodePoints(vx::text::ToCodePoints(before).replace(from, to - from, with)));
    MoveCaret(from + with.size());
    if (GetText() != before) OnChanged.Raise(GetText());
}

void TextEntry::Type(std::string_view typed) {
    std::u32string added = vx::text::ToCodePoints(typed);
    std::erase_if(added, IsControl);
    if (limit > 0) {
        // The `min` keeps the subtraction from wrapping around when the text is already over the
        // limit. With a limit of 10 and 8 units used, the room is 2: two plain letters, or one
        // character above U+FFFF.
        const size_t room = size_t(limit) - std::min(vx::text::Utf16Length(GetText()), size_t(limit));
        added = vx::text::ToCodePoints(vx::text::TruncateUtf16(vx::text::FromCodePoints(added), room));
    }
    Replace(Caret(), Caret(), added);
}

void TextEntry::Press(EditKey key) {
    const size_t at = Caret();
    const size_t before = at > 0 ? at - 1 : 0;
    const size_t length = vx::text::CodePointCount(GetText());
    switch (key) {
        case EditKey::Left: return MoveCaret(before);
        case EditKey::Right: return MoveCaret(std::min(at + 1, length));
        case EditKey::Home: return MoveCaret(0);
        case EditKey::End: return MoveCaret(length);
        case EditKey::Backspace: return Replace(before, at, {});
        case EditKey::Delete: return Replace(at, std::min(at + 1, length), {});
        case EditKey::Escape: Replace(0, length, vx::text::ToCodePoints(textAtFocus)); return Blur();
        // `OnEndEdit` comes before `OnSubmit`, and the text is read anew for the second.
        case EditKey::Enter: Blur(); return OnSubmit.Raise(GetText());
    }
}

float TextEntry::OffsetOf(size_t character) {
    return Shaped().OffsetOf(character) * Style().Fitting.Size;
}

void TextEntry::OnPointerDown(const PointerEvent& event) {
    Focus();
    const float x = GetRect().ToLocal(event.Position).x - BlockCorner().x + scrolled;
    const size_t length = vx::text::CodePointCount(GetText());
    // Passes a character once x is beyond its middle: with offsets 0, 10 and 30, an x of 12 passes
    // 5 but not 20, so the caret goes to 1.
    size_t nearest = 0;
    while (nearest < length && x > (OffsetOf(nearest) + OffsetOf(nearest + 1)) / 2) ++nearest;
    MoveCaret(nearest);
}

std::optional<Vec2> TextEntry::MeasureContent(Vec2 room) {
    return Vec2(std::min(NaturalWidth, room.x), Style().Fitting.Size);
}

void TextEntry::DrawPlaceholder(Painter& painter, Vec2 corner) {
    if (std::string wanted = Translated(placeholder); wanted != hintText) {
        hintText = std::move(wanted);
        hint = ShapedText(hintText, *Style().Font, {}).Fit(Style().Fitting, Vec2(Infinity));
        hintGlyphs.Clear();
    }
    painter.DrawText(hint, corner, Theme::Instance().GetColor("faded"), hintGlyphs);
}

void TextEntry::Draw(Painter& painter) {
    const Rect inner = GetRect().Inner();
    const float caretX = HasFocus() ? OffsetOf(Caret()) : 0;
    // First takes back any scroll beyond the text's overflow, as after a deletion, then keeps the
    // caret in view: with a width of 100 and the caret at 130, a scroll of 0 becomes 30. Without
    // focus `caretX` is 0, which brings the text back to its start.
    scrolled = std::min(scrolled, std::max(Block().Size.x - inner.width, 0.f));
    scrolled = Clamp(scrolled, caretX - inner.width, caretX);

    const PaintState outer = painter.State;
    const Rect window = Rect::FromMinMax(inner.Min() - ClipMargin, inner.Max() + ClipMargin);
    // Set apart from the shift below, so that the window stays put while the text moves under it.
    painter.State.Clip.Area = outer.Clip.Area.Intersection(outer.ToPixels.Around(window));
    painter.State.Displace({-scrolled, 0}, 1, {});
    const Vec2 corner = BlockCorner();
    if (GetText().empty()) DrawPlaceholder(painter, corner);
    Text::Draw(painter);
    if (HasFocus() && std::fmod(Clock::RealTime() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2) {
        const float height = Block().Size.y;
        painter.DrawPlate({corner.x + caretX, corner.y - height, CaretWidth, height},
                          Theme::Instance().GetPlate("caret"));
    }
    painter.State = outer;
}

}  // namespace vx
