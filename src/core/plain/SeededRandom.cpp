/*
 * Fills a table of 55 numbers from the seed, then makes each draw by subtracting one entry from
 * another and storing the result back. Whole and fractional draws all come down to the raw Next(),
 * so each of them moves both indices and changes what follows.
 */
#include "core/plain/SeededRandom.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace vx {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedBase = 161803398;

/// Seeds above SeedBase make differences leave 32 bits, and the sequence depends on their wrapping round.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lift(std::int32_t value) {
    return value < 0 ? value + Modulus : value;
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The smallest integer has no positive counterpart for std::abs, so Modulus stands in. Seeds 5
    // and -5 give the same sequence.
    std::int32_t previous = SeedBase - (seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed));
    std::int32_t current = 1;
    state[StateSize] = previous;
    for (std::size_t n = 1; n < StateSize; ++n) {
        // 21 and 55 share no factor, so the places 21, 42, 8 and so on reach each of 1 to 54 once.
        const std::size_t place = 21 * n % StateSize;
        state[place] = current;
        current = Lift(Subtract(previous, current));
        previous = state[place];
    }
    // From n = 25 on, the partner is an entry this round has already changed, so the order
    // matters.
    for (int round = 0; round < 4; ++round)
        for (std::size_t n = 1; n <= StateSize; ++n)
            state[n] = Lift(Subtract(state[n], state[1 + (n + 30) % StateSize]));
}

std::int32_t SeededRandom::Next() {
    index = index % StateSize + 1;
    laggedIndex = laggedIndex % StateSize + 1;
    const std::int32_t difference = Subtract(state[index], state[laggedIndex]);
    // Modulus itself is lowered by one, which keeps Sample() below 1.
    return state[index] = difference == Modulus ? Modulus - 1 : Lift(difference);
}

std::int32_t SeededRandom::Next(std::int32_t max) {
    return Next(0, max);
}

std::int32_t SeededRandom::Next(std::int32_t min, std::int32_t max) {
    if (max < min) throw std::invalid_argument("SeededRandom: max is below min");
    const std::int64_t range = std::int64_t{max} - min;

    double fraction = 0;
    if (range <= Modulus) {
        fraction = Sample();
    } else {
        // One raw value has too few bits for this range, so a second one gives it a sign.
        const double magnitude = Next();
        const double value = Next() % 2 == 0 ? -magnitude : magnitude;
        // Moves the value from -(Modulus - 1)..Modulus - 1 up to 0..2 * Modulus - 2, so the
        // fraction stays below 1.
        fraction = (value + (Modulus - 1)) / (2.0 * Modulus - 1);
    }
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(fraction * static_cast<double>(range)));
}

double SeededRandom::Sample() {
    return Next() * (1.0 / Modulus);
}

}  // namespace vx
