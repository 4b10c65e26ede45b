/// Vectors, rotations, colours, rectangles and the small numeric helpers that go with them.
/// Space is left-handed: +x right, +y up, +z ahead. Angles are in degrees.
#pragma once

#ifndef GLM_FORCE_CTOR_INIT
#define GLM_FORCE_CTOR_INIT  // Vectors start as zero, rotations and matrices as the identity.
#endif

#include <algorithm>
#include <bit>
#include <boost/describe/class.hpp>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Constructed as (w, x, y, z).
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// Unlike `std::clamp`, defined when the bounds are crossed: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Every `Lerp` and `Slerp` clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
template <glm::length_t N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float t) {
    return from + (to - from) * Clamp01(t);
}
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// Where `value` lies between the ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from != to ? Clamp01((value - from) / (to - from)) : 0;
}
/// Goes from `from` to `to` as `t` goes from 0 to 1, easing at both ends.
float SmoothStep(float from, float to, float t);

float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);

/// Halves go to the even neighbour. What no `int` can hold gives the nearest that it can, and NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// A critically damped spring that never overshoots. `velocity` is its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);

/// Smooth gradient noise in 0..1 that is 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// The identity for a quaternion of no length.
Quat Normalized(Quat rotation);
/// The unsigned angle between two directions; 0 when either has no length.
float Angle(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);

/// Turns about z, then x, then y.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points +z along `forward`; the identity when that has no length.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
/// Both go the short way round.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Turns the direction at an even rate while the length goes in a straight line.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Scales, then turns, then moves.
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);
/// Whether two vectors or rotations are the same to the bit, which `==` is not for zeros of either sign.
template <class T>
bool SameBits(const T& a, const T& b) {
    for (int i = 0; i < T::length(); ++i)
        if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) return false;
    return true;
}
/// What a matrix is to a product. The identity leaves the other factor as it is, to the bit, if that one is plain:
/// finite, and without a negative zero, which the positive zeros that the identity multiplies in would turn positive.
enum class MatrixKind : uint8_t { Identity, Plain, Other };
MatrixKind KindOf(const Mat4& matrix);
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

/// Channels are nominally 0..1, and alpha is not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// `Color::Rgb(0xFF8800)`.
    static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
        auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    /// RRGGBB, or RRGGBBAA, in capitals and with no '#'.
    std::string ToHex(bool withAlpha = false) const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;

    static const Color White, Black, Clear;
};
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// A colour in bytes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    static Color32 From(Color color) {
        auto byte = [](float v) { return static_cast<uint8_t>(v > 0 ? std::min(v, 1.0f) * 255 + 0.5f : 0); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};
BOOST_DESCRIBE_STRUCT(Color32, (), (r, g, b, a))

/// A rectangle given by its least corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        Vec2 min = glm::max(Min(), other.Min());
        return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    bool operator==(const Rect&) const = default;
};
BOOST_DESCRIBE_STRUCT(Rect, (), (x, y, width, height))

/// A box along the axes. It starts empty, and grows by `Encapsulate`.
struct Bounds {
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    static Bounds FromCenterSize(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) { *this = {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    bool Intersects(const Bounds& o) const {
        return Min.x <= o.Max.x && Max.x >= o.Min.x && Min.y <= o.Max.y && Max.y >= o.Min.y && Min.z <= o.Max.z &&
               Max.z >= o.Min.z;
    }
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    /// The least box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}  // namespace vx
