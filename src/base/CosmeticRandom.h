/// Chance that nobody has to reproduce: effects, pool picks, music order. Main thread only.
/// Anything that the server or a replay must repeat draws from a `SeededRandom` instead.
#pragma once

#include <cstdint>

namespace vx::CosmeticRandom {

/// Makes the draws that follow repeatable. Unseeded, every run differs.
void Seed(std::uint64_t seed);
/// From 0 to 1, both included.
float Value();
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From `min` up to but excluding `max`; `min` when that leaves nothing.
int Range(int min, int max);

}  // namespace vx::CosmeticRandom
