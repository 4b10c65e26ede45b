#include "player/rows/NameRules.h"

#include <algorithm>

#include "base/Text.h"

namespace vx::NameRules {
namespace {

/// A search for "[a-zA-Z][a-zA-Z0-9]*$": before its closing digits the name has a letter. What stands further ahead
/// does not matter.
bool EndsInWord(std::string_view name) {
    const size_t last = name.find_last_not_of("0123456789");
    if (last == std::string_view::npos) return false;
    const char letter = name[last];
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

}  // namespace

std::vector<ClanCreateError> Rule::ErrorsOf(std::string_view name) const {
    std::vector<ClanCreateError> errors;
    const size_t length = text::Utf16Length(name);
    if (length < MinLength || length > MaxLength) errors.push_back(ClanCreateError::NameLength);
    if (!EndsInWord(name)) errors.push_back(ClanCreateError::NameLetters);
    return errors;
}

bool IsPrintable(std::string_view name) {
    return std::ranges::none_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

}  // namespace vx::NameRules
