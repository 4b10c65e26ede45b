/// Pointers, keys, typed text and tilt. The window, a test or the driver pushes events; each frame begins by taking
/// them in. Positions are pixels of the screen from its bottom left corner.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/Enum.h"
#include "base/Math.h"

namespace vx {

VX_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Left, Right, Up, Down,
        Space, Escape, Return, Tab, Backspace, Delete, Home, End, PageUp, PageDown, LeftShift, RightShift, LeftCtrl,
        RightCtrl, LeftAlt, RightAlt);

/// Reads a key's name in any case, with or without its spaces ("Left Shift").
std::optional<Key> KeyFromName(std::string_view name);

struct InputEvent {
    /// A pointer is cancelled when it goes without a release of its own: it left the window, or focus was lost.
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };
    static constexpr int Mouse = 0;

    Kind Is = Kind::PointerMove;
    /// The mouse, with its left button, or a finger, from 1 up.
    int Pointer = Mouse;
    Vec2 Position;
    /// Notches of the wheel, positive to the right and away from the user.
    Vec2 Scroll;
    vx::Key Key = Key::None;
    /// A further `KeyDown` of a key that is being held.
    bool IsRepeat = false;
    std::string Text;
};

namespace Input {

void Push(InputEvent event);
void PushPointer(InputEvent::Kind kind, Vec2 position, int pointer = InputEvent::Mouse);
void PushKey(Key key, bool down);
void PushText(std::string text);
/// Lets go of every key and cancels every pointer.
void PushReleaseAll();

/// This frame's events in order; ready from the loop's `Interface` phase on.
std::span<const InputEvent> Events();

bool IsKeyHeld(Key key);
/// In this frame.
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
/// Hides this press of a key, and its release, from the three above: whoever calls it has dealt with the key.
void Swallow(Key key);

/// The primary pointer: the mouse, or the first finger to touch.
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();

/// While on, the window sends `Text` events, through the system's input method if there is one.
void SetTextEntry(bool on);
bool IsTextEntryOn();

/// The tilt at which the arrow keys and a controller's stick end.
inline constexpr float FullTilt = 0.25f;
/// Sideways tilt in units of gravity, positive to the right: the arrow keys, eased, added to the sensor's reading.
float Tilt();
void SetSensorTilt(float gravities);

}  // namespace Input
}  // namespace vx
