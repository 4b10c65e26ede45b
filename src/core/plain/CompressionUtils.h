/// GZip of a text's UTF-8 bytes, the form of every server reply and of some row fields.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace vx {

class CompressionError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace CompressionUtils {

/// A small hostile stream can inflate a thousandfold.
inline constexpr size_t DefaultInflateLimit = 64 << 20;

Bytes Zip(std::string_view text);
/// Malformed UTF-8 becomes U+FFFD. A stream that is damaged, cut short or inflates past the limit throws
/// CompressionError.
std::string Unzip(ByteView bytes, size_t limit = DefaultInflateLimit);

}  // namespace CompressionUtils
}  // namespace vx
