/*
 * Keeps one persistent scene object that passes the engine's callbacks on as events.
 */
#include "services/ads/AdBehaviour.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"

namespace vx {

VX_COMPONENT(AdBehaviour);

Ref<AdBehaviour> AdBehaviour::Instance() {
    // A weak reference does not keep the component alive; once it is gone, the next call makes
    // another.
    static WeakRef<AdBehaviour> instance;
    if (!instance.IsAlive()) instance = SceneObject::Create("AdBehaviour")->AddComponent<AdBehaviour>();
    return instance.Lock();
}

void AdBehaviour::OnWake() {
    Owner()->MakePersistent();
    Loop::OnPause().Add({this, [this](bool paused) { OnApplicationPauseEvent.Raise(paused); }});
}

}  // namespace vx
