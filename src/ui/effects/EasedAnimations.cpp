/*
 * Eases fades, scales, positions, progress bars and fill amounts towards a target over several
 * frames. Most functions describe their animation as an `Approach` and leave the stepping to
 * `Run`, which covers a share of the remaining way each frame and ends by setting the exact
 * target. Position animations go through `RunInTurn`, so that those on one object follow each
 * other. Objects may disappear during a wait, so they are checked again after each one.
 */
#include "ui/effects/EasedAnimations.h"

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "base/ScopeExit.h"
#include "core/plain/MathUtils.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/widgets/Image.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx::Extensions {
namespace {

// Steps that cover a share of the rest grow ever smaller, so a gap below this counts as arrived
// and the target is set outright.
constexpr float Near = 0.025f;

// Holds one entry for each position animation under way. The pointers are only compared, never
// followed.
std::vector<const SceneObject*> objsUnderPositionAnimation;

// Describes one animation for `Run`. `Get` and `Set` are called only while `Subject` is alive, and
// `HasArrived` receives target minus value.
template <class Value>
struct Approach {
    Ref<Object> Subject;
    Value Target;
    float Speed;
    dAnimExitCondition Exit;
    std::function<Value()> Get;
    std::function<void(Value)> Set;
    std::function<bool(Value gap)> HasArrived;
    /// The share of the remaining way to cover, for the frame's time x speed.
    float (*Share)(float) = Clamp01;
    /// False keeps the animation's own value, read once at the start, so that another writer of the object cannot
    /// hold it back from its target.
    bool ReadsBack = true;
};

// Going from 0 to 1 at speed 5 with frames of 0.1 seconds, the value becomes 0.5, 0.75, 0.875 and
// so on. `Exit` lets the animation go on while it returns true. When it returns false, or when the
// speed is 0 or less, the loop ends and the target is set at once.
template <class Value>
Task<> Run(Approach<Value> way) {
    if (!way.Subject.IsAlive()) co_return;
    Value value = way.Get();
    while (way.Subject.IsAlive() && way.Speed > 0 && !way.HasArrived(way.Target - value) && (!way.Exit || way.Exit())) {
        value = LerpUnclamped(value, way.Target, way.Share(Clock::DeltaTime() * way.Speed));
        way.Set(value);
        co_await NextFrame();
        // Taking the value from the object again lets the next step start from what another writer
        // has set meanwhile.
        if (way.ReadsBack && way.Subject.IsAlive()) value = way.Get();
    }
    if (way.Subject.IsAlive()) way.Set(way.Target);
}

auto Within(float precision) {
    // A single number is spread over all three axes, so one test serves floats and vectors; every
    // axis has to be within the precision.
    return [precision](auto gap) { return glm::all(glm::lessThan(glm::abs(Vec3(gap)), Vec3(precision))); };
}

/// Writes the other two axes as they were at the start.
Approach<float> ScaleAxis(Ref<SceneObject> object, int axis, float scale, float speed, dAnimExitCondition exit) {
    const Vec3 start = object.IsAlive() ? object->LocalScale() : Vec3(1);
    const auto set = [=](float value) {
        Vec3 all = start;
        all[axis] = value;
        object->SetLocalScale(all);
    };
    return {.Subject = object,
            .Target = scale,
            .Speed = speed,
            .Exit = std::move(exit),
            .Get = [=] { return start[axis]; },
            .Set = set,
            .HasArrived = Within(Near),
            .ReadsBack = false};
}

Task<> RunInTurn(const SceneObject* object, Approach<Vec3> way) {
    while (std::ranges::count(objsUnderPositionAnimation, object) > 0) co_await Delay(20ms);
    // Nothing waits between the check above and this entry, so when several animations queue for
    // an object, the first to wake closes the way for the others.
    objsUnderPositionAnimation.push_back(object);
    // Removes the entry however the coroutine ends. An entry left behind would keep later
    // animations of this object waiting for good.
    const ScopeExit leave = [object] { std::erase(objsUnderPositionAnimation, object); };
    // `Run` reads the start value only now, after the wait, so the move begins where the previous
    // one ended.
    co_await Run(std::move(way));
}

}  // namespace

