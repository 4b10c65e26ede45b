/*
 * Gives an object's renderer materials of its own and, in the animator, writes one vector
 * parameter into them, either once at the start or anew in each frame.
 */
#include "ui/effects/MaterialComponents.h"

#include "base/CosmeticRandom.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UIMaterialInstance);
VX_COMPONENT(UIMaterialAnimator);

void UIMaterialInstance::OnWake() {
    if (const auto renderer = GetComponent<Renderer>()) renderer->OwnMaterials();
}

void UIMaterialAnimator::OnStart() {
    if (const auto renderer = GetComponent<Renderer>()) mat = renderer->OwnMaterial();
    // An empty list is skipped, as it has no element to pick; the parameter then keeps its value,
    // because OnUpdate writes nothing while `randomize` is set.
    if (mat && randomize && !vectorValueRandom.empty())
        mat->SetVector(paramName,
                       vectorValueRandom[CosmeticRandom::Range(0, static_cast<int>(vectorValueRandom.size()))]);
}

void UIMaterialAnimator::OnUpdate(float) {
    if (mat && !randomize) mat->SetVector(paramName, vectorValue);
}

}  // namespace vx
