#include "race/camera/CameraModeOutro.h"

#include "base/Clock.h"
#include "core/plain/ListUtils.h"
#include "engine/render/Camera.h"
#include "race/GameLogicManager.h"
#include "race/camera/CameraSetup.h"
#include "race/camera/Posteffect.h"
#include "race/road/RoadManager.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/visual/VehicleModel.h"

namespace vx {
namespace {

/// In metres a second: at this speed the camera is at its farthest.
constexpr float FarSpeed = 85;
constexpr float Roll = 15;
constexpr float FarAhead = 50;
/// Below the lowest tunnel roof or bridge over the road, with room for the camera's near plane.
constexpr float CoveredHeight = 5;
/// Farther than a car coasts after the finish, plus the camera's distance ahead of it.
constexpr float OutroReach = 250;

}  // namespace

CameraModeOutro::CameraModeOutro(Ref<VehicleLogic> vehicle, PlayerVehicleController& controller,
                                 Ref<CameraSetup> cameraSetup)
    : vehicleLogic(std::move(vehicle)),
      camera(std::move(cameraSetup)),
      sideDirection(ListUtils::GetRandom(std::vector{1.0f, -1.0f, 0.0f})),
      verticalStartPos(ListUtils::GetRandom(std::vector{10.0f, 5.0f, 0.75f})) {
    // Decided once, as a camera that dropped when a tunnel came near would jump.
    const float from = vehicleLogic->Owner()->Position().z;
    if (const auto* road = GameLogicManager::GetModule<RoadManager>();
        road && road->MayBeCovered(from, from + OutroReach))
        verticalStartPos = std::min(verticalStartPos, CoveredHeight);
    Clock::SetTimeScale(1);
    camera->Camera->Orthographic = false;
    if (const auto& effect = camera->Posteffect) {
        effect->LerpContrast(effect->GetDefaultContrastParametersCopy(), Posteffect::AtOnce);
        effect->SetRadialBlurEnabled(false);
    }
    controller.SetCrash(false, {});
    vehicleLogic->VModel->Rotate(0.5f, 0.5f, 0);
}

void CameraModeOutro::LateUpdate(float) {
    const Vec3 car = vehicleLogic->Owner()->Position();
    const float speed = vehicleLogic->ActualSpeed;
    const float height = Lerp(sideDirection == 0 ? 1.25f : 0.75f, verticalStartPos, speed / FarSpeed);

    SceneObject& eye = *camera->Owner();
    // Far ahead of the car, the road is drawn bent away from its straight line.
    eye.SetPosition(
        RoadManager::DrawnInRace(car + Vec3(-1.5f * sideDirection, height, Lerp(3, FarAhead, speed / FarSpeed))));
    eye.LookAt(car + Axis::Up * 0.5f);
    eye.Rotate({0, 0, Roll});

    camera->SetMotionIntensity(speed / 150);
    camera->SetSnowSpeed(speed / 150);
}

}  // namespace vx
