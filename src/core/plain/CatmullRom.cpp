#include "core/plain/CatmullRom.h"

#include <stdexcept>
#include <utility>

#include "core/plain/MathUtils.h"

namespace vx {

CatmullRom::CatmullRom(std::vector<Vec3> controlPoints, int resolution, bool closedLoop)
    : resolution(resolution), closedLoop(closedLoop), controlPoints(std::move(controlPoints)) {
    if (this->controlPoints.size() < 3 || resolution < 2)
        throw std::invalid_argument("Catmull Rom Error: Too few control points or resolution too small");
    GenerateSplinePoints();
}

void CatmullRom::Update(std::vector<Vec3> newControlPoints) {
    if (newControlPoints.empty()) throw std::invalid_argument("Invalid control points");
    controlPoints = std::move(newControlPoints);
    GenerateSplinePoints();
}

void CatmullRom::Update(int newResolution, bool newClosedLoop) {
    if (newResolution < 2) throw std::invalid_argument("Invalid resolution: it must be at least 2");
    resolution = newResolution;
    closedLoop = newClosedLoop;
    GenerateSplinePoints();
}

void CatmullRom::DrawSpline(Color color, const LineDrawer& drawLine) const {
    for (size_t i = 1; i < splinePoints.size(); ++i)
        drawLine(splinePoints[i - 1].position, splinePoints[i].position, color);
    if (closedLoop) drawLine(splinePoints.back().position, splinePoints.front().position, color);
}

void CatmullRom::DrawNormals(float extrusion, Color color, const LineDrawer& drawLine) const {
    for (const auto& point : splinePoints) drawLine(point.position, point.position + point.normal * extrusion, color);
}

void CatmullRom::DrawTangents(float extrusion, Color color, const LineDrawer& drawLine) const {
    for (const auto& point : splinePoints) drawLine(point.position, point.position + point.tangent * extrusion, color);
}

CatmullRomPoint CatmullRom::Evaluate(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t) {
    const Vec3 tangent = CalculateTangent(start, end, tanPoint1, tanPoint2, t);
    return {CalculatePosition(start, end, tanPoint1, tanPoint2, t), tangent, NormalFromTangent(tangent)};
}

Vec3 CatmullRom::CalculatePosition(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t) {
    return MathUtils::Hermite(start, tanPoint1, end, tanPoint2, t);
}

Vec3 CatmullRom::CalculateTangent(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t) {
    const float square = t * t;
    return Normalized((6 * square - 6 * t) * start + (3 * square - 4 * t + 1) * tanPoint1 + (6 * t - 6 * square) * end +
                      (3 * square - 2 * t) * tanPoint2);
}

Vec3 CatmullRom::NormalFromTangent(Vec3 tangent) {
    return Normalized(Vec3(-tangent.z, 0, tangent.x)) / 2.0f;
}

void CatmullRom::GenerateSplinePoints() {
    const int segments = static_cast<int>(controlPoints.size()) - (closedLoop ? 0 : 1);
    splinePoints.clear();
    for (int i = 0; i < segments; ++i) {
        const Vec3 start = ControlPoint(i);
        const Vec3 end = ControlPoint(i + 1);
        const Vec3 startTangent = (end - ControlPoint(i - 1)) * 0.5f;
        const Vec3 endTangent = (ControlPoint(i + 2) - start) * 0.5f;
        // Only the last segment includes its end point.
        const float step = 1.0f / static_cast<float>(i == segments - 1 ? resolution - 1 : resolution);
        for (int j = 0; j < resolution; ++j)
            splinePoints.push_back(Evaluate(start, end, startTangent, endTangent, static_cast<float>(j) * step));
    }
}

Vec3 CatmullRom::ControlPoint(int index) const {
    const int count = static_cast<int>(controlPoints.size());
    return controlPoints[static_cast<size_t>(closedLoop ? (index + count) % count : Clamp(index, 0, count - 1))];
}

}  // namespace vx
