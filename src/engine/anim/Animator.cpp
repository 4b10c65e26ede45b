/*
 * Advances one clip at a time and writes its values to scene objects. Play chooses the clip, finds
 * a node for each track and shows the first frame; each update then moves the time on, samples the
 * tracks and raises the events just passed. Listeners and node switching may call Play or Stop in
 * the middle of this, so both raise playCount, and the loops compare it to notice that their clip
 * is gone. Whoever awaits PlayToEnd is released by Stop or by the next Play.
 */
#include "engine/anim/Animator.h"

#include <stdexcept>
#include <utility>

#include "base/Clock.h"
#include "engine/anim/Animatable.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace vx {
namespace {

// Lies below zero so that an event at time 0 still counts as later than the mark and is raised.
constexpr float BeforeTheStart = -1;

}  // namespace

VX_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnLoaded() {
    // Must come before the clip check, since FindClip uses the library's Animator without testing
    // for it.
    if (library && !library->Root()->GetComponent<Animator>())
        throw std::runtime_error("the library " + library->Name() + " has no Animator");
    if (!clip.empty() && !FindClip(clip)) throw std::runtime_error("there is no clip '" + clip + "'");
    // An object with neither parent nor children is taken to be a mere store of clips, whose track
    // names refer to the objects of whoever borrows them.
    const bool isLibrary = !Owner()->Parent() && Owner()->Children().empty();
    for (const AnimationClip& own : clips)
        for (const ClipTrack& track : own.tracks)
            if (!isLibrary && !NodeOf(track))
                throw std::runtime_error("clip '" + own.name + "': there is no node named '" + track.node + "'");
}

/// Copies are made as a scene loads; pooled ones play their clips over and over, and should not allocate the first
/// time.
void Animator::OnCloned(const Component&) {
    size_t mostTracks = 0;
    for (const Animator* each = this; each;) {
        for (const AnimationClip& own : each->clips) mostTracks = std::max(mostTracks, own.tracks.size());
        each = each->library ? each->library->Root()->GetComponent<Animator>().Get() : nullptr;
    }
    nodes.reserve(mostTracks);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    // Own clips come first, so one of the same name hides the library's. The search then goes on
    // through the library's own library.
    if (const auto own = std::ranges::find(clips, name, &AnimationClip::name); own != clips.end()) return &*own;
    return library ? library->Root()->GetComponent<Animator>()->FindClip(name) : nullptr;
}

const AnimationClip* Animator::DefaultClip() const {
    if (!clip.empty()) return FindClip(clip);
    if (!clips.empty()) return &clips.front();
    return library ? library->Root()->GetComponent<Animator>()->DefaultClip() : nullptr;
}

Ref<SceneObject> Animator::NodeOf(const ClipTrack& track) const {
    if (track.node.empty()) return Owner();
    Ref<SceneObject> byPath = Owner()->Find(track.node);
    return byPath ? byPath : Owner()->FindDescendant(track.node);
}

bool Animator::Play(std::string_view name) {
    const AnimationClip* wanted = name.empty() ? DefaultClip() : FindClip(name);
    if (!wanted || !IsAlive()) return false;
    // The old waiter is set aside here and released only after the new clip is set up and sampled.
    const std::optional<TaskSource<>> replaced = std::exchange(ended, std::nullopt);
    playing = wanted;
    ++playCount;
    time = 0;
    eventsRaisedTo = BeforeTheStart;
    nodes.clear();
    // Keeps one entry per track in the same order, since Sample pairs nodes[i] with tracks[i].
    for (const ClipTrack& track : playing->tracks) nodes.emplace_back(NodeOf(track));
    Sample();
    if (replaced) replaced->SetResult();
    return true;
}

// The source is made only after Play, which would otherwise take it for the replaced clip's and
// complete it. playing is tested again because showing the first frame may already have stopped
// the clip.
Task<> Animator::PlayToEnd(std::string_view name) {
    if (!Play(name)) return {};
    // A clip on an object that is switched off does not advance, and nobody should wait for it.
    return IsRunning() && playing ? ended.emplace().GetTask() : Task<>();
}

void Animator::Stop() {
    playing = nullptr;
    ++playCount;
    if (const auto stopped = std::exchange(ended, std::nullopt)) stopped->SetResult();
}

void Animator::SetTime(float seconds) {
    if (!playing) return;
    // Moving the mark along with the time is what skips the events. In a looping clip of 2
    // seconds, 5 becomes 1.
    eventsRaisedTo = time = playing->loop && playing->Length() > 0 ? Repeat(seconds, playing->Length()) : seconds;
    Sample();
}

void Animator::OnEnable() {
    if (autoplay && !playing) Play();
}

void Animator::OnUpdate(float deltaTime) {
    if (!playing) return;
    const float length = playing->Length();
    // A negative speed counts as 0, so clips never run backwards.
    time += std::max(speed, 0.f) * (realTime ? Clock::UnscaledDeltaTime() : deltaTime);
    if (playing->loop && length > 0 && time >= length) {
        // The events at the tail must go out before the time wraps. In a clip of 2 seconds, a step
        // from 1.9 to 2.1 raises those up to 2, then wraps to 0.1 and raises those from 0 to 0.1.
        if (!RaiseEventsUpTo(length)) return;
        time = Repeat(time, length);
        eventsRaisedTo = BeforeTheStart;
    }
    const int play = playCount;
    Sample();
    // A clip replaced while sampling or by a listener must not be stopped in the old one's name,
    // hence the checks before Stop.
    if (play == playCount && RaiseEventsUpTo(time) && !playing->loop && time >= length) Stop();
}

bool Animator::RaiseEventsUpTo(float until) {
    const int play = playCount;
    const float after = std::exchange(eventsRaisedTo, until);
    for (const ClipEvent& event : playing->events) {
        if (event.time > after && event.time <= until) OnEvent.Raise(event);
        // Leaves before playing is used again, as it may now be null or another clip.
        if (play != playCount) return false;
    }
    return true;
}

void Animator::Sample() {
    // Switching a node may run code that plays another clip.
    const int play = playCount;
    for (size_t i = 0; play == playCount && i < nodes.size(); ++i)
        if (const Ref<SceneObject> node = nodes[i].Lock()) Apply(playing->tracks[i], *node);
}

void Animator::Apply(const ClipTrack& track, SceneObject& node) {
    if (track.position) node.SetLocalPosition(track.position.At(time));
    if (track.offset) {
        const Vec3 offset = track.offset.At(time);
        // Adds only the change since the last sample: going from an offset of 10 to 15 moves the
        // node by 5, whatever else has moved it meanwhile.
        node.SetLocalPosition(node.LocalPosition() + offset - std::exchange(offsets[track.node], offset));
    }
    if (track.rotation) node.SetLocalEulerAngles(track.rotation.At(time));
    if (track.scale) node.SetLocalScale(track.scale.At(time));
    if (const auto part = track.color ? node.GetComponent<Tintable>() : nullptr) part->SetColor(track.color.At(time));
    if (const auto part = track.alpha ? node.GetComponent<Fadable>() : nullptr) part->SetAlpha(track.alpha.At(time));
    // Comes last because switching may start another clip and reset the time that the steps above
    // read.
    if (track.active) node.SetActive(track.active.At(time));
}

}  // namespace vx
