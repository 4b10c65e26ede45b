/// How the steering input turns the player's car: its heading, the roll of its body, skids and, on slippery roads,
/// slides and drifts.
#pragma once

#include "data/shared/RaceRules.h"

namespace vx {

class PlayerSteering {
public:
    /// The heading at full turn, in degrees.
    static constexpr float FullTurnAngle = RaceRules::FullTurnAngle;

    struct Situation {
        float Input = 0;
        /// In km/h, with the nitro.
        float Speed = 0;
        /// By the road's edge or by a car alongside.
        bool IsLeftBlocked = false, IsRightBlocked = false;
        bool IsAccelerating = false;
        bool IsSlowDownCrash = false;
    };

    /// `handlingStat` is on the scale of 0 to 100.
    PlayerSteering(float handlingStat, bool isSlipperyRoad);

    void Update(const Situation& now, float deltaTime);
    /// Off the side of another car.
    void BounceOff() { turning *= -0.2f; }

    /// In degrees, positive to the right.
    float Heading() const { return turning * FullTurnAngle; }
    /// The body's yaw and roll for `VehicleModel::Rotate`, where 0.5 is straight.
    float BodyYaw() const { return drifting + (turning + 1) / 2; }
    float BodyRoll() const;
    /// Hard steering under throttle has gone on for too long.
    bool IsSkidding() const { return skiddingTimer <= 0; }
    bool IsInDrift() const { return isInDrift; }

    /// Per second, at a speed in km/h and on a dry road: how fast full steering turns the car, how fast the car
    /// straightens with no input, and how fast the steering fades once it is let go.
    float TurnRate(float speed) const;
    float CentringRate(float speed) const;
    float ReleaseRate() const { return Handling * 3; }

    /// The smoothed input.
    float Steering = 0;
    /// The rate of steering, 1.2 to 3.
    float Handling;

private:
    void UpdateSkid(const Situation& now, float deltaTime);
    void Bouncing(float sideControl, float deltaTime);
    void FollowInput(float sideControl, float deltaTime);
    void SlipperyRoadUpdate(float sideControl, float deltaTime);
    void DriftUpdate(float input, float deltaTime);

    float handlingStat;
    bool isSlipperyRoad;
    float skiddingTimeThreshold;
    float skiddingTimer;
    /// The heading, -1 to 1.
    float turning = 0;
    /// The last input that was not zero, which the body swings back from.
    float wasSteer = 0;
    float bouncing = 0, smoothBouncing = 0, steerBouncing = 0;
    float slipping = 0;
    float drifting = 0;
    bool isInDrift = false;
};

}  // namespace vx
