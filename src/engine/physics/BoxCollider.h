/// The one shape of physics: a box that stops nothing and reports what enters and leaves it.
#pragma once

#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"

namespace vx {

class BoxCollider;

/// A running component that derives from this hears of the contacts of the boxes on its own object. A box that is
/// switched off or destroyed ends its contacts without a word.
class TriggerListener {
public:
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerLeave(BoxCollider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

class BoxCollider : public Component {
public:
    /// In the object's own space.
    Vec3 Center;
    Vec3 Size{1};

    /// Both are kept until the object moves or the box is changed.
    const OrientedBox& WorldBox() const { return Place().Box; }
    const Bounds& WorldBounds() const { return Place().Bounds; }
    /// Says that the move since the last step was a jump, which touches nothing on the way. Switching a box on does
    /// the same, and so does a move longer than `Physics::LongestSweep`.
    void MarkJump() { lastCenter.reset(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnComponentsChanged() override;

private:
    friend class PhysicsWorld;

    struct Placed {
        OrientedBox Box;
        vx::Bounds Bounds;
        /// What it was worked out from.
        uint64_t Stamp = 0;
        Vec3 Center, Size;
        /// What the box's axes were worked out from, if they have been, and how far they reach along the world's.
        bool HasAxes = false;
        Quat Rotation;
        Vec3 Extents, Reach;
    };

    const Placed& Place() const;

    mutable Placed world;
    std::optional<Vec3> lastCenter;
    uint64_t order = 0;
    /// Whether a component of the object hears of its contacts.
    bool hasListener = false;

    BOOST_DESCRIBE_CLASS(BoxCollider, (Component), (Center, Size), (), ())
};

}  // namespace vx
