/// Brings an element in, whenever it is switched on, with one of the theme's motions, and takes it out again.
#pragma once

#include "engine/gui/GuiComponent.h"

namespace vx {

struct Motion;

/// The motion is for the eye only: layout and hit testing see the element where it will come to rest.
class Entrance final : public GuiComponent {
public:
    /// Comes in again, after `delay` and so many seconds more.
    void Play(float extraDelay = 0);
    /// Goes out, and stays unseen until it is played or switched on again. Gives the seconds that this takes.
    float Leave();

    /// The same for every entrance that is shown at or under an object. Entrances that a list gave its rows stay.
    static void PlayAll(const Ref<SceneObject>& root);
    static float LeaveAll(const Ref<SceneObject>& root);

    void OnLoaded() override;
    void OnEnable() override { Play(); }
    void Adjust(PaintState& state) override;

private:
    friend class Stagger;
    const Motion& GetMotion() const;

    std::string enter = "fade";
    /// Seconds.
    float delay = 0;
    bool staggered = false;

    mutable const Motion* motion = nullptr;
    double startsAt = 0;
    std::optional<double> leftAt;

    BOOST_DESCRIBE_CLASS(Entrance, (GuiComponent), (), (), (enter, delay, staggered))
};

/// Brings in the children of a list one after another, each time that some of them are added or switched on.
class Stagger final : public Component {
public:
    void OnLoaded() override;
    void OnEnable() override;
    void OnChildrenChanged() override { pending = true; }
    void OnLateUpdate(float deltaTime) override;

private:
    std::string stagger = "row";

    std::vector<WeakRef<SceneObject>> present;
    bool pending = false;

    BOOST_DESCRIBE_CLASS(Stagger, (Component), (), (), (stagger))
};

}  // namespace vx
