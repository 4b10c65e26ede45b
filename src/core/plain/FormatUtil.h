/// Amounts and distances as the screens show them.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace vx::FormatUtil {

/// "1,234,567"; shortened, "12.3K" from ten thousand and "1.2M" from a million. A fraction shows only below 1000.
/// Negative numbers are neither grouped nor shortened.
std::string FormatNumber(float number, bool shorten);
/// Goes through a float, so amounts above 16,777,216 show rounded.
std::string FormatNumber(std::integral auto number, bool shorten) {
    return FormatNumber(static_cast<float>(number), shorten);
}
/// A comma before each of the last two groups of three digits; the millions stay in one group.
std::string GroupDigits(std::uint64_t number);
/// One decimal, or none for a whole number.
std::string FormatFloat(float value);
/// At least three digits.
std::string IntAddLeadingZero(int value);
/// Kilometres with two truncated decimals after a comma: "12,34".
std::string FormatDistance(int metres);

}  // namespace vx::FormatUtil
