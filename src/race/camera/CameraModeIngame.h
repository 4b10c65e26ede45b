/// The chase camera, with its three presets. It takes a second to blend in from wherever the camera was.
#pragma once

#include <optional>

#include "race/camera/CameraShakeSystem.h"
#include "race/camera/ICameraMode.h"

namespace vx {

class CameraSetup;
class PlayerVehicleController;
class VehicleLogic;

class CameraModeIngame final : public ICameraMode {
public:
    /// A preset out of range means the nearest one.
    CameraModeIngame(Ref<VehicleLogic> vehicle, Ref<PlayerVehicleController> controller, Ref<CameraSetup> camera,
                     int preset);

    void LateUpdate(float deltaTime) override;

    /// Steps to the next preset, and gives its number.
    int NextPreset();
    void SetCrash(bool crash);
    void SetSlam(float strength);
    void AddHitEffect(float power);

private:
    struct CameraSettings;
    /// Where the last mode left the camera.
    struct Handover {
        Vec3 OffsetFromCar;
        Quat Rotation;
    };

    const CameraSettings& Settings() const;
    bool IsNitroOn() const;
    float TargetDistance(float speedShare) const;
    void Place(float speedShare, float deltaTime);
    void Aim(float speedShare, float deltaTime);
    void Zoom(float speedShare, float deltaTime);
    void ShakeOnNitro(bool on);

    Ref<VehicleLogic> vehicle;
    Ref<PlayerVehicleController> controller;
    Ref<CameraSetup> camera;
    int preset;

    CameraShakeSystem shakePos, shakeRot;
    /// Permanent, so never missing.
    CameraShakeSystem::Handle nitroShakePos, nitroShakeRot;
    std::optional<Handover> handover;
    float elapsedTime = 0;
    /// The car's direction, smoothed and level.
    Vec3 forward;
    float smoothDst = 0, smoothSide = 0, turnAngleSmooth = 0;
    int lastGear = 0;
    bool isCrash = false;
    float crashDistance = 0, crashSpeed = 0;
};

}  // namespace vx
