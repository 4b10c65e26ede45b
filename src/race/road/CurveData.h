/// The bends of an arena's road, which only the shaders show: points and directions at equal steps along the track.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class CurveData final : public Component {
public:
    struct Sample {
        Vec3 Position;
        /// Interpolated component by component, and not normalised.
        Quat Rotation;
    };

    void OnLoaded() override;

    int Count() const { return static_cast<int>(Positions.size()); }
    /// The metres of track over which all the points are spread.
    float Length() const { return CurveScaleZ * 1.2f; }
    /// The curve at a distance along the track; none from the last point on.
    std::optional<Sample> Evaluate(float z) const;

    /// From `from` to `to`, leaving and arriving in the directions of the chords that lead to each.
    template <class T>
    static T Span(const T& before, const T& from, const T& to, float t) {
        const float t2 = t * t, t3 = t2 * t;
        return from * (2 * t3 - 3 * t2 + 1) + (from - before) * (t3 - 2 * t2 + t) + to * (3 * t2 - 2 * t3) +
               (to - from) * (t3 - t2);
    }

    std::vector<Vec3> Positions;
    std::vector<Quat> Rotations;
    float CurveScaleZ = 0;
    float CurveScaleX = 1;

    BOOST_DESCRIBE_CLASS(CurveData, (Component), (Positions, Rotations, CurveScaleZ, CurveScaleX), (), ())
};

}  // namespace vx
