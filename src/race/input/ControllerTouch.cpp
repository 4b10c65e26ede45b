/*
 * Works out the steering, from the tilt or from the side last set, which the read resets to 0.
 */
#include "race/input/ControllerTouch.h"

#include "engine/platform/Input.h"

namespace vx {

float ControllerTouch::SideForTilt(float acceleration, float sensitivity) {
    constexpr float DeadZone = 0.007f;
    if (std::abs(acceleration) < DeadZone) return 0;
    // Taking off the dead zone lets the steering start from 0 at its edge: 0.107 at full
    // sensitivity gives 0.1 * 1 * 7 = 0.7.
    return (acceleration - DeadZone * Sign(acceleration)) * Lerp(0.2f, 1, sensitivity) * 7;
}

float ControllerTouch::Side() {
    return isTilt ? SideForTilt(Input::Tilt(), tiltSensitivity) : std::exchange(side, 0.0f);
}

}  // namespace vx
