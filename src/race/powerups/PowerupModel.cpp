#include "race/powerups/PowerupModel.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(PowerupModel);

/// From afar one turn is enough; it keeps turning only as the camera passes.
void PowerupModel::OnLateUpdate(float) {
    constexpr float FollowDistance = 50;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Owner()->Position();
    if (!hasFacedCamera || glm::distance(eye, Owner()->Position()) < FollowDistance) trRotate->LookAt(eye);
    hasFacedCamera = true;
}

void PowerupModel::OnPickUp() {
    if (animPickup) animPickup->Play();
}

}  // namespace vx
