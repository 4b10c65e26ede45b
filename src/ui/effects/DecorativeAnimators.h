/// Small self-running components that templates put on decorative elements. Positions are as for
/// `Extensions::SetPlace`.
#pragma once

#include "base/Enum.h"
#include "base/Task.h"
#include "engine/scene/Component.h"

namespace vx {

VX_ENUM(MotionSpace, Self, World);

/// Moves an object along its own axes or the world's.
void Translate(SceneObject& object, Vec3 distance, MotionSpace space);

/// Walks from 0 to 1 at a random speed, in lengths of the path a second, which is drawn anew at every turn.
class UIPathWalker : public Component {
public:
    void OnWake() override;
    void OnUpdate(float deltaTime) override;

protected:
    virtual void Show(float share) = 0;

private:
    bool startRandom = false;
    bool loop = false;
    /// When looping: turns back at the end, in place of starting over.
    bool pingPong = true;
    float minSpeed = 0;
    float maxSpeed = 0;
    float t = 0;
    float dir = 1;
    float speed = 0;

    BOOST_DESCRIBE_CLASS(UIPathWalker, (Component), (), (), (startRandom, loop, pingPong, minSpeed, maxSpeed))
};

class UIAutoPatrol : public UIPathWalker {
    void Show(float share) override;

    Vec3 startPos, endPos;

    BOOST_DESCRIBE_CLASS(UIAutoPatrol, (UIPathWalker), (), (), (startPos, endPos))
};

class UIAutoScale : public UIPathWalker {
    void Show(float share) override { Owner()->SetLocalScale(Lerp(startScale, endScale, share)); }

    Vec3 startScale{1}, endScale{1};

    BOOST_DESCRIBE_CLASS(UIAutoScale, (UIPathWalker), (), (), (startScale, endScale))
};

class UIAutoMove : public Component {
public:
    void OnUpdate(float deltaTime) override { Translate(*Owner(), speed * deltaTime, space); }

private:
    MotionSpace space = MotionSpace::Self;
    Vec3 speed;

    BOOST_DESCRIBE_CLASS(UIAutoMove, (Component), (), (), (space, speed))
};

class UIAutoRotate : public Component {
public:
    void OnUpdate(float deltaTime) override;

private:
    MotionSpace space = MotionSpace::Self;
    /// Degrees a second about x, y and z.
    float speedX = 0, speedY = 0, speed = 5;

    BOOST_DESCRIBE_CLASS(UIAutoRotate, (Component), (), (), (space, speedX, speedY, speed))
};

/// Wanders about its place, heading for a new point every `frequency` seconds or so.
class UIAutoShake : public Component {
public:
    float radius = 1;
    float frequency = 0.1f;
    float speed = 1;
    bool smooth = false;

    void OnWake() override;
    void OnUpdate(float deltaTime) override;

private:
    float interval = 0;
    float untilMove = 0;
    Vec3 oriPos, dir, dirNeed, vel;

    BOOST_DESCRIBE_CLASS(UIAutoShake, (Component), (radius, frequency, speed, smooth), (), ())
};

class UIAutoBlink : public Component {
public:
    void OnUpdate(float deltaTime) override;

private:
    OptionalRef<SceneObject> goBlink;
    float blinkOnDuration = 0.5f;
    float blinkOffDuration = 0.5f;
    float time = 0;

    BOOST_DESCRIBE_CLASS(UIAutoBlink, (Component), (), (), (goBlink, blinkOnDuration, blinkOffDuration))
};

/// Puts the looping clip of its object out of step with its neighbours'.
class UIAnimationSpeedRandomizer : public Component {
public:
    void OnEnable() override { Desynchronise(); }

private:
    Task<> Desynchronise();

    float minDelay = 0, maxDelay = 0;
    float minSpeed = 1, maxSpeed = 1;

    BOOST_DESCRIBE_CLASS(UIAnimationSpeedRandomizer, (Component), (), (), (minDelay, maxDelay, minSpeed, maxSpeed))
};

/// Follows a share of another object's movement.
class UIParallax : public Component {
public:
    /// Takes the present positions as those of rest.
    void Restart();

    void OnStart() override { Restart(); }
    void OnUpdate(float deltaTime) override;

private:
    WeakRef<SceneObject> parent;
    float parallaxScale = 1;
    Vec3 oriPos, parentOriPos;

    BOOST_DESCRIBE_CLASS(UIParallax, (Component), (), (), (parent, parallaxScale))
};

/// Rolls the number on its text towards ever new random values.
class UITextRandomizeNumbers : public Component {
public:
    void OnUpdate(float deltaTime) override;

private:
    float minValue = 0, maxValue = 0;
    float speed = 1;
    int displayedDecimals = 0;
    float curVal = 0, targetVal = 0;
    float timeUntilNextRandom = 0;

    BOOST_DESCRIBE_CLASS(UITextRandomizeNumbers, (Component), (), (), (minValue, maxValue, speed, displayedDecimals))
};

}  // namespace vx
