/// Moves a point by distance along a smooth curve through a growing list of control points.
#pragma once

#include "core/plain/CatmullRom.h"

namespace vx {

class SplineMover {
public:
    /// There is a curve from the fourth point on.
    void AddPoint(Vec3 point);
    /// Stops at the curve's ends.
    void Move(float distance);

    Vec3 Position() const { return position; }
    Vec3 Tangent() const { return tangent; }

private:
    std::vector<Vec3> controlPoints;
    std::vector<CatmullRomPoint> points;
    float travelled = 0;
    Vec3 position;
    Vec3 tangent = Axis::Forward;
};

}  // namespace vx
