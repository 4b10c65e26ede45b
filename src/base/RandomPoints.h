/// Evenly spread points from the cosmetic random source.
#pragma once

#include "base/CosmeticRandom.h"
#include "base/Math.h"

namespace vx::CosmeticRandom {

// Draws from the enclosing square or cube until a point falls inside, which keeps the spread even:
// (0.9, 0.9) has squared length 1.62 and is drawn again.
template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

inline Vec2 InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

inline Vec3 InsideUnitSphere() {
    return InsideUnitBall<Vec3>();
}

}  // namespace vx::CosmeticRandom
