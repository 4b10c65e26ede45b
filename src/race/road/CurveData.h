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

    std::vector<Vec3> Positions;
    std::vector<Quat> Rotations;
    float CurveScaleZ = 0;
    float CurveScaleX = 1;

    BOOST_DESCRIBE_CLASS(CurveData, (Component), (Positions, Rotations, CurveScaleZ, CurveScaleX), (), ())
};

}  // namespace vx
