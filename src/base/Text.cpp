/*
 * Decodes UTF-8 one character at a time and builds conversion, case mapping, trimming and length
 * counting on that step. Encoding goes through one append function that replaces invalid code
 * points, so a round trip through both repairs malformed text. Numbers are parsed by from_chars
 * after trimming, and fixed decimals are rounded on a string of digits. Splitting, replacing and
 * filling work on bytes and leave the encoding alone.
 */
#include "base/Text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Bytes.h"

namespace vx::text {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstSupplementary = 0x10000;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Takes one character off the front. Of a malformed one it takes the bytes that could still have begun a character,
/// which is Unicode's rule for how many replacement characters there are.
char32_t TakeCodePoint(std::string_view& text) {
    // The text must not be empty; the callers test that before each call.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return Replacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // The mask keeps the payload of the lead: five bits for one following byte, four for two,
    // three for three. For C3 A9, 0xC3 gives 3, and 3 << 6 | 0x29 is U+00E9.
    char32_t codePoint = lead & (0x3Fu >> following);
    for (int i = 0; i < following; ++i) {
        const unsigned byte = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        // The offending byte stays in the text and is decoded next: E2 82 41 gives one replacement
        // and then "A". Text that ends too early reads as byte 0 and fails here too.
        if (byte < lowest || byte > highest) return Replacement;
        codePoint = codePoint << 6 | (byte & 0x3F);
        text.remove_prefix(1);
        lowest = 0x80;
        highest = 0xBF;
    }
    return codePoint;
}

// Maps one character to one character, so a case form that needs several is not produced.
std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    while (!text.empty())
        AppendCodePoint(mapped, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(TakeCodePoint(text)))));
    return mapped;
}

std::string NonFinite(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

/// Rounds the decimal digits that the type holds rather than its binary value, so that 1.15f gives "1.2".
std::string FixedFromDigits(double value, int significantDigits, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const size_t exponentAt = scientific.find('e');
    // How many digits stand before the cut: those of the whole part plus the decimals. For 1.15f
    // with one decimal the text is "1.150000e+00", so 0 + 1 + 1 keeps two, "11"; the next digit is
    // 5, which makes it "12" and then "1.2".
    const int keptCount = *Parse<int>(scientific.substr(exponentAt + 1)) + 1 + decimals;
    std::string digits = Replace(scientific.substr(0, exponentAt), ".", "");

    const auto kept = static_cast<size_t>(std::max(keptCount, 0));
    // A negative count means that the first digit lies beyond the place after the cut, as in 0.04
    // with no decimals, so nothing rounds up.
    const bool roundsUp = keptCount >= 0 && kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    // With nothing kept the digits are empty and count as 0, so 0.5 with no decimals gives "1". A
    // carry may add a digit: "99" becomes "100".
    if (roundsUp) digits = std::to_string(Parse<std::int64_t>(digits).value_or(0) + 1);

    const auto fractionSize = static_cast<size_t>(decimals);
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    // Leaves at least one digit before the point: 0.05 with two decimals has the digits "5",
    // padded to "005" and then "0.05".
    if (digits.size() <= fractionSize) digits.insert(0, fractionSize + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - fractionSize, ".");
    // A negative value that rounds to zero loses its sign, so "-0.0" does not appear.
    return value < 0 && !isZero ? "-" + digits : digits;
}

}  // namespace

// Repair changes only malformed sequences. A U+FFFD properly encoded in the text comes back as the
// same bytes and counts as valid.
bool IsValidUtf8(std::string_view text) {
    return RepairUtf8(text) == text;
}

std::string RepairUtf8(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    while (!text.empty()) AppendCodePoint(repaired, TakeCodePoint(text));
    return repaired;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendCodePoint(text, codePoint);
    return text;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) return text.push_back(static_cast<char>(codePoint));
    // Surrogates and values past U+10FFFF have no UTF-8 form.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint))) codePoint = Replacement;
    utf8proc_uint8_t bytes[4];
    const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
    text += AsText({bytes, static_cast<size_t>(size)});
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : ToCodePoints(text)) {
        if (codePoint < FirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D. The low ten bits
            // are the same with or without the subtraction, here 0x200, and give DE00.
            units += static_cast<char16_t>(0xD800 + ((codePoint - FirstSupplementary) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

size_t CodePointCount(std::string_view text) {
    return ToCodePoints(text).size();
}

size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

std::string TruncateUtf16(std::string_view text, size_t units) {
    std::string kept;
    for (const char32_t codePoint : ToCodePoints(text)) {
        const size_t size = codePoint < FirstSupplementary ? 1 : 2;
        // Stops at the first character that does not fit, even if a later, smaller one would, so
        // the result is always a beginning of the text.
        if (size > units) break;
        units -= size;
        AppendCodePoint(kept, codePoint);
    }
    return kept;
}

bool IsWhiteSpace(char32_t codePoint) {
    // These are control characters to Unicode, so the category test below would miss tabs and line
    // breaks.
    if ((codePoint >= '\t' && codePoint <= '\r') || codePoint == 0x85) return true;
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

std::string_view Trim(std::string_view text) {
    // The rest runs one character ahead, and the text follows only once that character proved to
    // be white space.
    for (std::string_view rest = text; !rest.empty() && IsWhiteSpace(TakeCodePoint(rest));) text = rest;
    while (!text.empty()) {
        size_t start = text.size() - 1;
        while (start > 0 && IsContinuation(text[start])) --start;
        std::string_view last = text.substr(start);
        // Bytes left over after the character are stray continuation bytes, which are not white
        // space, so trimming stops there.
        if (!IsWhiteSpace(TakeCodePoint(last)) || !last.empty()) break;
        text = text.substr(0, start);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty search text would match at the front forever, so it replaces nothing. Inserted text
    // is not searched again.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, utf8proc_tolower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToUpper(a) == ToUpper(b);
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
    std::string filled;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        const auto index =
            close == std::string_view::npos ? std::nullopt : Parse<std::uint32_t>(pattern.substr(i + 1, close - i - 1));
        // An index without a value leaves its braces: "{0} of {5}" with the single value "3" gives
        // "3 of {5}". Filled-in values are not scanned for braces.
        if (index && *index < values.size()) {
            filled += values[*index];
            i = close;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus. In "+-5" the plus stays, so that the text is refused
    // instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Text left over, as in "12px", is refused, and so are "inf" and "nan", which from_chars reads
    // as numbers.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The template's body is visible only here, so a type that other files parse needs its line in
// this list.
template std::optional<std::int32_t> Parse(std::string_view);
template std::optional<std::uint32_t> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<std::uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

std::string General(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Negative zero equals 0 as well and gives "0", not "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string Fixed(float value, int decimals) {
    return FixedFromDigits(value, 7, decimals);
}

std::string Fixed(double value, int decimals) {
    return FixedFromDigits(value, 15, decimals);
}

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view plainMarks = "-_.!*()";
    std::string encoded;
    // Works on bytes, so a character of two bytes becomes two escapes: U+00E9 gives "%C3%A9".
    for (const char c : text) {
        const bool isLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isLetterOrDigit || plainMarks.find(c) != std::string_view::npos)
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::optional<std::string> UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const auto byte = FromHex(text.substr(i + 1, 2));
        // A percent sign at the very end leaves no digits to read; the test for an empty result
        // covers that.
        if (!byte || byte->empty()) return std::nullopt;
        decoded += AsText(*byte);
        i += 2;
    }
    return decoded;
}

}  // namespace vx::text
