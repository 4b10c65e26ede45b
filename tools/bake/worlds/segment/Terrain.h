/// The ground of one segment: a grid of heights that meets that of any other segment of its layout at both ends.
#pragma once

#include "tools/bake/worlds/design/Layout.h"
#include "tools/bake/worlds/design/Look.h"

namespace vx::bake {

/// The metres that one repeat of the road's and of the ground's texture covers.
inline const Vec2 RoadTile{2 * RoadEdge, 25};
inline constexpr float GroundTile = 25;

class Terrain {
public:
    Terrain(const Layout& layout, const SegmentPlan& plan);

    float HeightAt(float x, float z) const;

    /// Its colours hold the light on its slopes, as a share of that on level ground.
    Mesh Ground(const Look& look) const;
    /// Empty where the ground is dry. The shade of a vertex is 0 at the shore and 1 in deep water.
    Mesh Water() const;
    static Mesh Road();

private:
    Vec3 Point(size_t column, size_t row) const;
    void AddFacet(Mesh& mesh, const std::array<std::pair<size_t, size_t>, 3>& corners, const Look& look) const;

    const Layout& layout;
    /// From left to right, with signed X.
    std::vector<GroundBand> columns;
    std::vector<float> heights;
};

}  // namespace vx::bake
