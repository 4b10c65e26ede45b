/// The entry component of the scene "Splash". It starts the game and turns the engine's callbacks into plain events.
/// It outlives other scenes; loading "Splash" again replaces it, and its listeners do not move to the new one.
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace vx {

class MainBehaviour : public Component {
public:
    /// Empty until one has woken.
    static Ref<MainBehaviour> Instance();
    /// Raised when one has woken, for listeners that outlive a restart.
    static Event<MainBehaviour&>& OnInstanceChanged();
    /// Says what each new entry component runs when it starts: the making of the application root.
    static void SetLoad(Action load);

    void SoftPauseGame(bool paused) { IsSoftPaused = paused; }

    /// These three carry their step in seconds of game time, or 0 while soft-paused.
    Event<float> OnUpdateEvent;
    Event<float> OnFixedUpdateEvent;
    Event<float> OnLateUpdateEvent;
    /// Once for each second of game time and at most once a frame, soft-paused or not.
    Event<> OnUpdateSecondsEvent;
    Event<bool> OnApplicationFocusEvent;
    Event<bool> OnApplicationPauseEvent;
    Event<> OnApplicationQuitEvent;
    bool IsSoftPaused = false;

    void OnWake() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFixedUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;

private:
    float StepTime(float deltaTime) const { return IsSoftPaused ? 0 : deltaTime; }

    float lastTime = 0;

    BOOST_DESCRIBE_CLASS(MainBehaviour, (Component), (), (), ())
};

}  // namespace vx
