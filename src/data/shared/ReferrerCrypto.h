/// Turns a number into a short referral code and back. It hides the number from a glance and is no cipher.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

struct ReferrerCrypto {
    /// Empty for a negative number, and for one too large for a code.
    static std::string Encode(int64_t number);
    /// 0 for a text that is no code.
    static int64_t Decode(std::string_view code);
};

}  // namespace vx
