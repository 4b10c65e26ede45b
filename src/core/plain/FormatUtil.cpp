/*
 * Turns amounts and distances into display text, choosing suffix, grouping and decimals by the
 * size of the value.
 */
#include "core/plain/FormatUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Text.h"

namespace vx::FormatUtil {

std::string FormatNumber(float number, bool shorten) {
    if (shorten && number >= 1e6f) return FormatFloat(number / 1e6f) + "M";
    const bool inThousands = shorten && number >= 1e4f;
    // Shortened, 12345 becomes 12.345 here and ends as "12.3K". A divided number stays below 1000,
    // so the grouping below sees only undivided ones.
    if (inThousands) number /= 1000;

    std::string digits;
    // The cap keeps the cast within 64 bits, since converting a larger float is undefined.
    if (number >= 1000)
        digits = GroupDigits(static_cast<std::uint64_t>(std::min(number, 1e19f)));
    else if (number == std::trunc(number))
        digits = text::General(number);
    else
        digits = text::Fixed(number, inThousands ? 1 : 2);
    return inThousands ? digits + "K" : digits;
}

std::string GroupDigits(std::uint64_t number) {
    if (number >= 1'000'000)
        return fmt::format("{},{:03},{:03}", number / 1'000'000, number / 1000 % 1000, number % 1000);
    if (number >= 1000) return fmt::format("{},{:03}", number / 1000, number % 1000);
    return std::to_string(number);
}

std::string FormatFloat(float value) {
    return text::Fixed(value, value == std::trunc(value) ? 0 : 1);
}

std::string IntAddLeadingZero(int value) {
    return fmt::format("{:03}", value);
}

std::string FormatDistance(int metres) {
    // Widened first, because the lowest int has no positive counterpart.
    const std::int64_t length = std::abs(std::int64_t{metres});
    // The sign starts at -10, as -9 metres truncates to "0,00".
    return fmt::format("{}{},{:02}", metres <= -10 ? "-" : "", length / 1000, length % 1000 / 10);
}

}  // namespace vx::FormatUtil
