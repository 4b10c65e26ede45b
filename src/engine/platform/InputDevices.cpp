/*
 * Sorts SDL's events by type and passes them on as pushes to Input, with places turned into pixels
 * from the bottom left. Between events it remembers the mouse's last place and button, a number
 * for each finger that is down, and the latest tilt of stick and sensor. Tilt is set at once,
 * while the rest waits in Input's queue for the next frame.
 */
#include "engine/platform/InputDevices.h"

#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/render/Rendering.h"

namespace vx {
namespace {

using Kind = InputEvent::Kind;

constexpr Uint32 tiltSubsystems[] = {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR};

// The label comes first, so a key marked A is A wherever the layout puts it.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    if (key.sym == SDLK_KP_ENTER) return Key::Return;
    if (auto labelled = KeyFromName(SDL_GetKeyName(key.sym))) return labelled;
    // On a layout with no Latin letters, a letter key is known by its place.
    return key.sym > SDLK_DELETE ? KeyFromName(SDL_GetScancodeName(key.scancode)) : std::nullopt;
}

/// From a place in 0..1, counted from the top left.
Vec2 ToPixels(Vec2 share) {
    // On a screen of 1280 by 720, (0.25, 0.25) becomes (320, 540).
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

float StickTilt(Sint16 value) {
    constexpr float deadZone = 0.15f;
    float share = static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX;
    // Measured from the edge of the dead zone, so the tilt grows from 0 there without a jump: a
    // share of 0.575 is halfway and gives 0.125.
    return Sign(share) * InverseLerp(deadZone, 1, std::abs(share)) * Input::FullTilt;
}

}  // namespace

InputDevices::InputDevices() {
    // The game is playable without either, so a failure is no error.
    for (Uint32 subsystem : tiltSubsystems) SDL_InitSubSystem(subsystem);
    // The first accelerometer that opens is enough.
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) break;
}

InputDevices::~InputDevices() {
    for (Uint32 subsystem : tiltSubsystems) SDL_QuitSubSystem(subsystem);
}

void InputDevices::Handle(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyOf(event.key.keysym))
                Input::Push({.Is = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                             .Key = *key,
                             .IsRepeat = event.key.repeat != 0});
            break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_SENSORUPDATE: HandleTilt(event); break;
        // Window events come this way too, for the mouse leaving the window.
        default: HandleMouse(event, windowSize);
    }
}

void InputDevices::HandleMouse(const SDL_Event& event, Vec2 windowSize) {
    if (event.type == SDL_MOUSEMOTION) {
        // Dividing by the window's own units makes a share, so a dense display comes out right: x
        // 160 of 640 units is 320 of 1280 pixels.
        mouse = ToPixels(Vec2(event.motion.x, event.motion.y) / windowSize);
        Input::PushPointer(Kind::PointerMove, mouse);
    } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
               event.button.button == SDL_BUTTON_LEFT) {
        mouse = ToPixels(Vec2(event.button.x, event.button.y) / windowSize);
        isMouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
        Input::PushPointer(isMouseHeld ? Kind::PointerDown : Kind::PointerUp, mouse);
    } else if (event.type == SDL_MOUSEWHEEL) {
        // The wheel takes the place from the last mouse event.
        Input::Push({.Is = Kind::Wheel, .Position = mouse, .Scroll = {event.wheel.preciseX, event.wheel.preciseY}});
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE && !isMouseHeld) {
        // With the button down, leaving cancels nothing, so a drag over the edge lives on until
        // its PointerUp.
        Input::PushPointer(Kind::PointerCancel, mouse);
    }
}

void InputDevices::HandleFinger(const SDL_Event& event) {
    auto [finger, isNew] = fingers.try_emplace(event.tfinger.fingerId);
    // Numbers start at 1, as 0 is the mouse, and are not used again: touch, lift and touch give 1,
    // then 2.
    if (isNew) finger->second = ++lastFinger;
    Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                : event.type == SDL_FINGERUP ? Kind::PointerUp
                                             : Kind::PointerMove;
    Input::PushPointer(kind, ToPixels({event.tfinger.x, event.tfinger.y}), finger->second);
    // Erased only after the push, which still needs the number.
    if (kind == Kind::PointerUp) fingers.erase(finger);
}

void InputDevices::HandleTilt(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        SDL_GameControllerOpen(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // On removal `which` is an instance id, but on adding it is a device index, hence the
        // lookup.
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // No axis event follows a removal, so a stick unplugged while pushed would go on tilting.
        stickTilt = 0;
    } else if (event.type == SDL_SENSORUPDATE) {
        // The sensor feels the push that holds the device up, which leans against the tilt.
        accelerometerTilt = -event.sensor.data[0] / SDL_STANDARD_GRAVITY;
    } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        stickTilt = StickTilt(event.caxis.value);
    }
    // A stick outside its dead zone replaces the sensor's reading rather than adding to it.
    Input::SetSensorTilt(stickTilt != 0 ? stickTilt : accelerometerTilt);
}

}  // namespace vx
