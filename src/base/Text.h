/// Operations on UTF-8 text, and numbers to and from text. Nothing here looks at the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx::text {

bool IsValidUtf8(std::string_view text);
/// Puts U+FFFD in place of each malformed sequence, as do all conversions here.
std::string RepairUtf8(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u16string ToUtf16(std::string_view text);
size_t CodePointCount(std::string_view text);
/// The length in UTF-16 units, in which the game's length limits are counted.
size_t Utf16Length(std::string_view text);
/// The longest beginning of at most so many UTF-16 units; never half a character.
std::string TruncateUtf16(std::string_view text, size_t units);

bool IsWhiteSpace(char32_t codePoint);
/// Without Unicode white space at either end. The result points into the argument.
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Fills "{0}", "{1}"… of a pattern that is only known at run time, such as a translated text. Other braces stay.
std::string Fill(std::string_view pattern, const std::vector<std::string>& values);

/// A decimal number with an optional sign and white space around it; none for other text or a number out of range.
/// T is a 32- or 64-bit integer, float or double; the last two take a point and an exponent, but must be finite.
template <class T>
std::optional<T> Parse(std::string_view text);

/// At most seven significant digits and no trailing zeros: "12.5", "999", "1.234568E+07".
std::string General(float value);
/// Exactly so many decimals, with halves rounded away from zero (printf rounds them to even).
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);

/// Encodes a form value: letters, digits and -_.!*() stay, a space becomes "+", other bytes become "%XX".
std::string UrlEncode(std::string_view text);
/// None for a broken escape.
std::optional<std::string> UrlDecode(std::string_view text);

}  // namespace vx::text
