#include "race/road/CurveData.h"

#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

/// From point `j` to the next, leaving and arriving in the directions of the chords that lead to each.
template <class T>
T Hermite(const std::vector<T>& points, size_t j, float t) {
    const T &before = points[j - 1], &from = points[j], &to = points[j + 1];
    const float t2 = t * t, t3 = t2 * t;
    return from * (2 * t3 - 3 * t2 + 1) + (from - before) * (t3 - 2 * t2 + t) + to * (3 * t2 - 2 * t3) +
           (to - from) * (t3 - t2);
}

}  // namespace

VX_COMPONENT(CurveData);

void CurveData::OnLoaded() {
    if (Positions.size() < 3 || Rotations.size() != Positions.size())
        throw std::invalid_argument("Positions needs at least three points, and Rotations as many");
    if (!(CurveScaleZ > 0)) throw std::invalid_argument("CurveScaleZ must be above 0");
}

std::optional<CurveData::Sample> CurveData::Evaluate(float z) const {
    const float place = std::max(z, 0.0f) / Length() * static_cast<float>(Count());
    if (!(place < static_cast<float>(Count() - 1))) return std::nullopt;
    // The first interval has no point before it, and borrows the second's.
    const size_t j = std::max(static_cast<size_t>(place), size_t{1});
    const float t = place - std::floor(place);
    return Sample{Hermite(Positions, j, t), Hermite(Rotations, j, t)};
}

}  // namespace vx
