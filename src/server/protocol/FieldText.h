/// The text form of the values in rows and in command parameters.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "base/DateTime.h"

namespace vx {

/// A text from the other side of the wire is not what its place calls for.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a decimal `int32_t`, `uint32_t`, `int64_t` or `float`, a `bool` ("true" or "false" in any case) or a
/// `DateTime`. Throws a `FormatError` that gives `name` but not the text, which may be a token.
template <class T>
T ParseFieldText(std::string_view text, std::string_view name);

}  // namespace vx
