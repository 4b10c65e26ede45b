/// For tests that scripts/soak runs at length.
#pragma once

#include <cstdlib>

#include "base/Text.h"

namespace vx::test {

inline int CountFromEnvironment(const char* variable, int shortForm) {
    const char* wanted = std::getenv(variable);
    return wanted ? text::Parse<int>(wanted).value() : shortForm;
}

}  // namespace vx::test
