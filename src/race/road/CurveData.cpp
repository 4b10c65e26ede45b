#include "race/road/CurveData.h"

#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

/// From point `j` to the next.
template <class T>
T Hermite(const std::vector<T>& points, size_t j, float t) {
    return CurveData::Span(points[j - 1], points[j], points[j + 1], t);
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
