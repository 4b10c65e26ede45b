#include "tools/bake/worlds/design/Route.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include "tools/bake/worlds/Noise.h"

namespace vx::bake {
namespace {

/// The race moves its window of points on by 25 every 1,200 m, and stretches `CurveScaleZ` by 1.2.
constexpr float PointSpacing = 48, ScalePerPoint = 40;
constexpr float RoadPastFinish = 1200;

/// An angle for each point, which eases from side to side within `limit` and never changes faster than `rate` a metre.
std::vector<float> Swings(Dice dice, size_t count, float straight, float limit, float rate) {
    constexpr float SteepestOfRamp = 1.5f;
    std::vector<float> angles(static_cast<size_t>(straight / PointSpacing) + 1, 0);
    for (float side = dice.Chance(0.5f) ? -1 : 1; angles.size() < count; side = -side) {
        const float from = angles.back(), to = side * limit * dice.Between(0.4f, 1);
        const float metres = SteepestOfRamp * std::abs(to - from) / rate * dice.Between(1, 1.2f);
        const int steps = std::max(CeilToInt(metres / PointSpacing), 3);
        for (float share : Spaced(0, 1, steps)) angles.push_back(mix(from, to, Ramp(0, 1, share)));
        angles.insert(angles.end(), dice.Below(3), to);
    }
    angles.resize(count);
    return angles;
}

}  // namespace

Route Route::Read(const Parameters& route) {
    const Parameters card = route["Card"];
    Route result{.Seed = SeedOf(route["Arena"].Text()),
                 .Straight = route.NumberOr("Straight", 300, 300, 2000),
                 .Radius = route["Radius"].Number(350, 5000),
                 .Slope = route["Slope"].Number(0, 0.08f),
                 .Card = {.Eye = card["Eye"].Triple(), .Bearing = card.NumberOr("Bearing", 0, -30, 30)}};
    for (const Parameters& segment : card["Segments"].Elements())
        result.Card.Segments.push_back(segment.Integer(0, 99));
    return result;
}

Element Route::Curve(float trackLength) const {
    // The light is baked for a road that runs along +z, so the road never turns far from that.
    constexpr float WidestTurn = 30 * Deg2Rad, CrestRadius = 3200;
    const size_t count = CeilToInt((trackLength + RoadPastFinish) / PointSpacing) + 2;
    const std::vector<float> headings = Swings(Dice(Seed), count, Straight, WidestTurn, 1 / Radius);
    const std::vector<float> climbs = Swings(Dice(Seed + 1), count, Straight, Slope, 1 / CrestRadius);
    const auto rotationAt = [&](size_t i) { return Euler(-climbs[i] * Rad2Deg, headings[i] * Rad2Deg, 0); };

    std::vector<std::string> positions, rotations;
    Vec3 position(0);
    for (size_t i = 0; i < count; ++i) {
        const Quat rotation = rotationAt(i);
        // The race takes the chord that arrives at a point for its tangent, so that is the point's own direction.
        if (i > 0) position += rotation * Axis::Forward * PointSpacing;
        positions.push_back(fmt::format("{:.4f} {:.4f} {:.4f}", position.x, position.y, position.z));
        rotations.push_back(fmt::format("{:.6f} {:.6f} {:.6f} {:.6f}", rotation.x, rotation.y, rotation.z, rotation.w));
    }
    return Element("Object")
        .Set("class", "CurveData")
        .Set("CurveScaleX", 1)
        .Set("CurveScaleZ", ScalePerPoint * static_cast<float>(count))
        .Set("Positions", fmt::format("{}", fmt::join(positions, ", ")))
        .Set("Rotations", fmt::format("{}", fmt::join(rotations, ", ")));
}

}  // namespace vx::bake
