/// The value types that effects are set up with.
#pragma once

#include <span>
#include <string_view>

#include "base/Math.h"

namespace vx {

/// In a template, "min max" or one number.
struct FloatRange {
    float Min = 0;
    float Max = Min;

    float Draw() const;
};

bool ParseValue(std::string_view text, FloatRange& range);

/// The colour at `t` in 0..1 among stops that are spread evenly; white with none.
Color ColorAlong(std::span<const Color> stops, float t);

}  // namespace vx
