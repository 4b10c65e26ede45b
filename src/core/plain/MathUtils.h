/// Easing curves, angles, projections on a line and ways to split an integer into parts.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Math.h"

namespace vx {

class SeededRandom;

namespace V2 {
inline const Vec2 Zero{0, 0}, One{1, 1}, Left{-1, 0}, Right{1, 0}, Up{0, 1}, Down{0, -1};
}

namespace V3 {
inline const Vec3 Zero{0, 0, 0}, One{1, 1, 1}, Left{-1, 0, 0}, Right{1, 0, 0}, Up{0, 1, 0}, Down{0, -1, 0},
    Forward{0, 0, 1}, Backward{0, 0, -1};
}

namespace V4 {
inline const Quat Identity{1, 0, 0, 0};
}

namespace MathUtils {

/// Not clamped, unlike `vx::Lerp`.
float Lerp(float start, float end, float value);
/// With crossed bounds, `b` wins.
template <class T>
T Clamp(T x, std::type_identity_t<T> a, std::type_identity_t<T> b) {
    return std::min(b, std::max(a, x));
}

/// Eases in and out.
float Hermite(float start, float end, float value);
/// Eases out.
float Sinerp(float start, float end, float value);
/// Eases in.
float Coserp(float start, float end, float value);
Vec3 Coserp(Vec3 start, Vec3 end, float value);
/// Overshoots and settles like a spring; `Berp2` a little less.
float Berp(float start, float end, float value);
Vec3 Berp(Vec3 start, Vec3 end, float value);
float Berp2(float start, float end, float value);
Vec3 Berp2(Vec3 start, Vec3 end, float value);
/// From 0 to 1 as `x` goes from `min` to `max`.
float SmoothStep(float x, float min, float max);
/// Between two angles in degrees, the shorter way round.
float Clerp(float start, float end, float value);
/// The height of a bouncing ball that comes to rest at 1.
float Bounce(float x);
/// Bounces from `begin` to rest at `begin + change`.
float EaseBounce(float time, float begin, float change, float duration);

/// The cubic curve from `v1` with tangent `t1` to `v2` with tangent `t2`.
Vec3 Hermite(Vec3 v1, Vec3 t1, Vec3 v2, Vec3 t2, float t);
/// A point of a Catmull-Rom segment, which needs a control point before it and two after (else std::out_of_range).
/// Zero for fewer than four points.
Vec3 ComputeSplinePoint(float t, int segmentNumber, std::span<const Vec3> controlPoints);

/// From one heading to another, in (-180, 180] for headings within one turn.
float AngleDiff(float y0, float y1);
/// Signed, in degrees, anticlockwise positive; 0 when either has no length.
float Angle(Vec2 first, Vec2 second);

/// On the endless line. Both give `lineStart` when the ends coincide.
Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
/// Between the ends.
Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
bool Approx(float val, float about, float range);
bool Approx(Vec3 val, Vec3 about, float range);

/// From world units to the figures shown.
int GetConvertedSpeed(float speed);
float GetConvertedDistance(float distance);
std::string ColorToHexString(Color color);

int RandomSign();
/// From 0 to `sides` - 1, drawing again where the remainder would be biased.
int BetterRandom(SeededRandom& random, int sides);

/// As equal as can be, the larger parts first. Below zero, each part is the quotient rounded down.
std::vector<int> DistributeIntegerEven(int total, int parts);
/// Near to equal, ascending.
std::vector<int> DistributeIntegerRandom(SeededRandom& random, int total, int parts);
/// Very unequal, ascending: each part takes a random share of what is left.
std::vector<int> DistributeIntegerRandomShitty(SeededRandom& random, int total, int parts);

}  // namespace MathUtils
}  // namespace vx
