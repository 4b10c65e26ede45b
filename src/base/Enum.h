/// Enumerations that keep their names, because names are data here: file names, JSON values, log texts.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares `enum class Name : int32_t` at namespace scope: `VX_ENUM(ChestType, None = 0, Bronze, Silver);`. A value is
/// a decimal literal or left out. The enumeration is open: any 32-bit value may be cast to it.
#define VX_ENUM(Name, ...)                                                             \
    enum class Name : int32_t { __VA_ARGS__ };                                         \
    [[maybe_unused]] inline const ::vx::EnumTable& EnumTableOf(Name) {                 \
        [[clang::no_destroy]] static const ::vx::EnumTable table(#Name, #__VA_ARGS__); \
        return table;                                                                  \
    }                                                                                  \
    static_assert(true)

namespace vx {

/// The names and values of one enumeration, in the order of their declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view Name;
        int32_t Value;
    };

    EnumTable(std::string_view enumName, std::string_view declaration);

    /// The first name of the value, or empty when it has none.
    std::string_view NameOf(int32_t value) const;
    std::optional<int32_t> ValueOf(std::string_view name) const;
    /// The value's name, or its number when it has none.
    std::string ToString(int32_t value) const;

    std::string_view TypeName;
    std::vector<Entry> Entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <class E>
    requires std::is_enum_v<E>
constexpr int32_t ToInt(E value) {
    return static_cast<int32_t>(value);
}

/// The value's name, or its number when it has none. `fmt` prints the same.
template <NamedEnum E>
std::string ToString(E value) {
    return EnumTableOf(value).ToString(ToInt(value));
}

template <NamedEnum E>
bool IsNamed(E value) {
    return !EnumTableOf(value).NameOf(ToInt(value)).empty();
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries) values.push_back(static_cast<E>(entry.Value));
    return values;
}

template <NamedEnum E>
std::ostream& operator<<(std::ostream& out, E value) {
    return out << ToString(value);
}

}  // namespace vx

template <vx::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(vx::ToString(value), context);
    }
};
