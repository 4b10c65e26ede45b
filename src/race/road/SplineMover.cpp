/*
 * Samples a curve through the control points, and on each move walks it from the start to the
 * total distance travelled.
 */
#include "race/road/SplineMover.h"

namespace vx {

void SplineMover::AddPoint(Vec3 point) {
    constexpr int PointsPerSegment = 10;
    controlPoints.push_back(point);
    if (controlPoints.size() > 3) points = CatmullRom(controlPoints, PointsPerSegment, false).GetPoints();
}

void SplineMover::Move(float distance) {
    const float wanted = std::max(travelled + distance, 0.0f);
    // With segments of length 4 and 6 wanted, the second segment gets t = (6 - 4) / 4 = 0.5. If
    // the curve ends first, travelled keeps only the length walked, so surplus distance is not
    // saved up.
    travelled = 0;
    for (size_t next = 1; next < points.size(); ++next) {
        const CatmullRomPoint &from = points[next - 1], &to = points[next];
        const float length = glm::distance(from.position, to.position);
        const float t = InverseLerp(travelled, travelled + length, wanted);
        position = Lerp(from.position, to.position, t);
        tangent = Normalized(Lerp(from.tangent, to.tangent, t));
        travelled = std::min(travelled + length, wanted);
        if (travelled == wanted) break;
    }
}

}  // namespace vx
