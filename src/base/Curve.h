/// A function of one number, given by keyframes with cubic Hermite pieces between them.
#pragma once

#include <boost/describe/class.hpp>
#include <utility>
#include <vector>

namespace vx {

struct Keyframe {
    float Time = 0;
    float Value = 0;
    /// The slopes at which the curve arrives and leaves. An infinite one holds the earlier key's value.
    float InTangent = 0;
    float OutTangent = 0;

    bool operator==(const Keyframe&) const = default;
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (Time, Value, InTangent, OutTangent))

struct Curve {
    /// In ascending time.
    std::vector<Keyframe> Keys;

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Straight lines through (time, value) points.
    static Curve Polyline(const std::vector<std::pair<float, float>>& points);

    /// Keeps the first and the last value outside the keys; 0 without keys.
    float Evaluate(float time) const;
    /// The time of the last key.
    float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }

    bool operator==(const Curve&) const = default;
};
BOOST_DESCRIBE_STRUCT(Curve, (), (Keys))

}  // namespace vx
