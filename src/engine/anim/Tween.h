/// Moves one property of an object to a value over time: `co_await Tween::Scale(card, 1.2f, 0.5f).With(Ease::OutBack)`.
///
/// A tween starts in the frame's animation phase, from the value that the property has then, and ends the one that was
/// running on that property. It ends with its object too. A handle may be dropped; the tween runs on.
#pragma once

#include <concepts>
#include <functional>

#include "base/Task.h"
#include "engine/anim/Ease.h"
#include "engine/scene/Component.h"

namespace vx {

/// An object, or the object of a component.
struct TweenTarget {
    TweenTarget(Ref<SceneObject> object) : Object(std::move(object)) {}
    template <std::derived_from<Component> T>
    TweenTarget(const Ref<T>& component) : Object(component->Owner()) {}

    Ref<SceneObject> Object;
};

class Tween {
public:
    /// A tween that has ended.
    Tween() = default;

    static Tween Move(const TweenTarget& target, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(const TweenTarget& target, Vec3 localPosition, float seconds);
    /// Adds to the local position bit by bit, and so goes along with a layout that moves the object meanwhile.
    static Tween MoveBy(const TweenTarget& target, Vec3 distance, float seconds);
    static Tween Scale(const TweenTarget& target, Vec3 scale, float seconds);
    static Tween Scale(const TweenTarget& target, float scale, float seconds);
    static Tween Rotate(const TweenTarget& target, Vec3 localDegrees, float seconds);
    /// These two throw for an object with no `Tintable` or `Fadable` component.
    static Tween Tint(const TweenTarget& target, Color color, float seconds);
    static Tween Fade(const TweenTarget& target, float alpha, float seconds);
    /// Strikes out and swings back to rest, `vibrato` times a second but at least once. `elasticity` is the share of
    /// the swing that goes past the rest value.
    static Tween PunchScale(const TweenTarget& target, Vec3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(const TweenTarget& target, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    /// Anything else. Only tweens of one object with the same `property`, when that is not empty, end each other.
    static Tween Value(const TweenTarget& target, float from, float to, float seconds, std::function<void(float)> set,
                       std::string property = {});

    /// The default is OutQuad.
    Tween With(Ease ease) const;
    Tween After(float delaySeconds) const;
    /// Follows the time scale, which tweens otherwise ignore.
    Tween InGameTime() const;
    /// Goes there and back until it is killed.
    Tween PingPong() const;

    bool IsActive() const;
    /// Stops where it is; a punch returns to rest.
    void Kill() const;
    /// Jumps to its end.
    void Complete() const;
    static void KillAll(const TweenTarget& target);

    /// Ends when the tween does, in whatever way.
    Task<> Finished() const;
    auto operator co_await() const { return Finished().operator co_await(); }

    struct State;

private:
    /// Reads the starting value, and gives what applies a progress.
    using Beginning = std::function<std::function<void(float)>(SceneObject&)>;
    static Tween Start(const TweenTarget& target, std::string property, float seconds, Beginning begin);
    Tween AsPunch() const;

    std::shared_ptr<State> state;
};

}  // namespace vx
