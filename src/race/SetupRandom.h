/// Draws from the generator that sets a race up: gear jitter, bot tuning and the start lane, in that order. It is
/// seeded with the race's seed and nothing cosmetic touches it, so the same record always gives the same race.
#pragma once

#include "core/plain/SeededRandom.h"

namespace vx {

inline float DrawBetween(SeededRandom& random, float min, float max) {
    return min + (max - min) * static_cast<float>(random.NextDouble());
}

}  // namespace vx
