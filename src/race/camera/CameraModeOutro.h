/// The camera after the finish. It looks back at the car from a random side and height, closing in as the car stops.
#pragma once

#include "race/camera/ICameraMode.h"

namespace vx {

class CameraSetup;
class PlayerVehicleController;
class VehicleLogic;

class CameraModeOutro final : public ICameraMode {
public:
    /// Makes the car and the picture presentable: a crash ends, the body straightens, time and colours return to
    /// normal.
    CameraModeOutro(Ref<VehicleLogic> vehicle, PlayerVehicleController& controller, Ref<CameraSetup> camera);

    void LateUpdate(float deltaTime) override;

private:
    Ref<VehicleLogic> vehicleLogic;
    Ref<CameraSetup> camera;
    /// 1 is to the car's left.
    float sideDirection;
    float verticalStartPos;
};

}  // namespace vx
