/*
 * Moves, scales, turns, blinks and rolls decorative elements from per-frame updates. Path walkers
 * share one base that advances a position between 0 and 1 and leaves it to `Show` to draw it. The
 * others work from the object's present state or from a rest position taken at the start, and
 * random speeds, times and directions keep neighbours from running in step.
 */
#include "ui/effects/DecorativeAnimators.h"

#include "base/RandomPoints.h"
#include "base/Scheduler.h"
#include "base/Text.h"
#include "engine/anim/Animator.h"
#include "engine/gui/widgets/Text.h"
#include "engine/scene/ComponentType.h"
#include "ui/effects/EasedAnimations.h"

namespace vx {

VX_COMPONENT(UIAutoPatrol);
VX_COMPONENT(UIAutoScale);
VX_COMPONENT(UIAutoMove);
VX_COMPONENT(UIAutoRotate);
VX_COMPONENT(UIAutoShake);
VX_COMPONENT(UIAutoBlink);
VX_COMPONENT(UIAnimationSpeedRandomizer);
VX_COMPONENT(UIParallax);
VX_COMPONENT(UITextRandomizeNumbers);

using CosmeticRandom::Range;
using Extensions::GetPlace;
using Extensions::SetPlace;

void Translate(SceneObject& object, Vec3 distance, MotionSpace space) {
    // In `Self` space the distance is turned by the object's rotation first: with a quarter turn
    // about z, (1, 0, 0) moves it along the y axis.
    object.SetPosition(object.Position() + (space == MotionSpace::Self ? object.Rotation() * distance : distance));
}

void UIPathWalker::OnWake() {
    if (startRandom) {
        t = CosmeticRandom::Value();
        dir = Sign(CosmeticRandom::Value() - 0.5f);
    }
    speed = Range(minSpeed, maxSpeed);
}

void UIPathWalker::OnUpdate(float deltaTime) {
    t += deltaTime * speed * dir;
    // Shown before the turn is handled, and clamped, so an overshoot such as 1.05 is drawn as
    // exactly the end.
    Show(Clamp01(t));
    // The direction is part of the test because `t` may still lie beyond 1 just after turning
    // back; without it the walker would turn again at once.
    const bool isAtEnd = dir > 0 && t >= 1;
    if (!loop) {
        if (isAtEnd) SetEnabled(false);
    } else if (isAtEnd || (dir < 0 && t <= 0)) {
        if (isAtEnd && !pingPong)
            t = 0;
        else
            dir = -dir;
        speed = Range(minSpeed, maxSpeed);
    }
}

void UIAutoPatrol::Show(float share) {
    SetPlace(*Owner(), Lerp(startPos, endPos, share));
}

void UIAutoRotate::OnUpdate(float deltaTime) {
    const Vec3 degrees = Vec3{speedX, speedY, speed} * deltaTime;
    // `Self` turns about the object's own axes. For the world's axes the new rotation is put in
    // front of the present one.
    if (space == MotionSpace::Self)
        Owner()->Rotate(degrees);
    else
        Owner()->SetRotation(Euler(degrees) * Owner()->Rotation());
}

void UIAutoShake::OnWake() {
    oriPos = GetPlace(*Owner());
    // Drawn once on waking: a `frequency` of 0.1 gives 0.07 to 0.13 seconds, and later changes to
    // `frequency` do not alter it.
    interval = frequency * Range(0.7f, 1.3f);
}

void UIAutoShake::OnUpdate(float deltaTime) {
    constexpr float SmoothingSeconds = 12;
    const Vec3 pos = GetPlace(*Owner());
    if ((untilMove -= deltaTime) <= 0) {
        untilMove = interval;
        // The heading leads to a random point around the original place, not around the present
        // one, which keeps pulling the object back home.
        dirNeed = Normalized(oriPos + CosmeticRandom::InsideUnitSphere() - pos);
    }
    // The smooth way aims `radius` ahead of the present place and does not use `speed`; the other
    // way does not use `radius`.
    if (smooth) return SetPlace(*Owner(), SmoothDamp(pos, pos + dirNeed * radius, vel, SmoothingSeconds, deltaTime));
    dir = Lerp(dir, dirNeed, speed * 2 * deltaTime);
    SetPlace(*Owner(), pos + dir * Clamp01(speed * deltaTime));
}

void UIAutoBlink::OnUpdate(float deltaTime) {
    if (goBlink) goBlink->SetActive(time < blinkOnDuration);
    // With 0.5 on and 0.5 off, the time wraps at 1, so the object is shown for the first half of
    // each second.
    time = Repeat(time + deltaTime, blinkOnDuration + blinkOffDuration);
}

Task<> UIAnimationSpeedRandomizer::Desynchronise() {
    constexpr float LatestStart = 3;
    // By then the animator has begun its clip.
    co_await EndOfFrame();
    const auto anim = GetComponent<Animator>();
    if (!anim) co_return;
    anim->SetTime(Range(0.0f, LatestStart));
    if (maxDelay > 0) {
        // The clip is held at its random frame during the delay; the last line sets it going
        // again.
        anim->SetSpeed(0);
        co_await DelayGameTime(Range(minDelay, maxDelay));
    }
    anim->SetSpeed(Range(minSpeed, maxSpeed));
}

void UIParallax::Restart() {
    oriPos = Owner()->Position();
    parentOriPos = parent.Lock()->Position();
}

void UIParallax::OnUpdate(float) {
    // Worked out from the rest positions, not added up by frame, so no error builds up: at a scale
    // of 0.5, a leader 10 away from rest puts this object 5 away. Once the leader is gone it stays
    // where it is.
    if (const auto leader = parent.Lock())
        Owner()->SetPosition(oriPos + (leader->Position() - parentOriPos) * parallaxScale);
}

void UITextRandomizeNumbers::OnUpdate(float deltaTime) {
    if ((timeUntilNextRandom -= deltaTime) < 0) {
        targetVal = Range(minValue, maxValue);
        // At speed 2 a new target comes every half second. In that time the number covers only
        // about 63% of the way, so it keeps rolling and seldom settles.
        timeUntilNextRandom = 1 / speed;
    }
    curVal = Lerp(curVal, targetVal, deltaTime * speed);
    GetComponent<Text>()->SetText(text::Fixed(curVal, displayedDecimals));
}

}  // namespace vx