// A GUI element is placed by its rect's offset, with z read as 0; other objects by their local
// position.
Vec3 GetPlace(const SceneObject& object) {
    const auto rect = object.GetComponent<GuiRect>();
    return rect ? Vec3(rect->Offset(), 0) : object.LocalPosition();
}

void SetPlace(SceneObject& object, Vec3 place) {
    if (const auto rect = object.GetComponent<GuiRect>())
        rect->SetOffset(place);
    else
        object.SetLocalPosition(place);
}

// An alpha outside 0 to 1 is clamped first, and the fade follows its own value, whatever else
// writes the alpha.
Task<> AnimFade(Ref<GuiRect> group, float alpha, float speed, dAnimExitCondition exit) {
    return Run<float>({.Subject = group,
                       .Target = Clamp01(alpha),
                       .Speed = speed,
                       .Exit = std::move(exit),
                       .Get = [=] { return group->Alpha(); },
                       .Set = [=](float value) { group->SetAlpha(value); },
                       .HasArrived = Within(Near),
                       .ReadsBack = false});
}

Task<> AnimScaleX(Ref<SceneObject> object, float scaleX, float speed, dAnimExitCondition exit) {
    return Run(ScaleAxis(std::move(object), 0, scaleX, speed, std::move(exit)));
}

Task<> AnimScaleY(Ref<SceneObject> object, float scaleY, float speed, dAnimExitCondition exit) {
    Approach<float> way = ScaleAxis(std::move(object), 1, scaleY, speed, std::move(exit));
    // Stricter than `Near`: the height eases on until it is within 0.01 before it jumps to the
    // target.
    way.HasArrived = Within(0.01f);
    way.Share = [](float t) { return MathUtils::Sinerp(0, 1, t); };
    return Run(std::move(way));
}

Task<> AnimScale(Ref<SceneObject> object, Vec3 scale, float speed) {
    return Run<Vec3>({object,
                      scale,
                      speed,
                      {},
                      [=] { return object->LocalScale(); },
                      [=](Vec3 value) { object->SetLocalScale(value); },
                      [](Vec3 gap) { return std::abs(gap.x) < Near || std::abs(gap.y) < Near; }});
}

// On an element with a `GuiRect`, the target's z should be 0: `GetPlace` reads z back as 0, so
// another z would keep the gap open.
Task<> AnimPosition(Ref<SceneObject> object, Vec3 place, float speed, dAnimExitCondition exit, float precision) {
    return RunInTurn(object.Get(), {object, place, speed, std::move(exit), [=] { return GetPlace(*object); },
                                    [=](Vec3 value) { SetPlace(*object, value); }, Within(precision)});
}

// Uses the same queue as `AnimPosition`, so a local and a global move of one object do not
// overlap.
Task<> AnimGlobalPosition(Ref<SceneObject> object, Vec3 position, float speed, dAnimExitCondition exit) {
    return RunInTurn(object.Get(), {object, position, speed, std::move(exit), [=] { return object->Position(); },
                                    [=](Vec3 value) { object->SetPosition(value); }, Within(Near)});
}

Task<> AnimProgress(Ref<UIProgressBar> bar, float progress, float speed, dAnimExitCondition exit) {
    return Run<float>({bar, Clamp01(progress), speed, std::move(exit), [=] { return bar->Get(); },
                       [=](float value) { bar->Set(value, ""); }, Within(Near)});
}

Task<> AnimProgressLinear(Ref<UIProgressBar> bar, float progress, float duration) {
    const float start = bar.IsAlive() ? bar->Get() : 0;
    for (float time = 0; time < duration && bar.IsAlive();) {
        time += Clock::DeltaTime();
        bar->Set(Lerp(start, progress, time / duration), "");
        co_await NextFrame();
    }
    if (bar.IsAlive()) bar->Set(progress, "");
}

Task<> AnimFillAmount(Ref<Image> image, float amount, float speed) {
    // Much finer than `Near`, because the final jump would show on a large image: across 1000
    // pixels it is at most 0.1 pixel here, against up to 25.
    constexpr float Unseen = 1e-4f;
    return Run<float>({image,
                       Clamp01(amount),
                       speed,
                       {},
                       [=] { return image->FillAmount(); },
                       [=](float value) { image->SetFillAmount(value); },
                       Within(Unseen)});
}

}  // namespace vx::Extensions
