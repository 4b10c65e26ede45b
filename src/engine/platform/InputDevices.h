/// Turns SDL's keyboard, mouse, touch, controller and accelerometer into `Input`. Only the window uses it.
#pragma once

#include <cstdint>
#include <map>

#include "base/Math.h"

union SDL_Event;

namespace vx {

class InputDevices {
public:
    InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;
    ~InputDevices();

    /// The mouse reports in the window's units, of which a dense display has fewer than pixels.
    void Handle(const SDL_Event& event, Vec2 windowSize);

private:
    void HandleMouse(const SDL_Event& event, Vec2 windowSize);
    void HandleFinger(const SDL_Event& event);
    void HandleTilt(const SDL_Event& event);

    std::map<int64_t, int> fingers;
    int lastFinger = 0;
    Vec2 mouse;
    bool isMouseHeld = false;
    float stickTilt = 0;
    float accelerometerTilt = 0;
};

}  // namespace vx
