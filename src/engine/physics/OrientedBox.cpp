#include "engine/physics/OrientedBox.h"

namespace vx {
namespace {

/// The span of a parameter over which several conditions hold together.
struct Span {
    float From;
    float To;

    /// Keeps the part where |offset + t * rate| <= reach, and says whether any is left.
    bool Narrow(float offset, float rate, float reach) {
        if (std::abs(rate) < 1e-9f) return std::abs(offset) <= reach;
        float one = (-reach - offset) / rate, other = (reach - offset) / rate;
        From = std::max(From, std::min(one, other));
        To = std::min(To, std::max(one, other));
        return From <= To;
    }
};

float Reach(const OrientedBox& box, Vec3 axis) {
    float reach = 0;
    for (int i = 0; i < 3; ++i) reach += box.Extents[i] * std::abs(glm::dot(box.Axes[i], axis));
    return reach;
}

}  // namespace

OrientedBox OrientedBox::From(Vec3 center, Vec3 extents, Quat rotation) {
    return {center, glm::abs(extents), {rotation * Axis::Right, rotation * Axis::Up, rotation * Axis::Forward}};
}

Bounds OrientedBox::AlignedBounds() const {
    const Vec3 reach = AlignedReach();
    return {Center - reach, Center + reach};
}

Vec3 OrientedBox::AlignedReach() const {
    return {Reach(*this, Axis::Right), Reach(*this, Axis::Up), Reach(*this, Axis::Forward)};
}

Vec3 OrientedBox::ClosestPoint(Vec3 point) const {
    Vec3 closest = Center;
    for (int i = 0; i < 3; ++i) closest += Axes[i] * Clamp(glm::dot(point - Center, Axes[i]), -Extents[i], Extents[i]);
    return closest;
}

bool OrientedBox::TouchedOnTheWay(const OrientedBox& other, Vec3 travel) const {
    // Separating axes, with time running backwards from now (0) to the start of the way (1).
    Span together{0, 1};
    const Vec3 offset = Center - other.Center;
    auto meetAlong = [&](Vec3 axis, float lengthSquared, float reach) {
        if (lengthSquared < 1e-6f) return true;
        return together.Narrow(glm::dot(offset, axis), -glm::dot(travel, axis), reach);
    };
    auto meetAcross = [&](Vec3 axis) {
        return meetAlong(axis, glm::dot(axis, axis), Reach(*this, axis) + Reach(other, axis));
    };
    // Along the boxes' own axes the reaches are made of the axes' turns onto one another, worked out once. A dot
    // product gives the same number either way round, so these are the very numbers that `Reach` would give.
    std::array<std::array<float, 3>, 3> ownTurns, theirTurns, crossTurns;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            ownTurns[i][j] = j < i ? ownTurns[j][i] : glm::dot(Axes[i], Axes[j]);
            theirTurns[i][j] = j < i ? theirTurns[j][i] : glm::dot(other.Axes[i], other.Axes[j]);
            crossTurns[i][j] = glm::dot(Axes[i], other.Axes[j]);
        }
    auto reachOf = [](Vec3 extents, float x, float y, float z) {
        float reach = 0;
        reach += extents[0] * std::abs(x);
        reach += extents[1] * std::abs(y);
        reach += extents[2] * std::abs(z);
        return reach;
    };
    for (int i = 0; i < 3; ++i) {
        const float ownReach = reachOf(Extents, ownTurns[0][i], ownTurns[1][i], ownTurns[2][i]) +
                               reachOf(other.Extents, crossTurns[i][0], crossTurns[i][1], crossTurns[i][2]);
        if (!meetAlong(Axes[i], ownTurns[i][i], ownReach)) return false;
        const float theirReach = reachOf(Extents, crossTurns[0][i], crossTurns[1][i], crossTurns[2][i]) +
                                 reachOf(other.Extents, theirTurns[0][i], theirTurns[1][i], theirTurns[2][i]);
        if (!meetAlong(other.Axes[i], theirTurns[i][i], theirReach)) return false;
        for (const Vec3& theirs : other.Axes)
            if (!meetAcross(glm::cross(Axes[i], theirs))) return false;
    }
    return together.From == 0 || together.To < 1;
}

std::optional<float> OrientedBox::Cast(const Ray& ray, float radius, float maxDistance) const {
    constexpr float tolerance = 1e-3f;
    constexpr int refinements = 32;
    auto gap = [&](float along) {
        Vec3 point = ray.GetPoint(along);
        return glm::distance(point, ClosestPoint(point)) - radius;
    };

    Span inside{0, maxDistance};
    for (int i = 0; i < 3; ++i)
        if (!inside.Narrow(glm::dot(ray.Origin - Center, Axes[i]), glm::dot(ray.Direction, Axes[i]),
                           Extents[i] + radius))
            return std::nullopt;
    if (inside.From > 0 && (radius == 0 || gap(inside.From) <= tolerance)) return inside.From;
    if (gap(0) <= tolerance) return std::nullopt;

    // The ray came in by a corner of the widened box, which the sphere rounds off. The gap is convex along the ray:
    // close in on its lowest point until that is a touch, then on where the touch begins.
    float clear = inside.From, touching = inside.To;
    for (int i = 0; i < refinements && gap(touching) > 0; ++i) {
        float nearer = Lerp(clear, touching, 1 / 3.0f), further = Lerp(clear, touching, 2 / 3.0f);
        if (gap(further) <= 0 || gap(nearer) < gap(further))
            touching = further;
        else
            clear = nearer;
    }
    if (gap(touching) > 0) return std::nullopt;
    clear = inside.From;
    for (int i = 0; i < refinements; ++i) {
        float middle = (clear + touching) / 2;
        (gap(middle) > 0 ? clear : touching) = middle;
    }
    return touching;
}

}  // namespace vx
