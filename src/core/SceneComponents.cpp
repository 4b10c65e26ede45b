/*
 * Overrides single properties of scene objects: height or rotation in each late update, mesh
 * visibility on enabling, and the animation's time once at the start.
 */
#include "core/SceneComponents.h"

#include "base/CosmeticRandom.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(ObjectForceToFixHeight);
VX_COMPONENT(ObjectForceToFixRotation);
VX_COMPONENT(ObjectRandomVisible);
VX_COMPONENT(SetAnimationToRandomTime);

void ObjectForceToFixHeight::OnLateUpdate(float) {
    // Only the height is replaced, so x and z still follow the parent.
    const Vec3 position = Owner()->Position();
    Owner()->SetPosition({position.x, y, position.z});
}

void ObjectForceToFixRotation::OnLateUpdate(float) {
    if (isLocalRotation)
        Owner()->SetLocalRotation(fixedRotation);
    else
        Owner()->SetRotation(fixedRotation);
}

void ObjectRandomVisible::OnEnable() {
    // The renderer is switched and not the object, which stays active. Without a renderer nothing
    // happens.
    if (const auto renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(CosmeticRandom::Value() < chance);
}

void SetAnimationToRandomTime::OnStart() {
    const auto animator = GetComponent<Animator>();
    if (const AnimationClip* clip = animator ? animator->DefaultClip() : nullptr)
        animator->SetTime(CosmeticRandom::Value() * clip->Length());
}

}  // namespace vx
