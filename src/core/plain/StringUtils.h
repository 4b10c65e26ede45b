/// Colour tags, forgiving parsing, cash texts, roman numerals and ordinals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/plain/FormatUtil.h"

namespace vx::StringUtils {

enum class eColorCode { white, currency, description, value, highlight, disabled, vip };

/// Wraps the text in a colour tag. `colorCode` is three or six hexadecimal digits.
std::string Colorize(std::string_view s, std::string_view colorCode);
std::string Colorize(std::string_view s, eColorCode code);
std::string Colorize(float f, eColorCode code);
std::string ColorizeStringGoodNotGood(std::string_view s, bool good);
std::string ColorizeValueGoodNotGood(int value, bool good);
/// Without colour tags and square brackets.
std::string RemoveColorString(std::string_view s);

/// These log an error and give 0 for a text that is no such number.
std::int32_t Int_TryParse(std::string_view s);
std::int64_t Long_TryParse(std::string_view s);
float Float_TryParse(std::string_view s);

/// Empty outside 1 to 3999.
std::string FormatRomanNumber(int number);
/// "-1,234"; shortened, "12K" from ten thousand and "1.5M" from a million.
std::string FormatCash(std::int32_t cash, bool shorten);
/// The same with "k" and "m".
std::string FormatCash(std::int64_t cash, bool shorten);
/// "1st", "12th", "23rd".
std::string FormatOrdinal(int number);
using FormatUtil::FormatDistance;
using FormatUtil::FormatFloat;
using FormatUtil::IntAddLeadingZero;

/// The beginning of a new random UUID. A length outside 0 to 36 throws std::out_of_range.
std::string CreateRandomString(int length);

}  // namespace vx::StringUtils
