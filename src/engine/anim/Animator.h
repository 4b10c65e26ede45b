/// Plays keyframe clips, one at a time, on its object and those under it: 3D objects and interface elements alike.
#pragma once

#include <map>
#include <optional>

#include "base/Event.h"
#include "base/Task.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace vx {

class Template;

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Null when there is no such clip.
    const AnimationClip* FindClip(std::string_view name) const;
    /// The one that `clip` names, else the first; null without clips.
    const AnimationClip* DefaultClip() const;

    /// Starts a clip, or with no name the default one, and shows its first frame. False when there is no such clip.
    bool Play(std::string_view name = {});
    /// Ends when that clip ends, or is stopped or replaced.
    Task<> PlayToEnd(std::string_view name = {});
    /// Leaves everything as it is. Switching the object off does the same.
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing && playing->name == name; }

    /// Seconds into the clip. Setting it passes over the events in between.
    float Time() const { return time; }
    void SetTime(float seconds);
    float Speed() const { return speed; }
    void SetSpeed(float factor) { speed = factor; }
    /// Ignores the time scale, as an animator on an interface element does.
    void SetRealTime(bool value) { realTime = value; }

    Event<const ClipEvent&> OnEvent;

    void OnLoaded() override;
    void OnCloned(const Component& original) override;
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    Ref<SceneObject> NodeOf(const ClipTrack& track) const;
    void Sample();
    void Apply(const ClipTrack& track, SceneObject& node);
    /// False when a listener stopped or replaced the clip.
    bool RaiseEventsUpTo(float until);

    std::vector<AnimationClip> clips;
    /// A template whose root has an animator, whose clips this one may play too.
    Ref<Template> library;
    std::string clip;
    /// Plays the default clip whenever the object is switched on.
    bool autoplay = false;
    bool realTime = false;
    float speed = 1;

    const AnimationClip* playing = nullptr;
    std::vector<WeakRef<SceneObject>> nodes;
    /// How far the offset tracks of any clip have moved each node, by the tracks' name for it.
    std::map<std::string, Vec3> offsets;
    float time = 0;
    float eventsRaisedTo = 0;
    int playCount = 0;
    /// Made only for someone who waits, as clips start and stop in every frame of a race.
    std::optional<TaskSource<>> ended;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (), (), (clips, library, clip, autoplay, realTime, speed))
};

}  // namespace vx
