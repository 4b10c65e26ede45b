/// The few scalar curves and colour helpers from which generated shapes and pictures are made.
#pragma once

#include "base/Math.h"

#include <glm/glm.hpp>
#include <vector>

namespace vx::bake {

using glm::mix;

inline constexpr float FullTurn = 2 * Pi;

inline float Square(float x) {
    return x * x;
}

/// Eases from 0 at `from` to 1 at `to`; `from` may be the greater.
inline float Ramp(float from, float to, float x) {
    const float t = Clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// A bell of height 1 round 0.
inline float Bell(float x, float spread) {
    return std::exp(-Square(x / spread));
}

/// The greater of two values, with the corner between them rounded over about `blend`.
inline float SmoothMax(float a, float b, float blend) {
    return (a + b + std::sqrt(Square(a - b) + Square(blend))) / 2;
}

inline float SmoothMin(float a, float b, float blend) {
    return -SmoothMax(-a, -b, blend);
}

inline Vec2 Bezier(Vec2 from, Vec2 control, Vec2 to, float t) {
    return mix(mix(from, control, t), mix(control, to, t), t);
}

/// `steps` + 1 evenly spaced values, both ends included.
inline std::vector<float> Spaced(float from, float to, int steps) {
    std::vector<float> values;
    for (int i = 0; i <= steps; ++i) values.push_back(mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    return values;
}

/// 0xRRGGBB as it shows on screen.
inline Vec3 DisplayColor(uint32_t rgb) {
    return Vec3(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255) / 255.f;
}

/// The shaders take a gamma of 2, which costs them one multiplication and one square root.
inline Vec3 ToLinear(Vec3 display) {
    return display * display;
}

}  // namespace vx::bake
