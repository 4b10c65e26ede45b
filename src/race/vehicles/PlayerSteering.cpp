/*
 * Turns the player's side input into `turning`, a heading from -1 to 1, and into a body roll.
 * Input towards a blocked side is refused first; the rest is smoothed into `Steering`, which turns
 * the heading, while a centring pull straightens it when there is no input. Slipping and drifting
 * are updated on slippery roads and weaken the steering.
 */
#include "race/vehicles/PlayerSteering.h"

#include "base/Math.h"
#include "core/plain/MathUtils.h"

namespace vx {
namespace {

constexpr float SkidSteering = 0.7f;
/// How fast the heading straightens against the road's edge or another car.
constexpr float StraighteningRate = 6;

void Ease(float& value, float target, float rate, float deltaTime) {
    // Closes a share of the gap each step: rate 6 over 0.02 s closes 12 %.
    value = Lerp(value, target, rate * deltaTime);
}

}  // namespace

// The stat runs from 0 to 100: 50 gives a `Handling` of 2.1 and a skid threshold of 0.425 s. The
// timer is initialised from the threshold, which must therefore be declared before it.
PlayerSteering::PlayerSteering(float handlingStat, bool isSlipperyRoad)
    : Handling(Lerp(1.2f, 3, handlingStat / 100)),
      handlingStat(handlingStat),
      isSlipperyRoad(isSlipperyRoad),
      skiddingTimeThreshold(Lerp(0.25f, 0.6f, handlingStat / 100)),
      skiddingTimer(skiddingTimeThreshold) {}

void PlayerSteering::Update(const Situation& now, float deltaTime) {
    const bool isRefused = now.IsSlowDownCrash || (now.Input < 0 ? now.IsLeftBlocked : now.IsRightBlocked);
    const float sideControl = isRefused ? 0 : now.Input;

    UpdateSkid(now, deltaTime);
    Bouncing(sideControl, deltaTime);
    FollowInput(sideControl, deltaTime);

    // This takes the slipping left by the previous step, as `SlipperyRoadUpdate` runs further
    // down.
    float steer = Steering * (1 - slipping);
    for (auto [isBlocked, low, high] :
         {std::tuple{now.IsLeftBlocked, 0.0f, Infinity}, {now.IsRightBlocked, -Infinity, 0.0f}}) {
        if (!isBlocked) continue;
        // A block on the left leaves the range from 0 up, so the car can still steer away; blocks
        // on both sides leave 0.
        Steering = Clamp(Steering, low, high);
        steer = Clamp(steer, low, high);
        if (sideControl == 0) Ease(turning, 0, StraighteningRate, deltaTime);
    }
    if (isSlipperyRoad) {
        SlipperyRoadUpdate(sideControl, deltaTime);
        DriftUpdate(now.Input, deltaTime);
    }

    if (!now.IsSlowDownCrash)
        turning += (1 - 0.4f * slipping) * steer * deltaTime * TurnRate(now.Speed) * (isInDrift ? 0.4f : 1);
    // A long step may straighten the car, but never swing it past straight.
    if (sideControl == 0) turning -= turning * std::min((1 - slipping) * CentringRate(now.Speed) * deltaTime, 1.0f);
    turning = Clamp(turning, -1, 1);
}

/// Half as fast at 250 km/h as at 50.
float PlayerSteering::TurnRate(float speed) const {
    return Handling * (1 - (speed - 50) / 400);
}

float PlayerSteering::CentringRate(float speed) const {
    // Centring grows with speed and is 0 at a standstill. At 200 with a `Handling` of 2.1 it is
    // 1/3 x 1.78 x 6 = 3.56 a second.
    return speed / 600 * ((Handling + 6.8f) / 5) * 6;
}

float PlayerSteering::BodyRoll() const {
    // Maps -1..1 to 0..1, so 0.5 means no roll.
    return (Clamp(steerBouncing + smoothBouncing, -1, 1) + 1) / 2;
}

void PlayerSteering::UpdateSkid(const Situation& now, float deltaTime) {
    const bool isStrained = std::abs(Steering) >= SkidSteering && now.IsAccelerating && !isSlipperyRoad;
    // A moment without strain refills the timer, so just an unbroken strain runs it down.
    skiddingTimer = isStrained ? skiddingTimer - deltaTime : skiddingTimeThreshold;
}

/// Once the steering is let go the body swings from side to side, less each time.
void PlayerSteering::Bouncing(float sideControl, float deltaTime) {
    if (sideControl != 0) {
        wasSteer = sideControl;
        Ease(bouncing, 0, 20, deltaTime);
    } else if (std::abs(Steering) < 0.65f) {
        Ease(bouncing, -wasSteer, 20, deltaTime);
        // Close to its target, the swing reverses at 40 % of its size: from a `wasSteer` of 1 the
        // targets run -1, 0.4, -0.16.
        if (std::abs(wasSteer + bouncing) < 0.05f) wasSteer /= -2.5f;
    }
}

/// More steering takes hold at once; less fades in.
void PlayerSteering::FollowInput(float sideControl, float deltaTime) {
    // Sizes are compared, not directions: from 0.8, an input of -1 takes over at once, while -0.5
    // is eased towards.
    if (std::abs(Steering) < std::abs(sideControl)) {
        Steering = sideControl;
        Ease(steerBouncing, sideControl, 4, deltaTime);
    } else {
        Ease(Steering, sideControl, ReleaseRate(), deltaTime);
        Ease(steerBouncing, Steering, 8, deltaTime);
    }
    Ease(smoothBouncing, bouncing, 6, deltaTime);
}

void PlayerSteering::SlipperyRoadUpdate(float sideControl, float deltaTime) {
    // Better handling slips less: input 1 and heading 0.5 aim at 1.5 x 0.6 = 0.9 for a stat of 40,
    // and at 0 for 100.
    const float target = (sideControl + turning) * (1 - 0.01f * handlingStat);
    slipping = MathUtils::Berp(slipping, target, (sideControl == 0 ? 2 : 0.2f) * deltaTime);
}

/// Steering against the heading makes the car drift.
void PlayerSteering::DriftUpdate(float input, float deltaTime) {
    isInDrift = (input < -0.5f && turning > 0.3f) || (input > 0.5f && turning < -0.3f);
    if (isInDrift)
        Ease(drifting, Sign(input), 1, deltaTime);
    else
        Ease(drifting, 0, 2, deltaTime);
}

}  // namespace vx
