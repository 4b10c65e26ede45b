#pragma once

#include "base/Math.h"

namespace vx {

/// A transform of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin;

    Vec2 Direction(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    Vec2 operator()(Vec2 p) const { return {X.x * p.x + Y.x * p.y + Origin.x, X.y * p.x + Y.y * p.y + Origin.y}; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), (*this)(inner.Origin)};
    }

    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    /// The point that is taken to `p`. Not finite when the transform flattens the plane.
    Vec2 Invert(Vec2 p) const {
        const Vec2 d = p - Origin;
        return Vec2(d.x * Y.y - d.y * Y.x, d.y * X.x - d.x * X.y) / Determinant();
    }

    /// The least upright rectangle around the transformed one.
    Rect Around(const Rect& rect) const {
        const Vec2 centre = (*this)({rect.x + rect.width / 2, rect.y + rect.height / 2});
        const float width = std::abs(X.x) * rect.width + std::abs(Y.x) * rect.height;
        const float height = std::abs(X.y) * rect.width + std::abs(Y.y) * rect.height;
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
};

}  // namespace vx
