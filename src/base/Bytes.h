/// Raw bytes, views between bytes and text, and the Base64 and hexadecimal encodings.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Bytes that are kept elsewhere, in memory or in a mapped file, for as long as their keeper lives.
struct SharedBytes {
    std::shared_ptr<const void> Keeper;
    ByteView View;

    static SharedBytes Of(std::shared_ptr<const Bytes> bytes) {
        const ByteView view(*bytes);
        return {std::move(bytes), view};
    }
};

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// The standard alphabet, padded with "=", on one line.
std::string ToBase64(ByteView bytes);
/// Skips white space; none for anything else that is not padded Base64.
std::optional<Bytes> FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

}  // namespace vx
