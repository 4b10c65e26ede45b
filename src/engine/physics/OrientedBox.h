/// A box at any angle, and the geometric tests that physics is made of.
#pragma once

#include <array>
#include <optional>

#include "base/Math.h"

namespace vx {

struct OrientedBox {
    Vec3 Center;
    Vec3 Extents;
    std::array<Vec3, 3> Axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};

    static OrientedBox From(Vec3 center, Vec3 extents, Quat rotation);

    Bounds AlignedBounds() const;
    /// Half the size of `AlignedBounds`, which the axes and extents decide alone.
    Vec3 AlignedReach() const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// Touching counts.
    bool Overlaps(const OrientedBox& other) const { return TouchedOnTheWay(other, {}); }
    /// Whether this box, having come to where it is by `travel` without turning, overlaps the other now or has run
    /// into it on the way. An overlap that it only left does not count.
    bool TouchedOnTheWay(const OrientedBox& other, Vec3 travel) const;
    /// How far along the ray, whose direction has length 1, a sphere first touches the box. None when it misses, or
    /// touches from the start.
    std::optional<float> Cast(const Ray& ray, float radius, float maxDistance) const;
};

}  // namespace vx
