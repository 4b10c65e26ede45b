/// The input that the HUD's buttons and keys feed. Each press is seen by exactly one read, so whatever is held must
/// be set again every frame. In tilt mode the steering comes from the device instead.
#pragma once

#include <utility>

#include "race/input/IController.h"

namespace vx {

class ControllerTouch final : public IController {
public:
    ControllerTouch(bool isTilt, float tiltSensitivity) : isTilt(isTilt), tiltSensitivity(tiltSensitivity) {}

    /// The steering for a sideways acceleration in units of gravity, at a sensitivity from 0 to 1.
    static float SideForTilt(float acceleration, float sensitivity);

    void SetSide(float value) { side = value; }
    void SetGas() { gas = true; }
    void SetBrake() { brake = true; }
    void SetNitro() { nitro = true; }
    /// Two taps within one step cancel each other.
    void ChangeNitro() { nitro = !nitro; }
    void SetDoubleNitro() { doubleNitro = true; }

    float Side() override;
    bool Gas() override { return std::exchange(gas, false); }
    bool Brake() override { return std::exchange(brake, false); }
    bool Nitro() override { return std::exchange(nitro, false); }
    bool DoubleNitro() override { return std::exchange(doubleNitro, false); }

private:
    bool isTilt;
    float tiltSensitivity;
    float side = 0;
    bool gas = false, brake = false, nitro = false, doubleNitro = false;
};

}  // namespace vx
