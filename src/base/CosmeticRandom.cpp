/*
 * Draws every number from one generator, made and seeded at its first use.
 */
#include "base/CosmeticRandom.h"

#include <random>

namespace vx::CosmeticRandom {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

float Value() {
    // A float holds 24 bits exactly, and dividing by the largest value lets 1 itself come up.
    constexpr std::uint64_t largest = (1 << 24) - 1;
    return static_cast<float>(Engine()() & largest) / static_cast<float>(largest);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    // The distribution includes both of its ends.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Engine());
}

}  // namespace vx::CosmeticRandom
