/// Small behaviours for what stands by the road or drives on it.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Animator;
class Renderer;

/// Blinks the lens flare on its object, or else its renderer. Times are in seconds.
class FlashLight final : public Component {
public:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void Switch(bool on);

    float startDelay = 0, onTime = 1, offTime = 1;
    bool isFlare = true;

    Ref<Renderer> light;
    bool isON = false;
    float elapsed = 0;

    BOOST_DESCRIBE_CLASS(FlashLight, (Component), (), (), (startDelay, onTime, offTime, isFlare))
};

/// Keeps the animator on its object playing: clips named `animName` and a random number.
class SoundRepeater final : public Component {
public:
    void OnWake() override;
    void OnUpdate(float deltaTime) override;

private:
    std::string animName;
    int minAnimID = 1, maxAnimID = 4;
    Ref<Animator> anim;

    BOOST_DESCRIBE_CLASS(SoundRepeater, (Component), (), (), (animName, minAnimID, maxAnimID))
};

/// Gives the mesh on its object other bounds to be culled by, for what a shader moves far.
class UpdateBound final : public Component {
public:
    void OnWake() override;

private:
    Vec3 boundExtents;

    BOOST_DESCRIBE_CLASS(UpdateBound, (Component), (), (), (boundExtents))
};

}  // namespace vx
