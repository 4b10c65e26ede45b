/*
 * Draws random numbers from ranges, reads such ranges from text, and blends colours along a row of
 * stops.
 */
#include "engine/render/effects/Ranges.h"

#include <array>

#include "base/CosmeticRandom.h"
#include "engine/scene/ParseValue.h"

namespace vx {

float FloatRange::Draw() const {
    return Min == Max ? Min : CosmeticRandom::Range(Min, Max);
}

bool ParseValue(std::string_view text, FloatRange& range) {
    std::array<float, 2> ends{};
    size_t count = ParseNumbers(text, ends);
    // A single number serves as both ends, so "3" becomes 3 to 3.
    range = {ends[0], ends[count == 2 ? 1 : 0]};
    return count > 0;
}

Color ColorAlong(std::span<const Color> stops, float t) {
    if (stops.empty()) return Color::White;
    // With three stops, a `t` of 0.75 gives place 1.5, half way between the second and the third.
    // At 1 the place is the last stop, and the index after it is held there.
    float place = (t > 0 ? std::min(t, 1.0f) : 0) * static_cast<float>(stops.size() - 1);
    auto below = static_cast<size_t>(place);
    return Lerp(stops[below], stops[std::min(below + 1, stops.size() - 1)], place - static_cast<float>(below));
}

}  // namespace vx
