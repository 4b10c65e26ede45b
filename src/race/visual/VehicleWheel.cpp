/*
 * Fits a wheel to one setting by destroying the parts it does not use, so the choice is made once
 * for each wheel.
 */
#include "race/visual/VehicleWheel.h"

#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

void Discard(std::initializer_list<Ref<SceneObject>> parts) {
    for (const Ref<SceneObject>& part : parts) {
        part->SetActive(false);
        part->Destroy();
    }
}

}  // namespace

VX_COMPONENT(VehicleWheel);

void VehicleWheel::SetMenuNormal() {
    Discard({Tyre_Ingame, Tyre_Menu_Rotated, Rim_Blur});
}

void VehicleWheel::SetMenuRotated() {
    Discard({Tyre_Ingame, Tyre_Menu_Normal, Rim_Blur});
}

// The only choice that keeps Rim_Blur.
void VehicleWheel::SetIngame() {
    Discard({Tyre_Menu_Normal, Tyre_Menu_Rotated});
}

}  // namespace vx
