/*
 * Interpolates, damps, wraps and rounds numbers, vectors, angles and rotations, and adds noise,
 * matrix, colour and box helpers. Angles are degrees for the caller and radians inside glm. A
 * vector below a tiny length counts as having no direction: `Normalized` turns it into zero, and
 * the rotation builders normalise first so that such input takes a defined way. Nothing is
 * remembered between calls; the velocity of `SmoothDamp` belongs to the caller, who passes the
 * same variable at every step.
 */
#include "base/Math.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

namespace vx {
namespace {

constexpr float shortestVector = 1e-5f;

int ToInt(float whole) {
    if (std::isnan(whole)) return 0;
    // Clamps as double because a float cannot hold the largest int: it would round up to
    // 2147483648, and casting that back is undefined. So 3e9 gives 2147483647.
    return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class V>
V MoveVectorTowards(V current, V target, float maxDistance) {
    float distance = glm::distance(current, target);
    // The test for 0 matters when `maxDistance` is negative, where the second test fails and the
    // division below would be 0 by 0.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).

    V offset = current - target;
    // Limits the speed by pretending that the target is nearer, at most `maxSpeed * smoothTime`
    // away.
    if (float length = glm::length(offset), limit = maxSpeed * smoothTime; length > limit) offset *= limit / length;
    V pull = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    V next = current - offset + (offset + pull) * decay;

    // The step went past the real target, so it stops there; a velocity left over would carry the
    // next step away again.
    if (glm::dot(target - current, next - target) > 0) {
        velocity = V(0);
        return target;
    }
    return next;
}

/// The slope at a lattice corner, applied to the offset from that corner.
float CornerSlope(uint32_t cornerX, uint32_t cornerY, float dx, float dy) {
    // Unsigned arithmetic wraps by definition, so every corner has a hash. Two of its bits choose
    // the signs, which makes each slope one of the four diagonals.
    uint32_t hash = cornerX * 0x9E3779B1u ^ (cornerY + 0x7F4A7C15u) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash ^= hash >> 13;
    return ((hash & 0x100) != 0 ? dx : -dx) + ((hash & 0x200) != 0 ? dy : -dy);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Expects a unit vector. Crossing with an axis almost parallel to it would leave next to
    // nothing to normalise, hence the choice by `x`.
    return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? Axis::Right : Axis::Up));
}

float ToFullTurn(double radians) {
    auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    constexpr float roundingNoise = 1e-4f;
    // Turns -90 into 270, but leaves a tiny negative such as -0.00001 to become 0 below, not
    // almost 360.
    if (degrees < -roundingNoise) return degrees + 360;
    return std::max(0.0f, degrees);
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // `t` is the fraction of the way, not a position between the edges: from 0 to 10, 0.25 gives
    // 0.15625 of the way, or 1.5625.
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return MoveVectorTowards(current, target, maxDistance);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return MoveVectorTowards(current, target, maxDistance);
}

float Repeat(float value, float length) {
    // The floor makes negatives wrap upwards: -30 in a length of 360 gives 330. The clamp catches
    // rounding, through which a tiny negative may come out as `length` itself.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // With a length of 5, 7 is 2 past the middle of the doubled range and gives 3.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // The shorter way round: 350 to 10 gives 20, and 10 to 350 wraps to 340 and gives -20. Exactly
    // half a turn stays +180.
    float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The sum is not wrapped: halfway from 350 to 10 is 360, not 0.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The tolerance is relative only, so nothing but 0 itself is close to 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float PerlinNoise(float x, float y) {
    // Negative cells wrap to large unsigned numbers and join up again: cell -1 has corner 0 as its
    // right neighbour.
    auto cellX = static_cast<uint32_t>(FloorToInt(x)), cellY = static_cast<uint32_t>(FloorToInt(y));
    float dx = x - std::floor(x), dy = y - std::floor(y);
    // Flat at 0 and 1, so no crease shows where cells meet.
    auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    auto row = [&](uint32_t cornerY, float offsetY) {
        return Lerp(CornerSlope(cellX, cornerY, dx, offsetY), CornerSlope(cellX + 1, cornerY, dx - 1, offsetY),
                    fade(dx));
    };
    // On a lattice corner the offsets and weights are 0, so the result there is always 0.5.
    return Clamp01(0.5f + 0.5f * Lerp(row(cellY, dy), row(cellY + 1, dy - 1), fade(dy)));
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
    float length = glm::length(vector);
    return length > shortestVector ? vector / length : Vec3(0);
}

Quat Normalized(Quat rotation) {
    return glm::normalize(rotation);
}

float Angle(Vec3 from, Vec3 to) {
    // Both values scale with the two lengths, so the vectors need not be unit length. Unlike an
    // arc cosine, this stays exact near 0 and 180 degrees.
    float sine = glm::length(glm::cross(from, to)), cosine = glm::dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * Rad2Deg;
}

float Angle(Quat from, Quat to) {
    Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute value picks the smaller
    // turn, so the result is at most 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Rad2Deg;
}

Quat Euler(float x, float y, float z) {
    // The rightmost factor acts first: z, then x, then y. `EulerAngles` relies on this order.
    return glm::angleAxis(y * Deg2Rad, Vec3(0, 1, 0)) * glm::angleAxis(x * Deg2Rad, Vec3(1, 0, 0)) *
           glm::angleAxis(z * Deg2Rad, Vec3(0, 0, 1));
}

Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
    glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The cosine is taken as positive, so pitch lies within 90 degrees of level and other angles
    // may come back than went in: `Euler(100, 0, 0)` reads as 80, 180, 180, the same rotation.
    double sinPitch = -m[2][1], cosPitch = std::hypot(m[2][0], m[2][2]);
    float pitch = ToFullTurn(std::atan2(sinPitch, cosPitch));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (cosPitch < 1e-5) return {pitch, ToFullTurn(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ToFullTurn(std::atan2(m[2][0], m[2][2])), ToFullTurn(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * Deg2Rad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`, so it says nothing about the roll.
    if (right == Vec3(0)) return FromToRotation(Axis::Forward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    // For opposite directions the sum below nearly vanishes and has no axis, so any perpendicular
    // serves for the half turn.
    if (glm::dot(from, to) < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Adding 1 to the cosine halves the angle: at 90 degrees the scalar part is 1 beside an axis
    // of length 1, which normalises to 0.707, the cosine of 45.
    return glm::normalize(Quat(1 + glm::dot(from, to), glm::cross(from, to)));
}

Quat Inverse(Quat rotation) {
    // Holds for unit rotations only.
    return glm::conjugate(rotation);
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Flips `to` when the two point apart, so that the blend takes the shorter way.
    return glm::normalize(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    float fromLength = glm::length(from), toLength = glm::length(to);
    if (fromLength <= shortestVector || toLength <= shortestVector) return Lerp(from, to, t);
    // Direction and length are blended apart: lengths 2 and 4 give 3 halfway, where a straight
    // blend would cut the corner.
    return Slerp(Quat(), FromToRotation(from, to), t) * (from / fromLength) * Lerp(fromLength, toLength, t);
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

MatrixKind KindOf(const Mat4& matrix) {
    // Works on bits because as floats -0 equals 0 and NaN equals nothing. An exponent of all ones
    // marks infinity or NaN.
    constexpr uint32_t One = std::bit_cast<uint32_t>(1.0f), NegativeZero = 0x80000000u, Exponent = 0x7F800000u;
    constexpr std::array<uint32_t, 16> Identity{One, 0, 0, 0, 0, One, 0, 0, 0, 0, One, 0, 0, 0, 0, One};
    std::array<uint32_t, 16> bits;
    static_assert(sizeof(bits) == sizeof(matrix));
    std::memcpy(bits.data(), &matrix, sizeof(bits));
    // Without branches, as it is asked of every matrix that a race works out.
    uint32_t differs = 0, odd = 0;
    for (size_t i = 0; i < bits.size(); ++i) {
        differs |= bits[i] ^ Identity[i];
        odd |= static_cast<uint32_t>(bits[i] == NegativeZero) | static_cast<uint32_t>((bits[i] & Exponent) == Exponent);
    }
    return differs == 0 ? MatrixKind::Identity : odd == 0 ? MatrixKind::Plain : MatrixKind::Other;
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    size_t length = text.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;
    size_t digits = length <= 4 ? 1 : 2;
    Vec4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        const char* end = text.data() + digits;
        if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
        // A single digit stands for itself doubled: F is 15 * 17 = 255 and 8 is 136, as in 88.
        // Without alpha digits the fourth channel keeps its 1.
        channels[channel] = static_cast<float>(digits == 1 ? value * 17 : value) / 255;
    }
    return FromVec4(channels);
}

std::string Color::ToHex(bool withAlpha) const {
    Color32 bytes = Color32::From(*this);
    std::string text = fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
    return withAlpha ? text : text.substr(0, 6);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return *this;
    Vec3 half = Extents(), center = MultiplyPoint(matrix, Center());
    // The absolute axes give the farthest reach of any corner without visiting all eight. Half
    // sizes 2, 1, 3 after a quarter turn about z reach 1, 2, 3.
    Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace vx
