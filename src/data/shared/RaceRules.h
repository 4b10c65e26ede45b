/// How far and how fast the player's car can go in a race: the race follows these rules, and the server checks each
/// recorded run against them. Speeds are in km/h, distances in metres and times in seconds.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "data/vehicles/VehicleStatData.h"

namespace vx::RaceRules {

/// A car moves this many metres a second for each km/h of its speed: not quite 1 / 3.6, and recorded times rely on it.
inline constexpr float MetresPerSecondPerKph = 0.28f;
/// Along the road it covers this much more than its speed says.
inline constexpr float ForwardFactor = 1.25f;
/// The heading at full turn, in degrees either way.
inline constexpr float FullTurnAngle = 20;
/// After a crash the car sets off again at this speed, whatever its own.
inline constexpr float ReviveSpeed = 120;

/// Nitro adds a share of the speed, times its power: this share at a standstill, falling to the other at top speed.
inline constexpr float NitroBoostAtRest = 0.4f;
inline constexpr float NitroBoostAtTop = 0.15f;
inline constexpr float NitroBoost(float speed, float topSpeed) {
    return Lerp(NitroBoostAtRest, NitroBoostAtTop, speed / topSpeed);
}
/// From 0.6 for the weakest nitro to 1 for the strongest.
inline constexpr float NitroPowerOf(const VehicleStatData& car) {
    return Lerp(0.6f, 1, car.NitroPower / 100);
}
/// The player's car has its nitro off (0) or on (1), nothing else.
inline constexpr int HighestNitroState = 1;

/// A crash lasts from 5 s for the slowest respawn to 2.5 s for the quickest.
inline constexpr float LongestCrash = 5;
inline constexpr float ShortestCrash = 2.5f;
/// A crash throws the body this far aside, and as far ahead as the car went in this time, and at its end puts it back
/// where it crashed.
inline constexpr float CrashSideThrow = 10;
inline constexpr float CrashSlideTime = 1;

/// A car held at the edge of the road stands this far beyond it.
inline constexpr float EdgeOverlap = 0.01f;

/// The recorder samples the car this often, and twice as often while it is crashed.
inline constexpr float SamplingPeriod = 0.2f;
inline constexpr float CrashSamplingPeriod = SamplingPeriod / 2;

/// The speed that the car reaches at most, nitro included. Its gears end at its top speed, a crash's end sends it off
/// at the revive speed, and nitro adds the least of its share at either.
inline float TopSpeedWithNitro(const VehicleStatData& car) {
    return std::max(car.TopSpeed, ReviveSpeed) * (1 + NitroPowerOf(car) * NitroBoostAtTop);
}
/// The most that the car covers along the road in a second.
inline float FastestForwardSpeed(const VehicleStatData& car) {
    return TopSpeedWithNitro(car) * MetresPerSecondPerKph * ForwardFactor;
}
/// The most that it moves across the road in a second: turned as far as it turns, or thrown aside by a crash.
inline float FastestSideSpeed(const VehicleStatData& car) {
    const float turned = TopSpeedWithNitro(car) * MetresPerSecondPerKph * std::sin(FullTurnAngle * Deg2Rad);
    return std::max(turned, CrashSideThrow / CrashSlideTime);
}

}  // namespace vx::RaceRules
