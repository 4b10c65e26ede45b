/*
 * Turns bytes into Base64 or hexadecimal text and back; the decoders answer malformed text with an
 * empty optional instead of throwing.
 */
#include "base/Bytes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>

namespace vx {

std::string ToBase64(ByteView bytes) {
    // Each group of three bytes, full or not, takes four characters: 4 bytes give (4 + 2) / 3 * 4
    // = 8. The NUL that EVP_EncodeBlock adds lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty()) return Bytes{};

    // OpenSSL reads "=" as a zero digit wherever it stands, so its place is checked here.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // The padding is counted from the first "=" to the end, so "Q=Q=" counts 3 and is refused.
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

    Bytes bytes(digits.size() / 4 * 3);
    const int size = EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
    if (size != std::ssize(bytes)) return std::nullopt;
    // OpenSSL counts padding as zero bytes: "QQ==" decodes to 3, of which 2 are dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Parsing stops at the first character that is no digit, so both must have been used.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

}  // namespace vx
