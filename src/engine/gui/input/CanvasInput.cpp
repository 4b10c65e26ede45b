/// Feeds the frame's input to the canvas: pointers to the elements, and keys to the text entry that has the keyboard.

#include "engine/gui/Canvas.h"
#include "engine/gui/widgets/TextEntry.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Loop.h"

namespace vx {
namespace {

// Keys that are not listed return before Input::Swallow. V gets there with or without control
// held, and typed characters come separately, as Text events in Deliver.
void PressKey(TextEntry& entry, Key key) {
    const bool control = Input::IsKeyHeld(Key::LeftCtrl) || Input::IsKeyHeld(Key::RightCtrl);
    switch (key) {
        case Key::Left: entry.Press(EditKey::Left); break;
        case Key::Right: entry.Press(EditKey::Right); break;
        case Key::Home: entry.Press(EditKey::Home); break;
        case Key::End: entry.Press(EditKey::End); break;
        case Key::Backspace: entry.Press(EditKey::Backspace); break;
        case Key::Delete: entry.Press(EditKey::Delete); break;
        case Key::Return: entry.Press(EditKey::Enter); break;
        case Key::Escape: entry.Press(EditKey::Escape); break;
        case Key::V: entry.Type(control ? Device::Clipboard() : ""); break;
        default: return;
    }
    Input::Swallow(key);
}

// The focused entry is looked up anew for each event, so a press that blurs it already holds for a
// key later in the same frame.
void Deliver(Canvas& canvas, const InputEvent& event) {
    using enum InputEvent::Kind;
    PointerRouter& pointers = canvas.Pointers();
    const Vec2 point = canvas.FromPixels(event.Position);
    const Ref<TextEntry> entry = TextEntry::Focused();
    if (event.Is == PointerDown) pointers.Press(event.Pointer, point);
    if (event.Is == PointerMove) pointers.Move(event.Pointer, point);
    if (event.Is == PointerUp) pointers.Release(event.Pointer, point);
    if (event.Is == PointerCancel) pointers.Cancel(event.Pointer);
    // Both wheel axes fold into one number: a Scroll of (0, -1) gives 1, which goes on down a
    // list.
    if (event.Is == Wheel) pointers.Wheel(point, event.Scroll.x - event.Scroll.y);
    if (event.Is == KeyDown && entry) PressKey(*entry, event.Key);
    if (event.Is == Text && entry) entry->Type(event.Text);
}

void TakeInput() {
    if (const Ref<Canvas> canvas = Canvas::Existing()) {
        for (const InputEvent& event : Input::Events()) Deliver(*canvas, event);
        // Follows the events, so that hovering is settled from the mouse's latest position.
        canvas->Pointers().Refresh();
    }
    // Stands outside the condition, so it also runs without a canvas, and comes last to report the
    // focus that the events left.
    Input::SetTextEntry(bool(TextEntry::Focused()));
}

// The initialiser registers TakeInput during static initialisation, and the comma operator
// supplies the value of the constant.
[[maybe_unused]] const bool hooked = (Loop::On(Loop::Phase::Interface).Add(TakeInput), true);

}  // namespace
}  // namespace vx
