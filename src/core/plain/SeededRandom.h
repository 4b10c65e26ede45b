/// The generator behind every draw that client and server must agree on: Knuth's subtractive generator.
/// Its sequence for a seed is part of the protocol, so neither the arithmetic nor a caller's order of draws may change.
#pragma once

#include <array>
#include <cstdint>

namespace vx {

class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    /// The next raw value, from 0 up to but excluding the largest 32-bit integer.
    std::int32_t Next();
    /// From 0 up to but excluding `max`. A negative `max` throws std::invalid_argument.
    std::int32_t Next(std::int32_t max);
    /// From `min` up to but excluding `max`. Equal bounds give `min` and still use up a draw; crossed ones throw
    /// std::invalid_argument.
    std::int32_t Next(std::int32_t min, std::int32_t max);
    /// From 0 up to but excluding 1.
    double NextDouble() { return Sample(); }

    /// Equal generators give the same draws from here on.
    bool operator==(const SeededRandom&) const = default;

private:
    static constexpr int StateSize = 55;

    double Sample();

    std::array<std::int32_t, StateSize + 1> state{};  // Counted from 1.
    std::size_t index = 0;
    std::size_t laggedIndex = 21;
};

}  // namespace vx
