/*
 * Computes curves, angles, projections and integer splits without keeping any state. Most easing
 * functions first bend the progress value and then hand it to a linear blend; whether that blend
 * clamps decides whether the curve may pass its end. The two line projections share one helper and
 * differ only in its limits, and the near-even random split starts from the even one. Functions
 * that are given a SeededRandom advance it, so the number and order of their draws are part of
 * their result.
 */
#include "core/plain/MathUtils.h"

#include <stdexcept>

#include "base/CosmeticRandom.h"
#include "core/plain/ConversionUtils.h"
#include "core/plain/SeededRandom.h"

namespace vx::MathUtils {
namespace {

struct Spring {
    float Frequency, Damping, Overshoot;

    // Gives exactly 0 at 0 and 1 at 1, where the wobble vanishes, and passes 1 in between:
    // `Lively` is already at about 1.05 halfway. The clamp also keeps the base of the power from
    // going negative, which would give NaN.
    float At(float value) const {
        const float v = Clamp01(value);
        const float wobble = std::sin(v * Pi * (0.2f + Frequency * v * v * v)) * std::pow(1 - v, Damping);
        return (v + wobble) * (1 + Overshoot * (1 - v));
    }
};

constexpr Spring Lively{2.5f, 2.2f, 1.2f};
constexpr Spring Calm{2.3f, 2.1f, 1.1f};

float EaseIn(float value) {
    return 1 - std::cos(value * Pi / 2);
}

Vec3 NearestWithin(Vec3 lineStart, Vec3 lineEnd, Vec3 point, float least, float most) {
    const Vec3 direction = Normalized(lineEnd - lineStart);
    if (direction == V3::Zero) return lineStart;
    // A distance from `lineStart` in world units, not a fraction, so the limits are lengths too.
    // On a line from (0, 0, 0) to (10, 0, 0), the point (14, 3, 0) lies at 14; a limit of 10
    // brings it back to the end.
    const float along = glm::dot(point - lineStart, direction) / glm::dot(direction, direction);
    return lineStart + direction * Clamp(along, least, most);
}

}  // namespace

float Lerp(float start, float end, float value) {
    return end * value + (1 - value) * start;
}

float Hermite(float start, float end, float value) {
    // Qualified on purpose: a bare `Lerp` would name the unclamped one of this namespace.
    return vx::Lerp(start, end, value * value * (3 - 2 * value));
}

float Sinerp(float start, float end, float value) {
    return vx::Lerp(start, end, std::sin(value * Pi / 2));
}

float Coserp(float start, float end, float value) {
    return vx::Lerp(start, end, EaseIn(value));
}

Vec3 Coserp(Vec3 start, Vec3 end, float value) {
    return vx::Lerp(start, end, EaseIn(value));
}

float Berp(float start, float end, float value) {
    // The blend must be unclamped, or the part of the spring above 1 would be cut off.
    return LerpUnclamped(start, end, Lively.At(value));
}

Vec3 Berp(Vec3 start, Vec3 end, float value) {
    return LerpUnclamped(start, end, Lively.At(value));
}

float Berp2(float start, float end, float value) {
    return LerpUnclamped(start, end, Calm.At(value));
}

Vec3 Berp2(Vec3 start, Vec3 end, float value) {
    return LerpUnclamped(start, end, Calm.At(value));
}

float SmoothStep(float x, float min, float max) {
    const float t = InverseLerp(min, max, x);
    return 3 * t * t - 2 * t * t * t;
}

// The result is not wrapped into one turn: from 350 to 10 it climbs to 370, and from 10 to 350 it
// falls to -10. A difference of exactly 180 is taken directly.
float Clerp(float start, float end, float value) {
    const float difference = end - start;
    if (difference < -180) return start + (360 - start + end) * value;
    if (difference > 180) return start - (360 - end + start) * value;
    return start + difference * value;
}

float Bounce(float x) {
    // The squared term runs the sine through about three periods between 0 and 1, ever faster.
    // Folding the negative halves up makes six bounces, which the last factor lowers to nothing.
    return std::abs(std::sin(6.28f * (x + 1) * (x + 1)) * (1 - x));
}

float EaseBounce(float time, float begin, float change, float duration) {
    constexpr float span = 2.75f;
    const float u = time / duration;
    // A parabola with its lowest point at `apex / span`. Each height is chosen so that
    // neighbouring arcs meet at 1: at u = 1 / span the first gives 1 + 0, the second 0.25 + 0.75.
    // Changing one number alone makes the curve jump.
    const auto arc = [&](float apex, float height) {
        const float offset = u - apex / span;
        return change * (span * span * offset * offset + height) + begin;
    };
    if (u < 1 / span) return arc(0, 0);
    if (u < 2 / span) return arc(1.5f, 0.75f);
    if (u < 2.5f / span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

Vec3 Hermite(Vec3 v1, Vec3 t1, Vec3 v2, Vec3 t2, float t) {
    const float square = t * t;
    const float cube = square * t;
    return (2 * cube - 3 * square + 1) * v1 + (cube - 2 * square + t) * t1 + (3 * square - 2 * cube) * v2 +
           (cube - square) * t2;
}

Vec3 ComputeSplinePoint(float t, int segmentNumber, std::span<const Vec3> controlPoints) {
    if (controlPoints.size() < 4) return V3::Zero;
    // Segment n runs from `controlPoints[n]` to `controlPoints[n + 1]`, so five points have the
    // segments 1 and 2.
    if (segmentNumber < 1 || segmentNumber > std::ssize(controlPoints) - 3)
        throw std::out_of_range("The spline has no segment " + std::to_string(segmentNumber));
    const auto p = controlPoints.subspan(static_cast<size_t>(segmentNumber - 1));
    // Each tangent is half the way between the neighbours of its point. Two adjoining segments
    // compute the same tangent at their common point, so the curve has no kink there.
    return Hermite(p[1], (p[2] - p[0]) / 2.0f, p[2], (p[3] - p[1]) / 2.0f, t);
}

float AngleDiff(float y0, float y1) {
    float difference = y1 - y0;
    // The order settles the half turn: 180 first becomes -180 and is then turned back, so both
    // give 180. One correction is enough only for headings within one turn; 350 to 10 gives -340
    // and then 20.
    if (difference >= 180) difference -= 360;
    if (difference <= -180) difference += 360;
    return difference;
}

float Angle(Vec2 first, Vec2 second) {
    const float lengths = std::sqrt(glm::dot(first, first) * glm::dot(second, second));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, for which `acos` gives NaN.
    const float degrees = std::acos(Clamp(glm::dot(first, second) / lengths, -1, 1)) * Rad2Deg;
    return first.x * second.y - first.y * second.x < 0 ? -degrees : degrees;
}

Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
    return NearestWithin(lineStart, lineEnd, point, -Infinity, Infinity);
}

Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
    return NearestWithin(lineStart, lineEnd, point, 0, glm::distance(lineStart, lineEnd));
}

bool Approx(float val, float about, float range) {
    return std::abs(val - about) < range;
}

bool Approx(Vec3 val, Vec3 about, float range) {
    // Compares squares to spare the root, so the sign of `range` is lost here. As above, the
    // comparison is strict: a range of 0 does not match even equal values.
    return glm::dot(val - about, val - about) < range * range;
}

int GetConvertedSpeed(float speed) {
    return RoundToInt(speed * 2.65f);
}

float GetConvertedDistance(float distance) {
    return distance / 3;
}

std::string ColorToHexString(Color color) {
    return ConversionUtils::ColorToHexString(color);
}

int RandomSign() {
    // Uses the cosmetic generator and so takes no draw from a SeededRandom.
    return CosmeticRandom::Value() < 0.5f ? 1 : -1;
}

int BetterRandom(SeededRandom& random, int sides) {
    // Checked before the division and before any draw, so a refused call leaves the generator
    // where it was.
    if (sides < 1) throw std::invalid_argument("BetterRandom needs at least one side");
    const int highestFair = sides * (std::numeric_limits<int>::max() / sides);
    int draw = random.Next();
    while (draw > highestFair) draw = random.Next();
    return draw % sides;
}

std::vector<int> DistributeIntegerEven(int total, int parts) {
    // No parts still gives one share with the whole total, whereas a negative count gives an empty
    // list.
    if (parts == 0) return {total};
    std::vector<int> shares;
    if (parts < 0) return shares;
    // The remainder takes the sign of the total, so below zero no part gets the larger share and every part is the
    // quotient rounded down: -10 in 3 gives -4 each, which add up to less than the total.
    const int remainder = total % parts;
    const int quotient = total / parts;
    const int least = remainder < 0 ? quotient - 1 : quotient;
    // 10 in 3 has quotient 3 and remainder 1, which gives 4, 3, 3.
    for (int i = 0; i < parts; ++i) shares.push_back(i < remainder ? quotient + 1 : least);
    return shares;
}

std::vector<int> DistributeIntegerRandom(SeededRandom& random, int total, int parts) {
    constexpr int rounds = 10;
    std::vector<int> shares = DistributeIntegerEven(total, parts);
    // Only a negative `parts` leads here; going on would divide by zero.
    if (shares.empty()) return shares;
    const int count = static_cast<int>(shares.size());
    // 1000 in 4 starts at 250 each and moves 25 per round. Ten rounds can take at most `total /
    // count` from one share, so none falls below zero when the total is not negative. With less
    // than ten per part the delta is 0, yet all twenty draws are still made.
    const int delta = total / count / rounds;
    for (int round = 0; round < rounds; ++round) {
        shares[static_cast<size_t>(random.Next(count))] -= delta;
        shares[static_cast<size_t>(random.Next(count))] += delta;
    }
    std::sort(shares.begin(), shares.end());
    return shares;
}

std::vector<int> DistributeIntegerRandomShitty(SeededRandom& random, int total, int parts) {
    std::vector<int> shares;
    int rest = total;
    // Subtracts the very share just stored, so the shares always add up to the total. Of 100 in 3,
    // draws of 40 and 25 leave 35 for the last part, which needs no draw.
    for (int part = 1; part < parts; ++part) rest -= shares.emplace_back(random.Next(rest));
    shares.push_back(rest);
    std::sort(shares.begin(), shares.end());
    return shares;
}

}  // namespace vx::MathUtils
