/*
 * Adds and strips colour markup, reads numbers from text, and writes numbers as cash amounts,
 * roman numerals and ordinals. The Colorize overloads end in the one that takes the colour code as
 * text. The three parsers share OrLoggedZero, and both FormatCash overloads share CashText,
 * differing only in integer width and marks. Nothing is remembered between calls.
 */
#include "core/plain/StringUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "base/Crypto.h"
#include "base/Log.h"
#include "base/Text.h"

namespace vx::StringUtils {
namespace {

// Indexed by eColorCode, so the order here must follow the enum.
constexpr std::array colorCodes{"fff", "ac6", "112", "fc5", "B6B6B6", "D88", "DEEF33"};

/// Drops each "#" that has six or three hexadecimal digits after it, with those digits.
std::string RemoveColorValues(std::string_view s) {
    std::string kept;
    for (size_t i = 0; i < s.size(); ++i) {
        // Counts the hexadecimal digits right after the "#"; std::min turns "none found" into the
        // end of the text.
        const size_t digits =
            s[i] == '#' ? std::min(s.find_first_not_of("0123456789abcdefABCDEF", i + 1), s.size()) - i - 1 : 0;
        // Stops on the last dropped digit, as the loop's own step moves past it. "#12345" loses
        // "#123" and keeps "45".
        if (digits >= 3)
            i += digits >= 6 ? 6 : 3;
        else
            kept += s[i];
    }
    return kept;
}

/// Allows commas between the digits before the point.
std::optional<float> ParseGroupedFloat(std::string_view s) {
    // Commas after the point or exponent are left for text::Parse to judge: "1,234.5" is passed on
    // as "1234.5", but "1.2,3" unchanged.
    const size_t wholeEnd = std::min(s.find_first_of(".eE"), s.size());
    return text::Parse<float>(text::Replace(s.substr(0, wholeEnd), ",", "").append(s.substr(wholeEnd)));
}

template <class T>
T OrLoggedZero(std::optional<T> parsed, std::string_view error) {
    if (!parsed) Log::Error("{}", error);
    return parsed.value_or(T{});
}

std::string CashText(std::int64_t cash, bool shorten, const char* thousandMark, const char* millionMark) {
    const std::string sign = cash < 0 ? "-" : "";
    // Negated as unsigned, since the smallest 64-bit integer has no positive counterpart. The
    // limits below then work alike for both signs.
    const std::uint64_t magnitude = cash < 0 ? 0 - static_cast<std::uint64_t>(cash) : static_cast<std::uint64_t>(cash);
    if (shorten && magnitude >= 1'000'000)
        return sign + FormatFloat(static_cast<float>(magnitude) / 1e6f) + millionMark;
    // The division cuts off rather than rounds: 12,999 gives 12 and -999,999 gives -999 before the
    // mark. Below ten thousand, the digits are written in full even when shortening.
    if (shorten && magnitude >= 10'000) return sign + std::to_string(magnitude / 1000) + thousandMark;
    return sign + FormatUtil::GroupDigits(magnitude);
}

}  // namespace

std::string Colorize(std::string_view s, std::string_view colorCode) {
    return fmt::format("<color=#{}>{}</color>", colorCode, s);
}

std::string Colorize(std::string_view s, eColorCode code) {
    // A code past the end of the table throws std::out_of_range.
    return Colorize(s, colorCodes.at(static_cast<size_t>(code)));
}

std::string Colorize(float f, eColorCode code) {
    return Colorize(text::General(f), code);
}

std::string ColorizeStringGoodNotGood(std::string_view s, bool good) {
    return Colorize(s, good ? "fe2" : "e99");
}

std::string ColorizeValueGoodNotGood(int value, bool good) {
    return ColorizeStringGoodNotGood(FormatUtil::FormatNumber(value, false), good);
}

std::string RemoveColorString(std::string_view s) {
    // Must come first: it turns "<color=#fe2>" into "<color=>", which the loop then finds. A
    // matching "#" in ordinary text goes too.
    std::string plain = RemoveColorValues(s);
    for (const char* markup : {"<color=>", "</color>", "[", "]"}) plain = text::Replace(plain, markup, "");
    return plain;
}

std::int32_t Int_TryParse(std::string_view s) {
    return OrLoggedZero(text::Parse<std::int32_t>(s), fmt::format("ERROR Parsing data - {}", s));
}

std::int64_t Long_TryParse(std::string_view s) {
    return OrLoggedZero(text::Parse<std::int64_t>(s), "ERROR Parsing data");
}

float Float_TryParse(std::string_view s) {
    return OrLoggedZero(ParseGroupedFloat(s), "ERROR Parsing data");
}

std::string FormatRomanNumber(int number) {
    static constexpr std::pair<int, const char*> symbols[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string numeral;
    if (number >= 4000) return numeral;
    // Takes the largest value that still fits, and the subtractive pairs stand in the table as
    // symbols of their own: 1994 becomes M, CM, XC, IV. Zero and negative numbers never enter the
    // inner loop.
    for (const auto& [value, symbol] : symbols)
        for (; number >= value; number -= value) numeral += symbol;
    return numeral;
}

std::string FormatCash(std::int32_t cash, bool shorten) {
    return CashText(cash, shorten, "K", "M");
}

std::string FormatCash(std::int64_t cash, bool shorten) {
    return CashText(cash, shorten, "k", "m");
}

std::string FormatOrdinal(int number) {
    // A tens digit of 1 forces "th", so 112 gives "112th" while 23 gives "23rd". Negative numbers
    // have a negative remainder and also get "th".
    const int last = number / 10 % 10 == 1 ? 0 : number % 10;
    return std::to_string(number) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

std::string CreateRandomString(int length) {
    if (length < 0) throw std::out_of_range("length cannot be less than zero.");
    std::string id = ToHex(Crypto::RandomBytes(16));
    // Each position counts the dashes put in before it, so they must be inserted in rising order.
    for (const size_t dash : {8u, 13u, 18u, 23u}) id.insert(dash, "-");
    if (length > std::ssize(id)) throw std::out_of_range("length cannot be more than 36.");
    return id.substr(0, static_cast<size_t>(length));
}

}  // namespace vx::StringUtils
