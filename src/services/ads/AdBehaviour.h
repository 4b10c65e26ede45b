/// Gives the ad adapters, which are no components, the engine's callbacks.
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace vx {

class AdBehaviour : public Component {
public:
    /// Made at first use; it outlives scene loads and restarts.
    static Ref<AdBehaviour> Instance();

    Event<> OnStartEvent;
    Event<> OnUpdateEvent;
    Event<bool> OnApplicationPauseEvent;

    void OnWake() override;
    void OnStart() override { OnStartEvent.Raise(); }
    void OnUpdate(float) override { OnUpdateEvent.Raise(); }

private:
    BOOST_DESCRIBE_CLASS(AdBehaviour, (Component), (), (), ())
};

}  // namespace vx
