/// Marks a button as the target of one step of a tutorial: `<TutorialComponent Type="FirstPlay" Step="1"/>`.
#pragma once

#include "base/Task.h"
#include "data/client/TutorialType.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace vx {

/// A click on its button completes the step, as does a contact of its box in the 3D scene.
class TutorialComponent : public Component, public TriggerListener {
public:
    TutorialType Type = TutorialType::None;
    int Step = 1;
    /// Of the pointer, from the target's centre.
    Vec3 Offset;
    float FXScale = 1;
    /// It is never pointed at: the step is done as soon as it shows.
    bool CompleteWhenShowed = false;

    bool IsAllowed() const { return isAllowed; }
    void SetAllowed(bool allowed) { isAllowed = allowed; }
    Task<> ShowTutorialArrow();
    void Complete();

    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(BoxCollider&) override { Complete(); }

private:
    bool isAllowed = true;

    BOOST_DESCRIBE_CLASS(TutorialComponent, (Component), (Type, Step, Offset, FXScale, CompleteWhenShowed), (), ())
};

}  // namespace vx
