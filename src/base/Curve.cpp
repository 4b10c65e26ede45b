/*
 * Builds simple curves and evaluates them by finding the two keys around a time and blending their
 * values and slopes. The search relies on keys in ascending time.
 */
#include "base/Curve.h"

#include <algorithm>
#include <cmath>

namespace vx {

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Polyline(const std::vector<std::pair<float, float>>& points) {
    Curve curve;
    for (const auto& [time, value] : points) {
        Keyframe key{time, value};
        // A point no later than the one before gets no slope, which avoids a division by zero.
        // From (0, 0) to (2, 4) both tangents become 2.
        if (!curve.Keys.empty() && time > curve.Keys.back().Time) {
            Keyframe& previous = curve.Keys.back();
            key.InTangent = previous.OutTangent = (value - previous.Value) / (time - previous.Time);
        }
        curve.Keys.push_back(key);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // Finds the first key strictly after the time, so where two keys share a time the second one
    // counts, and the span below is never zero.
    const auto next =
        std::upper_bound(Keys.begin(), Keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;

    const Keyframe& from = *(next - 1);
    // An infinite slope would spoil the sum below.
    if (std::isinf(from.OutTangent) || std::isinf(next->InTangent)) return from.Value;
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Halfway, at t = 0.5, the values weigh half each and the tangents 0.125 and -0.125, so equal
    // slopes cancel out.
    return from.Value + (3 * t2 - 2 * t3) * (next->Value - from.Value) +
           span * ((t3 - 2 * t2 + t) * from.OutTangent + (t3 - t2) * next->InTangent);
}

}  // namespace vx
