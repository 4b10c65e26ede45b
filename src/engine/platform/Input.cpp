/*
 * Pushed events wait in one queue, so keys, pointers, text and a release of everything keep their
 * order among each other. The loop's Input phase applies them to held, pressed and released flags,
 * and the queries read those flags until the next frame begins. The key tilt is eased right after,
 * from the same flags. All of it is one process-wide state with no lock, so pushing and asking
 * belong on the loop's thread.
 */
#include "engine/platform/Input.h"

#include <array>
#include <vector>

#include "base/Clock.h"
#include "base/ProcessWide.h"
#include "base/Text.h"
#include "engine/scene/Loop.h"

namespace vx {
namespace {

using Kind = InputEvent::Kind;

// A key or the primary pointer. The pressed and released flags last one frame, so a press and
// release taken in together leave both set with IsHeld false, and a quick tap is not lost.
struct Button {
    bool IsHeld = false;
    bool WasPressed = false;
    bool WasReleased = false;
    bool IsSwallowed = false;

    void Press() {
        // A repeat of a held key ends here, so it neither counts as a new press nor lifts a
        // Swallow.
        if (std::exchange(IsHeld, true)) return;
        WasPressed = true;
        IsSwallowed = false;
    }
    void Release() { WasReleased |= std::exchange(IsHeld, false); }
    void BeginFrame() { WasPressed = WasReleased = false; }
};

struct InputState {
    /// None stands for letting go of whatever is held by then.
    std::vector<std::optional<InputEvent>> Queue;
    std::vector<InputEvent> Events;
    // RightAlt must stay the last key: the array is sized by it, and `at` throws for anything
    // beyond.
    std::array<Button, ToInt(Key::RightAlt) + 1> Keys;
    std::vector<int> HeldPointers;
    int PrimaryPointer = InputEvent::Mouse;
    Button Primary;
    Vec2 Position;
    float KeyTilt = 0;
    float SensorTilt = 0;
    bool IsTextEntryOn = false;
};

[[clang::no_destroy]] InputState state;
[[maybe_unused]] const bool isKept = ProcessWide::Kept(state);

Button& ButtonOf(Key key) {
    return state.Keys.at(static_cast<size_t>(key));
}

void ApplyToPointers(const InputEvent& event) {
    // The primary pointer changes only while it is not held. With finger 1 down, finger 2 stays
    // secondary, and it does not take over when finger 1 lifts.
    if (!state.Primary.IsHeld && (event.Is == Kind::PointerDown || event.Pointer == InputEvent::Mouse))
        state.PrimaryPointer = event.Pointer;
    // Erasing before adding keeps a pointer in the list once, even after two downs in a row.
    if (event.Is != Kind::PointerMove) std::erase(state.HeldPointers, event.Pointer);
    if (event.Is == Kind::PointerDown) state.HeldPointers.push_back(event.Pointer);
    if (event.Pointer != state.PrimaryPointer) return;

    if (event.Is != Kind::PointerCancel) state.Position = event.Position;
    if (event.Is == Kind::PointerDown) state.Primary.Press();
    if (event.Is == Kind::PointerUp || event.Is == Kind::PointerCancel) state.Primary.Release();
}

void Apply(InputEvent event) {
    switch (event.Is) {
        case Kind::KeyDown: ButtonOf(event.Key).Press(); break;
        case Kind::KeyUp: ButtonOf(event.Key).Release(); break;
        case Kind::Text:
        case Kind::Wheel: break;
        default: ApplyToPointers(event);
    }
    // Moved last, since the switch still reads the event.
    state.Events.push_back(std::move(event));
}

/// The keys go without a release, which would act as one that the player made.
void ReleaseAll() {
    state.Keys = {};
    // Each cancel takes its pointer off the list, which ends the loop.
    while (!state.HeldPointers.empty())
        Apply({.Is = Kind::PointerCancel, .Pointer = state.HeldPointers.back(), .Position = state.Position});
}

void EaseKeyTilt() {
    constexpr float secondsToFull = 0.18f, secondsToLevel = 0.08f;
    float target = static_cast<float>(Input::IsKeyHeld(Key::Right) - Input::IsKeyHeld(Key::Left));
    // Turning round levels first at the faster rate: from 1 to -1 takes about 0.08 + 0.18 = 0.26
    // seconds.
    bool isLevelling = target == 0 || target * state.KeyTilt < 0;
    state.KeyTilt =
        MoveTowards(state.KeyTilt, target, Clock::UnscaledDeltaTime() / (isLevelling ? secondsToLevel : secondsToFull));
}

void BeginFrame() {
    state.Events.clear();
    state.Primary.BeginFrame();
    for (Button& key : state.Keys) key.BeginFrame();
    for (auto& event : state.Queue) {
        if (event)
            Apply(std::move(*event));
        else
            ReleaseAll();
    }
    state.Queue.clear();
    EaseKeyTilt();
}

[[maybe_unused]] const bool hooked = [] {
    Loop::On(Loop::Phase::Input).Add(&BeginFrame);
    return true;
}();

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    // "left shift" becomes "leftshift" and matches LeftShift; "None" gives nothing.
    std::string joined = text::Replace(name, " ", "");
    for (const auto& entry : EnumTableOf(Key::None).Entries)
        if (entry.Value != ToInt(Key::None) && text::EqualsIgnoreCase(entry.Name, joined))
            return static_cast<Key>(entry.Value);
    return std::nullopt;
}

void Input::Push(InputEvent event) {
    state.Queue.emplace_back(std::move(event));
}

void Input::PushPointer(Kind kind, Vec2 position, int pointer) {
    Push({.Is = kind, .Pointer = pointer, .Position = position});
}

void Input::PushKey(Key key, bool down) {
    Push({.Is = down ? Kind::KeyDown : Kind::KeyUp, .Key = key});
}

void Input::PushText(std::string text) {
    Push({.Is = Kind::Text, .Text = std::move(text)});
}

void Input::PushReleaseAll() {
    // Keys pushed after this in the same frame stay held, as the queue is applied in order.
    state.Queue.emplace_back();
}

std::span<const InputEvent> Input::Events() {
    return state.Events;
}

bool Input::IsKeyHeld(Key key) {
    return ButtonOf(key).IsHeld && !ButtonOf(key).IsSwallowed;
}

bool Input::WasKeyPressed(Key key) {
    return ButtonOf(key).WasPressed && !ButtonOf(key).IsSwallowed;
}

bool Input::WasKeyReleased(Key key) {
    return ButtonOf(key).WasReleased && !ButtonOf(key).IsSwallowed;
}

void Input::Swallow(Key key) {
    // Holds until the next Press, so the release is hidden as well.
    ButtonOf(key).IsSwallowed = true;
}

Vec2 Input::PointerPosition() {
    return state.Position;
}

bool Input::IsPointerHeld() {
    return state.Primary.IsHeld;
}

bool Input::WasPointerPressed() {
    return state.Primary.WasPressed;
}

bool Input::WasPointerReleased() {
    return state.Primary.WasReleased;
}

void Input::SetTextEntry(bool on) {
    state.IsTextEntryOn = on;
}

bool Input::IsTextEntryOn() {
    return state.IsTextEntryOn;
}

float Input::Tilt() {
    // KeyTilt runs from -1 to 1: a full right arrow with a sensor at 0.1 gives 0.35.
    return state.KeyTilt * FullTilt + state.SensorTilt;
}

void Input::SetSensorTilt(float gravities) {
    state.SensorTilt = gravities;
}

}  // namespace vx
