/// Repeatable chance for scenery: the same arguments give the same value on every machine.
#pragma once

#include <string_view>
#include "tools/bake/mesh/Curves.h"

namespace vx::bake {

/// From 0 up to but excluding 1.
inline float Hash(int a, int b = 0) {
    uint32_t bits = static_cast<uint32_t>(a) * 0x9E3779B1u ^ (static_cast<uint32_t>(b) + 0x7F4A7C15u) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
}

inline int SeedOf(float share) {
    return static_cast<int>(share * (1 << 24));
}

int SeedOf(std::string_view name);

/// Smooth noise in 0..1 with one feature to a unit, which repeats after `period` units.
float Noise(Vec2 at, glm::ivec2 period = glm::ivec2(1 << 16));
/// Several octaves of it.
float Fractal(Vec2 at, int octaves, glm::ivec2 period = glm::ivec2(1 << 16));

/// A stream of draws.
class Dice {
public:
    explicit Dice(int seed) : seed(seed) {}

    float Between(float least, float most) { return mix(least, most, Hash(seed, ++draws)); }
    float Within(Vec2 range) { return Between(range.x, range.y); }
    bool Chance(float share) { return Between(0, 1) < share; }
    int Below(size_t count) { return static_cast<int>(Between(0, static_cast<float>(count))); }
    int Seed() { return SeedOf(Between(0, 1)); }

private:
    int seed;
    int draws = 0;
};

}  // namespace vx::bake
