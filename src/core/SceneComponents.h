/// Small behaviours that templates attach to scenery.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Keeps its object at one height in the world, whatever its parent does.
class ObjectForceToFixHeight : public Component {
public:
    float y = 0;

    void OnLateUpdate(float deltaTime) override;

    BOOST_DESCRIBE_CLASS(ObjectForceToFixHeight, (Component), (y), (), ())
};

class ObjectForceToFixRotation : public Component {
public:
    bool isLocalRotation = false;
    Quat fixedRotation;

    void OnLateUpdate(float deltaTime) override;

    BOOST_DESCRIBE_CLASS(ObjectForceToFixRotation, (Component), (isLocalRotation, fixedRotation), (), ())
};

/// Shows or hides its object's mesh by chance, each time the object becomes active.
class ObjectRandomVisible : public Component {
public:
    float chance = 0.5f;

    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(ObjectRandomVisible, (Component), (chance), (), ())
};

/// Starts its object's default clip at a random moment, so that copies of one thing do not move in step.
class SetAnimationToRandomTime : public Component {
public:
    void OnStart() override;

    BOOST_DESCRIBE_CLASS(SetAnimationToRandomTime, (Component), (), (), ())
};

}  // namespace vx
