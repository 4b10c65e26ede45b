/*
 * Writes a number times a multiplier in base 27, with digits taken from a shuffled alphabet. The
 * first character of a code stands for the seed of the shuffle, so Decode can rebuild the same
 * digits and divide the product back. Both directions therefore need the same alphabet and
 * multiplier settings.
 */
#include "data/shared/ReferrerCrypto.h"

#include <limits>

#include "base/Settings.h"
#include "base/Text.h"
#include "core/plain/ListUtils.h"
#include "data/shared/Lookup.h"

namespace vx {

namespace {

constexpr int Base = 27;
constexpr size_t ShortestCode = 4;
constexpr size_t LongestCode = 11;

std::string Alphabet() {
    std::string alphabet = Settings::Get("ReferrerAlphabet");
    if (alphabet.size() != Base) throw std::runtime_error("The setting \"ReferrerAlphabet\" needs 27 characters");
    return alphabet;
}

int64_t Multiplier() {
    return Settings::GetInt("ReferrerMultiplier");
}

std::string ShuffledDigits(int32_t seed) {
    std::string digits = Alphabet();
    SeededRandom rand(seed);
    ListUtils::Shuffle(digits, rand);
    return digits;
}

}  // namespace

std::string ReferrerCrypto::Encode(int64_t number) {
    // Dividing the limit tests for overflow before the product is formed.
    if (number < 0 || Multiplier() <= 0 || number > std::numeric_limits<int64_t>::max() / Multiplier()) return {};
    const int32_t seed = SeededRandom(Wrap32(number)).Next(0, Base);
    const std::string digits = ShuffledDigits(seed);
    std::string code(1, Alphabet()[static_cast<size_t>(seed)]);
    // The lowest digit goes first: a product of 100 is 3 * 27 + 19, so digits[19] is appended and
    // then digits[3]. Decode walks from the end for that reason.
    for (int64_t rest = number * Multiplier(); rest != 0; rest /= Base)
        code += digits[static_cast<size_t>(rest % Base)];
    return text::ToUpper(code);
}

int64_t ReferrerCrypto::Decode(std::string_view code) {
    const std::string plain = text::ToUpper(text::Replace(text::Trim(code), " ", ""));
    if (plain.size() < ShortestCode || plain.size() > LongestCode || Multiplier() <= 0) return 0;

    const size_t seed = Alphabet().find(plain.front());
    const std::string digits = ShuffledDigits(seed == std::string::npos ? -1 : static_cast<int32_t>(seed));
    int64_t sum = 0;
    for (size_t place = plain.size() - 1; place > 0; --place) {
        const size_t digit = digits.find(plain[place]);
        if (digit == std::string::npos) return 0;
        // At most ten digits follow the seed character, so the sum stays below 27^10, about
        // 2.06e14, and cannot overflow.
        sum = sum * Base + static_cast<int64_t>(digit);
    }
    return sum / Multiplier();
}

}  // namespace vx
