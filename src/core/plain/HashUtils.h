/// Hashes of texts, for checksums and keys. Neither is fit to protect a secret.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

namespace HashUtils {
/// A multiplicative hash over the text's UTF-16 units.
std::uint64_t GetKnuthHash(std::string_view source, std::uint64_t kBase);
}  // namespace HashUtils

namespace MD5Util {
/// 32 lower-case hexadecimal digits.
std::string GetMD5Hash(std::string_view text);
}  // namespace MD5Util

}  // namespace vx
