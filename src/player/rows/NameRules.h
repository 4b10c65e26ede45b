/// What the names of players and of clans must be like. The client and the server both check them.
#pragma once

#include <string_view>
#include <vector>

#include "data/social/LeagueTier.h"

namespace vx::NameRules {

struct Rule {
    /// In UTF-16 units.
    size_t MinLength;
    size_t MaxLength;

    /// Empty for an acceptable name.
    std::vector<ClanCreateError> ErrorsOf(std::string_view name) const;
};

inline constexpr Rule Player{6, 20};

/// Free of control characters, which no text entry lets through.
bool IsPrintable(std::string_view name);

}  // namespace vx::NameRules
