/// Enumeration values from and to text. An enumeration whose members also go by descriptions declares
/// `std::string_view DescriptionOf(E)` beside itself, giving an empty text for a member that has none.
#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <stdexcept>

#include "base/Enum.h"
#include "base/Text.h"

namespace vx {

enum class TextComparison { Exact, IgnoreCase };

namespace EnumUtils {
namespace detail {

inline bool Matches(std::string_view name, std::string_view text, TextComparison comparison) {
    return !name.empty() && (comparison == TextComparison::Exact ? name == text : text::EqualsIgnoreCase(name, text));
}

template <NamedEnum E>
std::string_view Description([[maybe_unused]] E value) {
    if constexpr (requires { DescriptionOf(value); }) return DescriptionOf(value);
    return {};
}

/// The lowest value for whose name the test holds.
template <NamedEnum E>
std::optional<E> FindMember(auto test) {
    std::optional<E> found;
    for (const auto& [name, number] : EnumTableOf(E{}).Entries)
        if (const auto value = static_cast<E>(number); (!found || value < *found) && test(name, value)) found = value;
    return found;
}

template <NamedEnum E>
std::optional<E> TryParse(std::string_view text, TextComparison comparison) {
    const auto number = text::Parse<std::int32_t>(text);
    return FindMember<E>([&](std::string_view name, E value) {
        return number == ToInt(value) || Matches(name, text::Trim(text), comparison);
    });
}

template <NamedEnum E>
E OrThrow(std::optional<E> value, std::string_view operation, std::string_view text) {
    if (value) return *value;
    throw std::invalid_argument(fmt::format("EnumUtils.{}() - \"{}\" has no matching value in enum {}", operation, text,
                                            EnumTableOf(E{}).TypeName));
}

}  // namespace detail

/// By name or description. A text that has matched once is remembered, whatever the comparison. Main thread only.
template <NamedEnum E>
std::optional<E> TryGetEnum(std::string_view text, TextComparison comparison = TextComparison::Exact) {
    static std::map<std::string, E, std::less<>> enumCache;
    if (const auto cached = enumCache.find(text); cached != enumCache.end()) return cached->second;
    const auto found = detail::FindMember<E>([&](std::string_view name, E value) {
        return detail::Matches(name, text, comparison) || detail::Matches(detail::Description(value), text, comparison);
    });
    if (found) enumCache.emplace(text, *found);
    return found;
}

/// Throws std::invalid_argument where `TryGetEnum` finds nothing.
template <NamedEnum E>
E GetEnum(std::string_view text, TextComparison comparison = TextComparison::Exact) {
    return detail::OrThrow(TryGetEnum<E>(text, comparison), "GetEnum", text);
}

/// The description, or else the name.
template <NamedEnum E>
std::string GetString(E value) {
    const std::string_view description = detail::Description(value);
    return description.empty() ? ToString(value) : std::string(description);
}

template <NamedEnum E>
int Length() {
    return static_cast<int>(EnumTableOf(E{}).Entries.size());
}

/// A member by its name or its number; throws std::invalid_argument for any other text.
template <NamedEnum E>
E Parse(std::string_view text) {
    return detail::OrThrow(detail::TryParse<E>(text, TextComparison::Exact), "Parse", text);
}

template <NamedEnum E>
E SafeParse(std::string_view text, E defaultValue, bool ignoreCase = false) {
    return detail::TryParse<E>(text, ignoreCase ? TextComparison::IgnoreCase : TextComparison::Exact)
        .value_or(defaultValue);
}

template <class E>
std::optional<E> TryCast(const std::any& object) {
    const E* value = std::any_cast<E>(&object);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace EnumUtils
}  // namespace vx
