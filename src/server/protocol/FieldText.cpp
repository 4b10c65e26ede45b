/*
 * Converts one text into a typed value or throws. The parsers return none for a text that they
 * can't read, and `ParseFieldText` alone turns that into a `FormatError`, so the message has one
 * form for every type.
 */
#include "server/protocol/FieldText.h"

#include <fmt/format.h>

#include <optional>

#include "base/Text.h"

namespace vx {
namespace {

std::optional<bool> ParseBool(std::string_view word) {
    if (text::EqualsIgnoreCase(word, "true")) return true;
    if (text::EqualsIgnoreCase(word, "false")) return false;
    return std::nullopt;
}

/// Besides the ISO forms, a date may stand as "12/18/2026", with or without a time after it.
std::optional<DateTime> ParseDate(std::string_view date) {
    // The length is checked first because positions 2 and 5 are read next. Month, day and year
    // then change places: "12/18/2026 08:30" becomes "2026-12-18 08:30", with everything from
    // position 10 on kept as it stands.
    if (date.size() < 10 || date[2] != '/' || date[5] != '/') return DateTime::Parse(date);
    return DateTime::Parse(
        fmt::format("{}-{}-{}{}", date.substr(6, 4), date.substr(0, 2), date.substr(3, 2), date.substr(10)));
}

}  // namespace

template <class T>
T ParseFieldText(std::string_view text, std::string_view name) {
    std::optional<T> value;
    if constexpr (std::is_same_v<T, bool>)
        value = ParseBool(text::Trim(text));
    else if constexpr (std::is_same_v<T, DateTime>)
        value = ParseDate(text::Trim(text));
    else
        value = text::Parse<T>(text);
    if (!value) throw FormatError(fmt::format("\"{}\" does not hold a value of its type", name));
    return *value;
}

// The template's body is visible only in this source file, so other files can read just the types
// instantiated here; a further type needs its own line.
template bool ParseFieldText(std::string_view, std::string_view);
template int32_t ParseFieldText(std::string_view, std::string_view);
template uint32_t ParseFieldText(std::string_view, std::string_view);
template int64_t ParseFieldText(std::string_view, std::string_view);
template float ParseFieldText(std::string_view, std::string_view);
template DateTime ParseFieldText(std::string_view, std::string_view);

}  // namespace vx
