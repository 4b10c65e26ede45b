/// The 3D showroom behind the menus: a row of cars, of which slot 0 is the player's, and a camera on a pivot that
/// eases between named placements. Screens change only what it shows, never a car's data.
#pragma once

#include <vector>

#include "base/Task.h"
#include "engine/render/Camera.h"
#include "race/camera/CameraShakeSystem.h"
#include "screens/showroom/CameraTargetParams.h"
#include "ui/MenuRoles.h"

namespace vx {

struct AssetData;
class VehicleModel;
class VehicleSaveData;

class UICar3D : public Component, public ShowroomRole {
public:
    using CameraTargetType = vx::CameraTargetType;

    /// Empty outside the menu scene.
    static Ref<UICar3D> Instance();

    /// Puts a car into a slot. One of the type that is already there only gets the row's items.
    void Refresh(const Ref<VehicleSaveData>& row, int slot = 0);
    /// These five do nothing for a slot that has no model.
    void SetCarItems(const VehicleSaveData& row, int slot = 0);
    void SetCarColor(Color color, int slot = 0);
    void SetCarVinyl(const AssetData* vinyl, int slot = 0);
    void SetCarWheel(const AssetData* wheel, int slot = 0);
    void ShowCar(bool show, int slot = 0);
    /// A negative slot clears them all.
    void DestroyCar(int slot);
    void DestroyCarOpponents();
    /// Of slot 0; empty, and white, while that is.
    Ref<VehicleSaveData> GetVehicleSaveData() const { return slots.at(0).actualVehicle; }
    Color GetVehicleColor() const;

    void SetCameraTarget(CameraTargetType target, bool instant = false);
    void NeedRendering(bool on) override { Camera->SetEnabled(on); }
    /// The camera keeps its picture, and stops where it is, so that it goes on from there when let go. A change of
    /// the cars is drawn even then.
    void HoldStill(bool still) override { Camera->HoldStill(still); }
    void AllowAutoRotation(bool on, float speed);
    /// While off, the pivot stays as it was dragged.
    void AllowAutoRotationSwing(bool on) { autoRotationSwing = on; }
    void DraggingRotateBy(float x, float y, float z);
    /// A second placement to ease towards during a drag; `shed` means none.
    void DraggingMoveTo(CameraTargetType target) { rotateTargetType = target; }
    void ShakeIt();
    Vec3 GetPositionOffset() const { return shake.currentOffset; }
    /// One step of the camera, which closes the share `t` of the way that is left.
    void UpdateCameraTransition(float t, bool instant);

    Task<> PlayItemInstallFX();

    void OnLoaded() override;
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    struct Slot {
        Ref<SceneObject> Car;
        Ref<VehicleSaveData> actualVehicle;
    };

    bool HasSlot(int slot) const { return slot >= 0 && slot < std::ssize(slots); }
    Ref<VehicleModel> ModelIn(int slot) const;
    const CameraTargetParams& Placement(CameraTargetType type) const;
    void Wander();
    void EaseTowards(const CameraTargetParams& placement, Quat cameraRotation, float t);
    void SnapTo(const CameraTargetParams& placement);
    Quat TurnedBy(const CameraTargetParams& placement) const;

    std::vector<Ref<SceneObject>> CarParents;
    Ref<SceneObject> CameraParent;
    Ref<vx::Camera> Camera;
    std::vector<Ref<CameraTargetParams>> cameraTargets;

    std::vector<Slot> slots;
    CameraTargetType currentCameraTarget = CameraTargetType::nitrofx;
    CameraTargetType rotateTargetType = CameraTargetType::shed;
    Quat cameraRotTarget;
    CameraShakeSystem shake;
    bool autoRotationSwing = true;
    bool autoRotation = false;
    float autoRotationSpeed = 0;
    float autoRotationAngle = 0;
    Vec3 currentParentVelocity;
    /// The pivot's slowly drifting tilt, as Euler degrees.
    Vec3 randomWandering{3, 5, 3};

    BOOST_DESCRIBE_CLASS(UICar3D, (Component), (), (), (CarParents, CameraParent, Camera, cameraTargets))
};

}  // namespace vx
