/*
 * Works out where the camera sits, where it looks and how wide it sees from the car's speed, gear,
 * braking and nitro. `LateUpdate` smooths the car's direction first, since both `Place` and `Aim`
 * build on it. `Place` has to run before `Aim`: it sets the position that `Aim` looks from, and on
 * the first frame it records the handover that `Aim` blends from. A crash sends the camera flying
 * ahead of the car instead, looking back at it.
 */
#include "race/camera/CameraModeIngame.h"

#include "engine/render/Camera.h"
#include "race/camera/CameraSetup.h"
#include "race/road/RoadManager.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/visual/VehicleModel.h"

namespace vx {
namespace {

using Shake = CameraShakeSystem::Shake;

constexpr int PresetCount = 3;
/// In km/h: the effects of speed are at their fullest from here on.
constexpr float FullSpeed = 200;
// The share of the remaining gap that is closed per second: at 60 frames a second, 5 / 60 closes
// about 8% of it each frame.
constexpr float FollowRate = 5;

Shake::Params Jolt(float frequency, float amplitude, float duration) {
    return {frequency, amplitude, amplitude, duration};
}

}  // namespace

/// Distances are metres behind the car, and fields of view run from standstill to full speed.
struct CameraModeIngame::CameraSettings {
    float normalDst, speedDst, brakeDst, nitroExtraDst, minSpeedExtraDst;
    float height, shakeMul, lookHeight, lookForward;
    float fovMin, fovMax, nitroFovMin, nitroFovMax;
};

const CameraModeIngame::CameraSettings& CameraModeIngame::Settings() const {
    static constexpr std::array<CameraSettings, PresetCount> cameraSettings{{
        {4.6f, 4.8f, 4.4f, 0.3f, 2.3f, 2.5f, 1, 0, 10, 40, 55, 50, 65},        // behind low
        {6, 5.9f, 5.6f, -0.1f, 1.5f, 3.6f, 1.2f, 1, 1, 35, 45, 50, 60},        // behind high
        {-0.1f, -0.15f, -0.25f, -0.3f, 0, 1.5f, 0, 0.5f, 10, 55, 55, 60, 75},  // hood
    }};
    // The index stays inside the table, because the constructor clamps the preset to 0 to 2 and
    // `NextPreset` wraps from 2 back to 0.
    return cameraSettings[static_cast<size_t>(preset)];
}

CameraModeIngame::CameraModeIngame(Ref<VehicleLogic> vehicle, Ref<PlayerVehicleController> controller,
                                   Ref<CameraSetup> camera, int preset)
    : vehicle(std::move(vehicle)),
      controller(std::move(controller)),
      camera(std::move(camera)),
      preset(Clamp(preset, 0, PresetCount - 1)) {
    shakePos.AddShake({0.5f, 0.2f, 0.15f, Shake::Forever, true});
    shakePos.AddShake({10, 0.03f, 0.03f, Shake::Forever, true});
    shakePos.AddShake({0.03f, 0.4f, 0.4f, Shake::Forever, true});
    // Added once and then switched on and off, since adding them at each burst would pile up
    // shakes that last forever.
    nitroShakePos = shakePos.AddShake(Jolt(20, 0.1f, Shake::Forever));
    nitroShakeRot = shakeRot.AddShake(Jolt(0, 0.03f, Shake::Forever));
    ShakeOnNitro(false);
}

void CameraModeIngame::ShakeOnNitro(bool on) {
    shakePos.Find(nitroShakePos)->isEnabled = shakeRot.Find(nitroShakeRot)->isEnabled = on;
}

int CameraModeIngame::NextPreset() {
    return preset = (preset + 1) % PresetCount;
}

void CameraModeIngame::SetCrash(bool crash) {
    isCrash = crash;
    if (!crash) return;
    crashDistance = 0;
    // From km/h to metres a second, as it moves the camera by metres: 108 km/h gives 30. The hit
    // below then has a power of 1, which is a jolt of amplitude 1.2 for 0.65 seconds.
    crashSpeed = controller->AbsoluteSpeed() / 3.6f;
    AddHitEffect(crashSpeed / 30);
    shakePos.AddShake(Jolt(20, 5, 1.5f));
}

void CameraModeIngame::SetSlam(float strength) {
    shakePos.AddShake(Jolt(20, 2 * strength, 1));
}

void CameraModeIngame::AddHitEffect(float power) {
    shakeRot.AddShake(Jolt(5, Lerp(0.3f, 1.2f, power), Lerp(0.25f, 0.65f, power)));
}

bool CameraModeIngame::IsNitroOn() const {
    return controller->NitroState != 0;
}

void CameraModeIngame::LateUpdate(float deltaTime) {
    elapsedTime += deltaTime;
    if (isCrash) {
        crashDistance += crashSpeed * deltaTime;
        // The speed decays exponentially, so the distance flown approaches the number of metres
        // that the first speed covers in one second: a crash at 30 metres a second carries the
        // camera towards 30 metres, and no farther.
        crashSpeed = Lerp(crashSpeed, 0, deltaTime);
    }
    forward = Lerp(forward, vehicle->VModel->RotateData.BodyTurn1->Forward(), 3 * deltaTime);
    // Levelled, so that the pitch of the body does not lift or sink the camera, and brought back
    // to length 1, so that the distances multiplied by it stay in metres.
    forward = Normalized(Vec3(forward.x, 0, forward.z));

    const float speedShare = Clamp01(controller->AbsoluteSpeed() / FullSpeed);
    Place(speedShare, deltaTime);
    Aim(speedShare, deltaTime);
    Zoom(speedShare, deltaTime);
    ShakeOnNitro(IsNitroOn());
    camera->SetMotionIntensity(speedShare);
    camera->SetSnowSpeed(speedShare);
}

/// The car pulls away from the camera at the start of each gear.
float CameraModeIngame::TargetDistance(float speedShare) const {
    const CameraSettings& settings = Settings();
    float distance = controller->IsBraking ? settings.brakeDst : settings.normalDst;
    // Gas or nitro overrides the brake distance. Gear progress times 4 reaches the speed distance
    // a quarter of the way through the gear.
    if (IsNitroOn() || controller->IsAccelerating)
        distance = Lerp(settings.normalDst, settings.speedDst, controller->GearProgress * 4);
    if (IsNitroOn()) distance += settings.nitroExtraDst;
    // Coasting at 100 km/h with the first preset, the speed share is 0.5 and this gives 4.6 + 0.5
    // * 2.3 = 5.75 metres.
    return distance + (1 - speedShare) * settings.minSpeedExtraDst;
}

void CameraModeIngame::Place(float speedShare, float deltaTime) {
    const SceneObject& car = *vehicle->Owner();
    SceneObject& eye = *camera->Owner();
    // On the first frame the smoothed values jump to their targets, instead of sliding in from 0.
    const float follow = handover ? FollowRate * deltaTime : 1;
    smoothDst = Lerp(smoothDst, TargetDistance(speedShare), follow);
    smoothSide = Lerp(smoothSide, controller->GetSteering().Steering, follow);
    // Taken before this mode first moves the camera, and relative to the car, so that the blend
    // travels along with a moving car.
    if (!handover) handover = {eye.Position() - car.Position(), eye.Rotation()};

    Vec3 position = car.Position() - forward * (smoothDst + speedShare * 0.5f) + car.Right() * (smoothSide * 0.35f) +
                    Axis::Up * Settings().height;
    // The crash camera flies far ahead, where the road is drawn bent away from its straight line.
    if (isCrash) position = RoadManager::DrawnInRace(position + Vec3(0, crashDistance / 20, crashDistance));

    if (controller->ActualGear > lastGear) shakePos.AddShake(Jolt(10, 0.1f, 1.5f));
    // Followed downwards too, so that a shift up after a shift down jolts the camera again.
    lastGear = controller->ActualGear;
    shakePos.Update(speedShare * 1.5f + (IsNitroOn() ? 1.0f : 0.0f), deltaTime);
    // The hood preset multiplies by 0 here and in `Aim`, so no shake reaches it.
    position += shakePos.currentOffset * Settings().shakeMul;

    eye.SetPosition(elapsedTime < 1 ? Lerp(car.Position() + handover->OffsetFromCar, position, elapsedTime) : position);
}

void CameraModeIngame::Aim(float speedShare, float deltaTime) {
    SceneObject& eye = *camera->Owner();
    if (isCrash) {
        eye.LookAt(vehicle->Model->Position());
    } else {
        // As a signed difference from 0, a yaw of 355 degrees counts as -5, and the smoothing does
        // not run through the whole circle.
        const float turnAngle = DeltaAngle(0, vehicle->VModel->RotateData.BodyTurn1->EulerAngles().y);
        turnAngleSmooth = Lerp(turnAngleSmooth, turnAngle, FollowRate * deltaTime);
        eye.LookAt(vehicle->Owner()->Position() + Axis::Up * Settings().lookHeight + forward * Settings().lookForward,
                   AngleAxis(-turnAngleSmooth, Axis::Right) * Axis::Up);
    }
    shakeRot.Update(speedShare, deltaTime);
    eye.SetEulerAngles(eye.EulerAngles() + shakeRot.currentOffset * (-15 * Settings().shakeMul));
    // The rotation leads the position in the blend: after 0.1 seconds it has come 0.1 to the power
    // of 0.3, about half of the way, and the position only a tenth.
    if (elapsedTime < 1) eye.SetRotation(Lerp(handover->Rotation, eye.Rotation(), std::pow(elapsedTime, 0.3f)));
}

void CameraModeIngame::Zoom(float speedShare, float deltaTime) {
    const CameraSettings& settings = Settings();
    const float target = IsNitroOn()
                             ? Lerp(settings.nitroFovMin, settings.nitroFovMax, speedShare)
                             : Lerp(settings.fovMin, settings.fovMax, speedShare) * (controller->IsBraking ? 0.85f : 1);
    float& fieldOfView = camera->Camera->FieldOfView;
    // The camera's own value is the starting point, so the view glides on from what the last mode
    // left, with no handover. It settles 10 above the table: at full speed without nitro or brake,
    // the first preset ends at 55 + 10 = 65.
    fieldOfView = Lerp(fieldOfView, target + 10, 2 * deltaTime);
}

}  // namespace vx
