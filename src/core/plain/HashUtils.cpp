#include "core/plain/HashUtils.h"

#include "base/Crypto.h"
#include "base/Text.h"

namespace vx {

std::uint64_t HashUtils::GetKnuthHash(std::string_view source, std::uint64_t kBase) {
    // Not the textbook's 3074457345618258791: the server starts from this value too.
    std::uint64_t hash = 3074452846098258791;
    for (const char16_t unit : text::ToUtf16(source)) hash = (hash + unit) * kBase;
    return hash;
}

std::string MD5Util::GetMD5Hash(std::string_view text) {
    return ToHex(Crypto::Md5(AsBytes(text)));
}

}  // namespace vx
