/*
 * Moves and fades elements by comparing a shared clock with the times at which each Entrance began
 * to arrive or leave. Play and Leave only record those times; Adjust works out the present alpha,
 * offset and scale from them. Stagger gives the children of its owner an Entrance where they lack
 * one and plays the newly shown ones with growing delays, in a single pass of a late update
 * however many changes came before it.
 */
#include "engine/gui/widgets/Entrance.h"

#include <unordered_set>

#include "base/Clock.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/Theme.h"
#include "engine/gui/draw/Painter.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"

namespace vx {
namespace {

/// Later members of a list come in together with the last of these.
constexpr int MostStaggered = 8;
/// The frame that loads a panel may be long, and must not use up the panel's entrance.
constexpr float LongestFrame = 1.f / 20;

double motionTime = 0;

void AdvanceMotionTime() {
    motionTime += std::min(Clock::UnscaledDeltaTime(), LongestFrame);
}

[[maybe_unused]] const bool hooked = (Loop::On(Loop::Phase::Animation).Add(AdvanceMotionTime), true);

}  // namespace

VX_COMPONENT(Entrance);
VX_COMPONENT(Stagger);

const Motion& Entrance::GetMotion() const {
    if (!motion) motion = &Theme::Instance().GetMotion(enter);
    return *motion;
}

void Entrance::OnLoaded() {
    GetMotion();
}

void Entrance::Play(float extraDelay) {
    startsAt = motionTime + delay + extraDelay;
    leftAt.reset();
}

float Entrance::Leave() {
    // A second call keeps the first time, so it does not restart the motion.
    if (!leftAt) leftAt = motionTime;
    return GetMotion().LeaveSeconds;
}

void Entrance::PlayAll(const Ref<SceneObject>& root) {
    for (const Ref<Entrance>& entrance : root->GetComponentsInChildren<Entrance>())
        if (!entrance->staggered) entrance->Play();
}

float Entrance::LeaveAll(const Ref<SceneObject>& root) {
    float seconds = 0;
    for (const Ref<Entrance>& entrance : root->GetComponentsInChildren<Entrance>())
        if (!entrance->staggered) seconds = std::max(seconds, entrance->Leave());
    return seconds;
}

void Entrance::Adjust(PaintState& state) {
    const Motion& how = GetMotion();
    const auto share = [](double since, float seconds) { return float(motionTime - since) / std::max(seconds, 1e-3f); };
    const float arrived = share(startsAt, how.Seconds);
    if (arrived >= 1 && !leftAt) return;

    const float staying = leftAt ? 1 - Eased(Ease::InCubic, share(*leftAt, how.LeaveSeconds)) : 1;
    // Falls from 1 to 0 on arrival and rises again on leaving, along the same way. As a product it
    // does not jump when leaving starts midway: if the eased arrival stands at 0.5, it goes on
    // from 0.5.
    const float away = 1 - Eased(how.Easing, arrived) * staying;
    state.Alpha *= Eased(Ease::OutCubic, arrived) * staying;
    state.Displace(how.Offset * Vec2(away, -away), LerpUnclamped(1.f, how.Scale, away), GetRect().Area().Center());
}

void Stagger::OnLoaded() {
    Theme::Instance().GetMotion(stagger);
}

void Stagger::OnEnable() {
    // With nothing remembered, each child that is shown counts as new when the list is switched
    // on.
    present.clear();
    pending = true;
}

void Stagger::OnLateUpdate(float) {
    if (!std::exchange(pending, false)) return;
    std::unordered_set<Ref<SceneObject>> before;
    for (const WeakRef<SceneObject>& child : std::exchange(present, {})) before.insert(child.Lock());

    const float apart = Theme::Instance().GetMotion(stagger).Apart;
    int place = 0;
    for (const Ref<SceneObject>& child : Owner()->Children()) {
        const Ref<GuiRect> rect = child->IsActive() ? child->GetComponent<GuiRect>() : nullptr;
        if (!rect) continue;
        // Hidden children are not remembered, so they count as new once they are shown again.
        present.emplace_back(child);
        if (before.contains(child)) continue;
        Ref<Entrance> entrance = child->GetComponent<Entrance>();
        if (!entrance) {
            entrance = Component::Make<Entrance>();
            // The name must be set before the first GetMotion, which keeps what it finds.
            entrance->enter = stagger;
            entrance->staggered = true;
            child->Attach(entrance);
        }
        // With Apart at 0.05, places 0, 3 and 9 wait 0, 0.15 and 0.35 seconds.
        entrance->Play(apart * float(std::min(place, MostStaggered - 1)));
        // A list that opens far down begins with the first row that can be seen.
        if (!rect->VisibleRect().IsEmpty()) ++place;
    }
}

}  // namespace vx
