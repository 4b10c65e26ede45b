/*
 * Keeps one camera rig for the race and one active mode that moves it, and swaps the mode as the
 * race goes from intro to driving to outro. `Init` has to come first: it fetches the player's car
 * and controller, instantiates the rig and puts a chase mode in place, so that a mode exists
 * before the first state change. `LateUpdate` then hands over to whichever mode is active. Slams,
 * crashes and view changes are meant for the chase mode alone; in the other modes `ChaseCamera`
 * gives null and they are ignored.
 */
#include "race/camera/CameraManager.h"

#include "data/arenas/WorldData.h"
#include "engine/scene/Template.h"
#include "race/AssetLoader.h"
#include "race/GameLogicManager.h"
#include "race/camera/CameraModeIngame.h"
#include "race/camera/CameraModeIntro.h"
#include "race/camera/CameraModeOutro.h"
#include "race/camera/CameraSetup.h"
#include "race/camera/Posteffect.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"

namespace vx {

void CameraManager::Init(GameLogicData& raceData) {
    data = &raceData;
    const auto& vehicles = *GameLogicManager::GetModule<VehicleManager>();
    playerVehicle = vehicles.GetPlayerVehicle();
    playerController = vehicles.GetPlayerController();
    camera = Instantiate(GameLogicManager::GetModule<AssetLoader>()->Camera);
    ShowChaseCamera();

    const WorldData& world = *WorldData::GetData(data->WorldType);
    camera->SetRain(world.IsRaining);
    camera->SetSnow(world.IsSnowing);
    camera->SetDefaultContrast(world.PosteffectContrastParameters);
    camera->SetDefaultBloom(world.PosteffectBloomParameters);
    GameLogicManager::Crash.Add({this, &CameraManager::OnCrash});
    GameLogicManager::CameraModeChange.Add({this, &CameraManager::OnCameraModeChange});
}

// Both events are static and hold a handler bound to this object, so the handlers have to go
// before it does.
void CameraManager::Destroy() {
    GameLogicManager::Crash.RemoveAllOf(this);
    GameLogicManager::CameraModeChange.RemoveAllOf(this);
}

void CameraManager::OnGameStateChanged(GameState state) {
    if (state == GameState::Intro)
        activeCameraMode = MakeRef<CameraModeIntro>(playerVehicle->Model, camera, data->IntroType);
    // A chase mode that is already in place is kept, since a new one would start its blend, its
    // smoothing and its shakes again.
    if (state == GameState::Ingame && !ChaseCamera()) ShowChaseCamera();
}

void CameraManager::LateUpdate(float deltaTime) {
    if (data->IsWatched) activeCameraMode->LateUpdate(deltaTime);
}

void CameraManager::ShowChaseCamera() {
    activeCameraMode = MakeRef<CameraModeIngame>(playerVehicle, playerController, camera, data->CameraMode);
}

void CameraManager::ShowOutroCamera() {
    activeCameraMode = MakeRef<CameraModeOutro>(playerVehicle, *playerController, camera);
}

Ref<CameraModeIngame> CameraManager::ChaseCamera() const {
    return activeCameraMode.As<CameraModeIngame>();
}

Ref<Camera> CameraManager::GetCamera() const {
    return camera ? camera->Camera : nullptr;
}

void CameraManager::SetSlam(float strength) {
    if (const auto chase = ChaseCamera()) chase->SetSlam(strength);
}

void CameraManager::OnCameraModeChange() {
    // Kept in the race data, so that a chase mode built later opens with the preset the player
    // chose.
    if (const auto chase = ChaseCamera()) data->CameraMode = chase->NextPreset();
}

/// The colour drains from the picture for as long as the player is out.
void CameraManager::OnCrash(VehicleLogic& car, bool crash, Vec3) {
    const auto chase = ChaseCamera();
    if (playerVehicle != &car || !chase) return;
    chase->SetCrash(crash);

    const Ref<Posteffect> effect = camera->Posteffect;
    if (!effect) return;
    ColorGradingParameters grading =
        crash ? effect->GetContrastParameters() : effect->GetDefaultContrastParametersCopy();
    if (crash) {
        grading.Saturation = 0;
        grading.Contrast = 1.5f;
    }
    effect->LerpContrast(grading, 3);
}

}  // namespace vx
