/// What the screens ask of the 3D showroom. Outside the menu scene there is none, and nothing happens.
#pragma once

#include "screens/showroom/UICar3D.h"

namespace vx::Showroom {

inline void Show(const Ref<VehicleSaveData>& car, int slot = 0) {
    if (const auto showroom = UICar3D::Instance()) showroom->Refresh(car, slot);
}

inline void RemoveOpponents() {
    if (const auto showroom = UICar3D::Instance()) showroom->DestroyCarOpponents();
}

inline void LookFrom(CameraTargetType place, bool instant = false) {
    if (const auto showroom = UICar3D::Instance()) showroom->SetCameraTarget(place, instant);
}

}  // namespace vx::Showroom
