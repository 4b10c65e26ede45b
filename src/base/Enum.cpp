/*
 * Parses the text of an enumeration's declaration into a table of names and values, then searches
 * that table in both directions. The parser follows the compiler's own counting, so the table
 * agrees with the real enumerators. Names are views into the declaration's text, which must
 * therefore outlive the table.
 */
#include "base/Enum.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace vx {
namespace {

std::string_view WithoutSpaces(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

EnumTable::EnumTable(std::string_view enumName, std::string_view declaration) : TypeName(enumName) {
    int64_t next = 0;
    while (!WithoutSpaces(declaration).empty()) {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        // The last item has no comma after it, so the length is capped at what remains.
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));
        const size_t equals = item.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view number = WithoutSpaces(item.substr(equals + 1));
            if (std::from_chars(number.begin(), number.end(), next).ptr != number.end())
                throw std::logic_error(fmt::format("{}: \"{}\" needs a decimal literal", enumName, item));
        }
        // An item without a number takes the one after its predecessor's: "None = 0, Bronze,
        // Silver" gives 0, 1, 2.
        Entries.push_back({WithoutSpaces(item.substr(0, equals)), static_cast<int32_t>(next++)});
    }
}

std::string_view EnumTable::NameOf(int32_t value) const {
    // Where two names share a value, the one declared first is found.
    const auto found = std::ranges::find(Entries, value, &Entry::Value);
    return found == Entries.end() ? std::string_view() : found->Name;
}

std::optional<int32_t> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(Entries, name, &Entry::Name);
    return found == Entries.end() ? std::nullopt : std::optional(found->Value);
}

std::string EnumTable::ToString(int32_t value) const {
    const std::string_view name = NameOf(value);
    return name.empty() ? std::to_string(value) : std::string(name);
}

}  // namespace vx
