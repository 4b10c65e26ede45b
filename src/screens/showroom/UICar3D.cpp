/*
 * Shows cars in numbered slots and moves one camera between named placements. Slot 0 is the
 * player's car, and the higher ones hold opponents. Refresh loads or updates a car, and the other
 * car methods act on the model standing in a slot, doing nothing to an empty one. SetCameraTarget
 * only names the destination; OnUpdate then eases the pivot, the camera inside it and the field of
 * view towards it frame by frame.
 */
#include "screens/showroom/UICar3D.h"

#include <fmt/format.h>

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/content/AssetManager.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "player/rows/VehicleSaveData.h"
#include "race/visual/VehicleModel.h"
#include "ui/UIController.h"

namespace vx {
namespace {

constexpr float EasingRate = 5;
// Reached when a frame takes 0.02 seconds or more. A frame of 0.1 seconds would otherwise ease by
// 0.5 and make the camera jump.
constexpr float MostEasingInAFrame = 0.1f;
constexpr float DragEasing = 1.5f;
constexpr float ZoomEasing = 0.75f;
/// Of the install effect's factor, a second.
constexpr float InstallRate = 4;

// Weak, so it does not keep the showroom alive, and Instance gives null once it has gone.
WeakRef<UICar3D> instance;

}  // namespace

VX_COMPONENT(CameraTargetParams);
VX_COMPONENT(UICar3D);

Ref<UICar3D> UICar3D::Instance() {
    return instance.Lock();
}

void UICar3D::OnLoaded() {
    if (CarParents.empty()) throw std::runtime_error("the showroom has no CarParents");
    // Looks up every placement once, so a missing one fails at loading and not when a screen first
    // asks for it.
    for (CameraTargetType type : EnumValues<CameraTargetType>()) Placement(type);
}

void UICar3D::OnWake() {
    instance = this;
    slots.resize(CarParents.size());
    UIController::Instance()->SetShowroom(Ref(this));
}

void UICar3D::OnEnable() {
    ShaderGlobals().SetKeyword("FLOOR_REFLECTION", true);
    // A full step with the instant flag puts the camera in place at once, with no glide from where
    // it last stood.
    UpdateCameraTransition(1, true);
}

void UICar3D::OnDisable() {
    ShaderGlobals().SetKeyword("FLOOR_REFLECTION", false);
}

void UICar3D::OnUpdate(float deltaTime) {
    if (Camera->IsHeldStill()) return;
    UpdateCameraTransition(std::min(EasingRate * deltaTime, MostEasingInAFrame), false);
}

void UICar3D::Refresh(const Ref<VehicleSaveData>& row, int slot) {
    if (!HasSlot(slot) || !IsAlive()) return;
    Slot& place = slots[slot];
    // A model that could not be loaded is tried again, as its bundle may have arrived since.
    if (!place.Car || place.actualVehicle->Type != row->Type) {
        DestroyCar(slot);
        place.actualVehicle = row;
        const VehicleData* car = row->GetVehicleData();
        const Ref<SceneObject> original = car ? AssetManager::LoadAsset<SceneObject>(car->Vehicle_UI) : nullptr;
        if (original) place.Car = Instantiate(original, CarParents[slot]);
        if (slot == 0) UIController::Instance()->SetBackgroundCarBlueprint(row);
    }
    SetCarItems(*row, slot);
    if (const Ref<SceneObject> mirror = place.Car ? place.Car->Find("Model_Mirror") : nullptr) mirror->SetActive(false);
}

Ref<VehicleModel> UICar3D::ModelIn(int slot) const {
    return HasSlot(slot) && slots[slot].Car ? slots[slot].Car->GetComponent<VehicleModel>() : nullptr;
}

void UICar3D::SetCarItems(const VehicleSaveData& row, int slot) {
    if (const Ref<VehicleModel> model = ModelIn(slot)) model->SetCarItems(row);
    Camera->RedrawStill();
}

void UICar3D::SetCarColor(Color color, int slot) {
    if (const Ref<VehicleModel> model = ModelIn(slot)) model->SetCarColor(color);
    Camera->RedrawStill();
}

void UICar3D::SetCarVinyl(const AssetData* vinyl, int slot) {
    if (const Ref<VehicleModel> model = ModelIn(slot)) model->SetCarVinyl(vinyl);
    Camera->RedrawStill();
}

void UICar3D::SetCarWheel(const AssetData* wheel, int slot) {
    if (const Ref<VehicleModel> model = ModelIn(slot)) model->SetCarWheel(wheel);
    Camera->RedrawStill();
}

void UICar3D::ShowCar(bool show, int slot) {
    if (HasSlot(slot) && slots[slot].Car) slots[slot].Car->SetActive(show);
    Camera->RedrawStill();
}

void UICar3D::DestroyCar(int slot) {
    // A negative slot clears them all, while 2 clears only slot 2. Resetting the slot drops the
    // row along with the model, so the next Refresh loads afresh.
    for (int i = 0; HasSlot(i); ++i) {
        if (slot >= 0 && i != slot) continue;
        if (slots[i].Car) slots[i].Car->DestroyNow();
        slots[i] = {};
    }
    Camera->RedrawStill();
}

void UICar3D::DestroyCarOpponents() {
    // Starts at 1 to leave the player's car standing.
    for (int slot = 1; HasSlot(slot); ++slot) DestroyCar(slot);
}

Color UICar3D::GetVehicleColor() const {
    const Ref<VehicleSaveData> row = GetVehicleSaveData();
    return row ? Color(row->GetColor()) : Color::White;
}

const CameraTargetParams& UICar3D::Placement(CameraTargetType type) const {
    for (const Ref<CameraTargetParams>& placement : cameraTargets)
        if (placement->type == type) return *placement;
    throw std::runtime_error(fmt::format("cameraTargets has no placement '{}'", type));
}

void UICar3D::SetCameraTarget(CameraTargetType target, bool instant) {
    // Asking for the current target changes nothing, even with the instant flag, so screens can
    // repeat the call without another whoosh.
    if (target == currentCameraTarget || !IsAlive()) return;
    currentCameraTarget = target;
    ShowCar(true, 0);
    // Must precede the instant move below, which turns the pivot by this angle.
    autoRotationAngle = 0;
    SoundManager::PlayWhoosh();
    cameraRotTarget = Placement(target).cam->LocalRotation();
    if (instant) UpdateCameraTransition(1, true);
}

void UICar3D::AllowAutoRotation(bool on, float speed) {
    autoRotation = on;
    autoRotationSpeed = speed;
}

// The step t is the share of the remaining way covered in this frame, and 1 covers all of it.
void UICar3D::UpdateCameraTransition(float t, bool instant) {
    const CameraTargetParams& placement = Placement(currentCameraTarget);
    shake.Update(1, Clock::DeltaTime());
    Wander();
    // The angle grows with t and not with seconds. A speed of 10 turns 50 degrees a second above
    // 50 frames a second, and less below that because t is capped.
    if (autoRotation) autoRotationAngle += autoRotationSpeed * t;
    if (autoRotationSwing)
        CameraParent->SetRotation(Slerp(CameraParent->Rotation(), Euler(randomWandering) * TurnedBy(placement), t));
    EaseTowards(placement, cameraRotTarget, t);
    // The value shed means that no second placement is pulling. Any other adds a second, stronger
    // easing in the same frame, on top of the one towards the current target.
    if (rotateTargetType != CameraTargetType::shed) {
        const CameraTargetParams& dragged = Placement(rotateTargetType);
        EaseTowards(dragged, dragged.cam->LocalRotation(), DragEasing * t);
    }

    // Snapping comes last, so it overrides whatever the easing above has done to the pivot and the
    // camera.
    if (instant)
        SnapTo(placement);
    else
        Camera->FieldOfView += (placement.camFOV - Camera->FieldOfView) * t * ZoomEasing;
}

void UICar3D::Wander() {
    // Real time is slowed to a fifth, so the noise advances by one unit in five seconds.
    const auto time = static_cast<float>(0.2 * Clock::RealTime());
    const Vec3 turned = Euler(PerlinNoise(time, 0), PerlinNoise(0, time), 0) * randomWandering;
    randomWandering = Lerp(randomWandering, turned, 10 * Clock::DeltaTime());
}

Quat UICar3D::TurnedBy(const CameraTargetParams& placement) const {
    return Euler(0, autoRotationAngle, 0) * placement.camParent().Rotation();
}

void UICar3D::EaseTowards(const CameraTargetParams& placement, Quat cameraRotation, float t) {
    // The pivot's speed is carried from call to call in currentParentVelocity, while the camera
    // inside it simply covers the share t. The pivot's rotation is left alone here.
    const Vec3 target = placement.camParent().Position() + GetPositionOffset();
    CameraParent->SetPosition(
        SmoothDamp(CameraParent->Position(), target, currentParentVelocity, t, Clock::DeltaTime()));
    SceneObject& eye = *Camera->Owner();
    eye.SetLocalPosition(Slerp(eye.LocalPosition(), placement.cam->LocalPosition(), t));
    eye.SetLocalRotation(Slerp(eye.LocalRotation(), cameraRotation, t));
}

void UICar3D::SnapTo(const CameraTargetParams& placement) {
    CameraParent->SetPositionAndRotation(placement.camParent().Position() + GetPositionOffset(), TurnedBy(placement));
    Camera->Owner()->SetLocalPosition(placement.cam->LocalPosition());
    Camera->Owner()->SetLocalRotation(cameraRotTarget);
    Camera->FieldOfView = placement.camFOV;
}

void UICar3D::DraggingRotateBy(float x, float y, float z) {
    CameraParent->Rotate({x, y, z});
    // Dropping the third angle gives the same view without roll. Each call removes part of the
    // roll: at 60 frames a second about a sixth, so 6 degrees become 5.
    const Quat level = Euler(CameraParent->EulerAngles() * Vec3(1, 1, 0));
    CameraParent->SetRotation(Slerp(CameraParent->Rotation(), level, 10 * Clock::DeltaTime()));
}

void UICar3D::ShakeIt() {
    shake.AddShake({.frequency = 20, .amplitudeX = 3, .amplitudeY = 3, .duration = 0.2f});
}

// Raises the factor in a quarter of a second, holds it for one second and lowers it again as
// quickly. It touches only shader globals and locals, so it needs nothing from the showroom after
// a wait.
Task<> UICar3D::PlayItemInstallFX() {
    static const PropertyId factorId("VHC_INSTALL_FX_FACTOR");
    ShaderGlobals().SetKeyword("INSTALL_EFFECT", true);
    float factor = 0;
    while (factor < 1) {
        factor += InstallRate * Clock::DeltaTime();
        ShaderGlobals().SetFloat(factorId, factor);
        co_await EndOfFrame();
    }
    co_await Delay(1s);
    while (factor > 0) {
        factor -= InstallRate * Clock::DeltaTime();
        ShaderGlobals().SetFloat(factorId, factor);
        co_await EndOfFrame();
    }
    // The last step may overshoot, say from 0.03 to -0.04, so the factor is set to exactly 0
    // before the effect is switched off.
    ShaderGlobals().SetFloat(factorId, 0);
    ShaderGlobals().SetKeyword("INSTALL_EFFECT", false);
}

}  // namespace vx
