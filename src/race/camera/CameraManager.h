/// The race module that owns the camera, and switches it between the intro, the chase and the outro.
#pragma once

#include "base/Math.h"
#include "race/IGameLogicModule.h"
#include "race/camera/ICameraMode.h"

namespace vx {

class Camera;
class CameraModeIngame;
class CameraSetup;
class PlayerVehicleController;
class VehicleLogic;

class CameraManager final : public IGameLogicModule {
public:
    void Init(GameLogicData& raceData) override;
    /// The HUD calls this with `Ingame` a second early, so that the chase camera is in place at the start.
    void OnGameStateChanged(GameState state) override;
    void LateUpdate(float deltaTime) override;
    void Destroy() override;

    void ShowOutroCamera();
    /// These two direct the intro, and do nothing once it is over.
    void SetCustomMode(int mode) { activeCameraMode->SetCustomMode(mode); }
    void ShowVehicle(const Ref<SceneObject>& car) { activeCameraMode->ShowVehicle(car); }
    /// Shakes the chase camera.
    void SetSlam(float strength);

    /// Empty before `Init`.
    Ref<Camera> GetCamera() const;
    const Ref<CameraSetup>& GetCameraSetup() const { return camera; }
    const ICameraMode& ActiveCameraMode() const { return *activeCameraMode; }

private:
    void ShowChaseCamera();
    /// Empty while another mode is active.
    Ref<CameraModeIngame> ChaseCamera() const;
    void OnCameraModeChange();
    void OnCrash(VehicleLogic& car, bool crash, Vec3 obstacle);

    GameLogicData* data = nullptr;
    Ref<CameraSetup> camera;
    Ref<VehicleLogic> playerVehicle;
    Ref<PlayerVehicleController> playerController;
    Ref<ICameraMode> activeCameraMode;
};

}  // namespace vx
