/*
 * Keeps a process-wide list of running tweens and moves them on in the loop's animation phase.
 * Start adds a shared State to the list and returns a handle to it. The first Advance past the
 * delay calls Begin, which reads the starting value and returns the Apply that takes the progress
 * from then on. End only marks a state and completes its task, so an ended state stays listed
 * until ForgetEnded. Ending a tween can lead into other code, so the loops that do it go over
 * copies of the list, and HasEnded is checked again afterwards.
 */
#include "engine/anim/Tween.h"

#include <stdexcept>
#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/anim/Animatable.h"
#include "engine/scene/Loop.h"

namespace vx {

struct Tween::State {
    WeakRef<SceneObject> Target;
    std::string Property;
    float Seconds = 0;
    Beginning Begin;
    /// Set once the tween has begun.
    std::function<void(float)> Apply;
    Ease Easing = Ease::OutQuad;
    /// Negative during the delay.
    float Time = 0;
    bool UsesGameTime = false;
    bool Repeats = false;
    bool IsPunch = false;
    bool HasEnded = false;
    TaskSource<> Done;

    void Advance(float deltaTime);
    void End();
};

namespace {

using States = std::vector<std::shared_ptr<Tween::State>>;

// Never destroyed, so at exit no function held by a tween is torn down after the things it refers
// to.
States& Running() {
    [[clang::no_destroy]] static States running;
    return running;
}

// Goes over a copy, since End may lead to code that starts a tween, and adding to the list would
// invalidate the loop. The copied pointers also keep the states alive meanwhile.
template <class Predicate>
void EndAll(Predicate matches) {
    for (const auto& state : States(Running()))
        if (!state->HasEnded && matches(*state)) state->End();
}

/// A handle may outlive its tween, and must not keep alive what the tween's functions refer to.
void ForgetEnded() {
    // The list is emptied first, so a tween started while the old functions are being destroyed
    // joins the new list and is kept.
    for (const auto& state : std::exchange(Running(), {})) {
        if (state->HasEnded) {
            state->Begin = nullptr;
            state->Apply = nullptr;
        } else {
            Running().push_back(state);
        }
    }
}

// Marks the tweens without calling End, so at quit no punch is put back and Done gets no result.
void DropAll() {
    for (const auto& state : Running()) state->HasEnded = true;
    ForgetEnded();
}

void AdvanceAll() {
    // A tween started during this pass is not in the copy; its first step comes with the next
    // pass.
    for (const auto& state : States(Running())) {
        try {
            state->Advance(state->UsesGameTime ? Clock::DeltaTime() : Clock::UnscaledDeltaTime());
        } catch (...) {
            Log::Uncaught(std::current_exception());
            // Otherwise End would call Apply once more, and that may be what has just thrown.
            state->IsPunch = false;
            state->End();
        }
    }
    ForgetEnded();
}

[[maybe_unused]] const bool hooked = [] {
    Loop::On(Loop::Phase::Animation).Add(AdvanceAll);
    Loop::OnQuit().Add(DropAll);
    return true;
}();

// Called while the tween is being made, so a missing component throws at the caller and not later
// in the loop. An object that is no longer alive gives an empty part instead of an error.
template <class T>
Ref<T> Needed(const TweenTarget& target, const char* what) {
    Ref<T> part = target.Object->GetComponent<T>();
    if (!part && target.Object->IsAlive()) throw std::logic_error(target.Object->PathName() + " has no " + what);
    return part;
}

/// From 0 out to 1 and, in swings that die down, back to 0.
float PunchShape(float t, float seconds, int vibrato, float elasticity) {
    // Past 1 the strength below would turn negative, and a punch has to finish at exactly 0.
    if (t >= 1) return 0;
    // Counts half waves, at least one out and one back. A vibrato of 10 over 0.5 seconds gives 5.
    const float swings = std::max(2.f, std::floor(float(vibrato) * seconds));
    const float wave = std::sin(Pi * swings * t);
    // The divisor cancels the fading at the first crest, so that the punch reaches its full size
    // there. With 5 swings the crest is at t = 0.1, where the strength is 0.9 / 0.9 = 1.
    const float strength = (1 - t) / (1 - 0.5f / swings);
    return wave * strength * (wave < 0 ? Clamp01(elasticity) : 1);
}

/// Applies only the change since its last call, which leaves others free to move the object too.
std::function<void(float)> Nudger(SceneObject& object, Vec3 distance) {
    // Going from 0.4 to 0.7 adds 0.3 of the distance. The object is held by plain reference, so
    // this may be called only while it is alive, which Advance and End check first.
    return [&object, distance, done = 0.f](float t) mutable {
        object.SetLocalPosition(object.LocalPosition() + distance * (t - std::exchange(done, t)));
    };
}

}  // namespace

void Tween::State::Advance(float deltaTime) {
    if (HasEnded) return;
    const Ref<SceneObject> object = Target.Lock();
    if (!object) return End();
    Time += deltaTime;
    // With a delay of 0.5 and steps of 0.2, Time goes -0.3, -0.1, 0.1: the tween begins on the
    // third step, with 0.1 seconds already counted.
    if (Time < 0) return;
    if (!Apply) {
        // Only tweens that have begun are ended, which leaves out this one and those still in
        // their delay. It must come before Begin, so that a punch is back at rest when the
        // starting value is read.
        EndAll([&](const State& other) {
            return other.Apply && !Property.empty() && other.Property == Property && other.Target.Lock() == object;
        });
        // Ending the others may have led to code that killed this one.
        if (HasEnded) return;
        Apply = Begin(*object);
    }
    // A tween of no length goes straight to its end.
    const float share = Seconds > 0 ? Time / Seconds : 1;
    // Without the vx:: the name would mean Tween::PingPong.
    Apply(Eased(Easing, Repeats ? vx::PingPong(share, 1) : share));
    if (share >= 1 && !Repeats) End();
}

void Tween::State::End() {
    // Set before anything else, so that a call back into End does nothing and Done is completed
    // once.
    if (std::exchange(HasEnded, true)) return;
    if (IsPunch && Apply && Target.IsAlive()) Apply(1);
    Done.SetResult();
}

// Nothing is read or moved yet, which leaves the caller time to chain With, After and the like.
Tween Tween::Start(const TweenTarget& target, std::string property, float seconds, Beginning begin) {
    Tween tween;
    tween.state = std::make_shared<State>(State{target.Object, std::move(property), seconds, std::move(begin)});
    Running().push_back(tween.state);
    return tween;
}

// Move, MoveLocal and MoveBy share one property name, so that each ends the others on the same
// object.
Tween Tween::Move(const TweenTarget& target, Vec3 worldPosition, float seconds) {
    return Start(target, "position", seconds, [to = worldPosition](SceneObject& object) {
        return [&object, from = object.Position(), to](float t) { object.SetPosition(LerpUnclamped(from, to, t)); };
    });
}

Tween Tween::MoveLocal(const TweenTarget& target, Vec3 localPosition, float seconds) {
    return Start(target, "position", seconds, [to = localPosition](SceneObject& object) {
        return [&object, from = object.LocalPosition(), to](float t) {
            object.SetLocalPosition(LerpUnclamped(from, to, t));
        };
    });
}

Tween Tween::MoveBy(const TweenTarget& target, Vec3 distance, float seconds) {
    return Start(target, "position", seconds, [distance](SceneObject& object) { return Nudger(object, distance); });
}

Tween Tween::Scale(const TweenTarget& target, Vec3 scale, float seconds) {
    return Start(target, "scale", seconds, [to = scale](SceneObject& object) {
        return [&object, from = object.LocalScale(), to](float t) { object.SetLocalScale(LerpUnclamped(from, to, t)); };
    });
}

Tween Tween::Scale(const TweenTarget& target, float scale, float seconds) {
    return Scale(target, Vec3(scale), seconds);
}

Tween Tween::Rotate(const TweenTarget& target, Vec3 localDegrees, float seconds) {
    return Start(target, "rotation", seconds, [to = localDegrees](SceneObject& object) {
        Vec3 from = object.LocalEulerAngles();
        // Brings the start to within half a turn of 0, so that going from 350 to 0 turns 10
        // degrees onwards and not 350 back. The target is used as given: 270 from 0 turns three
        // quarters round.
        for (int axis = 0; axis < 3; ++axis) from[axis] = DeltaAngle(0, from[axis]);
        return [&object, from, to](float t) { object.SetLocalEulerAngles(LerpUnclamped(from, to, t)); };
    });
}

Tween Tween::Tint(const TweenTarget& target, Color color, float seconds) {
    return Start(target, "color", seconds, [part = Needed<Tintable>(target, "colour"), to = color](SceneObject&) {
        return [part, from = part->GetColor(), to](float t) { part->SetColor(Lerp(from, to, t)); };
    });
}

Tween Tween::Fade(const TweenTarget& target, float alpha, float seconds) {
    return Start(target, "alpha", seconds, [part = Needed<Fadable>(target, "opacity"), to = alpha](SceneObject&) {
        return [part, from = part->Alpha(), to](float t) { part->SetAlpha(Lerp(from, to, t)); };
    });
}

// Has a property name of its own, so a punch and a Scale tween do not end each other.
Tween Tween::PunchScale(const TweenTarget& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const auto begin = [=](SceneObject& object) {
        return [=, &object, done = 0.f](float t) mutable {
            const float now = PunchShape(t, seconds, vibrato, elasticity);
            object.SetLocalScale(object.LocalScale() + punch * (now - std::exchange(done, now)));
        };
    };
    return Start(target, "scale punch", seconds, begin).AsPunch();
}

Tween Tween::PunchPosition(const TweenTarget& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const auto begin = [=](SceneObject& object) {
        return [=, nudge = Nudger(object, punch)](float t) { nudge(PunchShape(t, seconds, vibrato, elasticity)); };
    };
    return Start(target, "position punch", seconds, begin).AsPunch();
}

Tween Tween::Value(const TweenTarget& target, float from, float to, float seconds, std::function<void(float)> set,
                   std::string property) {
    return Start(target, std::move(property), seconds, [from, to, set = std::move(set)](SceneObject&) {
        // Interpolation can miss the end by a rounding error, so the last call passes `to` itself.
        return [from, to, set](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
    });
}

// The swings have their own timing in PunchShape, which the default OutQuad would distort.
Tween Tween::AsPunch() const {
    state->IsPunch = true;
    return With(Ease::Linear);
}

Tween Tween::With(Ease ease) const {
    if (state) state->Easing = ease;
    return *this;
}

// Sets the clock itself, so it belongs before the tween begins.
Tween Tween::After(float delaySeconds) const {
    if (state) state->Time = -delaySeconds;
    return *this;
}

Tween Tween::InGameTime() const {
    if (state) state->UsesGameTime = true;
    return *this;
}

Tween Tween::PingPong() const {
    if (state) state->Repeats = true;
    return *this;
}

bool Tween::IsActive() const {
    return state && !state->HasEnded && state->Target.IsAlive();
}

void Tween::Kill() const {
    // The copy keeps the state alive even if ending it destroys or reassigns this handle.
    if (const auto kept = state) kept->End();
}

// Works during the delay too: Advance then begins the tween, applies its end and ends it in one
// call. The direction back is dropped first, as a repeating tween would not end.
void Tween::Complete() const {
    if (const auto kept = state) {
        kept->Repeats = false;
        kept->Time = kept->Seconds;
        kept->Advance(0);
    }
}

void Tween::KillAll(const TweenTarget& target) {
    EndAll([&](const State& state) { return state.Target.Lock() == target.Object; });
}

Task<> Tween::Finished() const {
    return state ? state->Done.GetTask() : Task<>();
}

}  // namespace vx
