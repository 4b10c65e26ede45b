/// A smooth path through control points, sampled into points with a direction and a sideways normal.
#pragma once

#include <functional>
#include <vector>

#include "base/Math.h"

namespace vx {

struct CatmullRomPoint {
    Vec3 position;
    Vec3 tangent;  ///< Of length 1.
    Vec3 normal;   ///< Level, to the left, of length 0.5.
};

/// Too few points, or a resolution below 2, throw std::invalid_argument and change nothing.
class CatmullRom {
public:
    /// `resolution` is the number of points for each segment.
    CatmullRom(std::vector<Vec3> controlPoints, int resolution, bool closedLoop);

    void Update(std::vector<Vec3> newControlPoints);
    void Update(int newResolution, bool newClosedLoop);
    const std::vector<CatmullRomPoint>& GetPoints() const { return splinePoints; }

    /// Debugging aids, which hand their lines to whatever can show them.
    using LineDrawer = std::function<void(Vec3 from, Vec3 to, Color color)>;
    void DrawSpline(Color color, const LineDrawer& drawLine) const;
    void DrawNormals(float extrusion, Color color, const LineDrawer& drawLine) const;
    void DrawTangents(float extrusion, Color color, const LineDrawer& drawLine) const;

    static CatmullRomPoint Evaluate(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t);
    static Vec3 CalculatePosition(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t);
    static Vec3 CalculateTangent(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t);
    static Vec3 NormalFromTangent(Vec3 tangent);

private:
    void GenerateSplinePoints();
    /// Past the ends a loop wraps round and an open path repeats its end point.
    Vec3 ControlPoint(int index) const;

    int resolution;
    bool closedLoop;
    std::vector<CatmullRomPoint> splinePoints;
    std::vector<Vec3> controlPoints;
};

}  // namespace vx
