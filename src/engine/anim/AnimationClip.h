/// A named piece of keyframe animation, as a template describes it. docs/interface.md has the format.
#pragma once

#include <string>
#include <vector>

#include "base/Math.h"
#include "engine/anim/Ease.h"

namespace vx {

/// Written "0: 0.4; 0.3: 1 OutBack": a time, a value, and perhaps the easing by which the key is reached.
template <class T>
struct Keys {
    struct Key {
        float Time = 0;
        T Value{};
        Ease Easing = Ease::Linear;
    };
    std::vector<Key> List;

    explicit operator bool() const { return !List.empty(); }
    float EndTime() const { return List.empty() ? 0 : List.back().Time; }
    /// Holds the first and the last value outside the keys. There must be a key.
    T At(float time) const;
};

/// For bool, float, Vec3 and Color.
template <class T>
bool ParseValue(std::string_view text, Keys<T>& keys);

/// What a clip does to one object. The fields are named as in the templates.
struct ClipTrack {
    /// A name or a path under the animator; empty for the animator's own object.
    std::string node;
    Keys<Vec3> position;
    /// Added to wherever the object is: the way to move what a layout places.
    Keys<Vec3> offset;
    /// Euler angles, which may pass 360.
    Keys<Vec3> rotation;
    Keys<Vec3> scale;
    Keys<Color> color;
    Keys<float> alpha;
    Keys<bool> active;
};
BOOST_DESCRIBE_STRUCT(ClipTrack, (), (node, position, offset, rotation, scale, color, alpha, active))

struct ClipEvent {
    float time = 0;
    std::string name;
    std::string argument;
};
BOOST_DESCRIBE_STRUCT(ClipEvent, (), (time, name, argument))

struct AnimationClip {
    std::string name;
    /// Lengthens the clip past its last key and event.
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    /// In seconds.
    float Length() const;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (name, length, loop, tracks, events))

}  // namespace vx
