/// The computer-made players who fill the leagues, the boards and the clans. Their habits follow from their ids.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vx::backend::Rivals {

/// The ids run on from here without a gap, from the weakest rival to the strongest.
inline constexpr int64_t FirstId = 10'001;
inline constexpr int Count = 300;

constexpr bool Contains(int64_t userId) {
    return userId >= FirstId && userId < FirstId + Count;
}

/// From 0 for the weakest to 1 for the strongest.
constexpr double StrengthOf(int64_t userId) {
    return static_cast<double>(userId - FirstId) / (Count - 1);
}

constexpr bool BuysBattlePass(int64_t userId) {
    return userId % 6 == 0;
}

/// A number from 0 up to 1 that looks random but is fixed by the inputs.
constexpr double Luck(std::initializer_list<int64_t> inputs) {
    uint64_t mixed = 0;
    for (const int64_t input : inputs) {
        mixed = (mixed + static_cast<uint64_t>(input) + 1) * 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 29)) * 0xBF58476D1CE4E5B9;
        mixed ^= mixed >> 32;
    }
    return static_cast<double>(mixed >> 11) * 0x1p-53;
}

}  // namespace vx::backend::Rivals
