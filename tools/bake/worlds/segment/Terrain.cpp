/*
 * Builds the land on both sides of the road as a grid of columns across and rows along, and turns
 * it into triangles. The constructor spreads the layout's bands into columns and works out one
 * height for each column and row. Point reads that grid, and the ground, the water and HeightAt
 * all go through it, so they agree on where the surface lies. The road is a separate flat strip at
 * height 0 that needs neither layout nor plan.
 */
#include "tools/bake/worlds/segment/Terrain.h"

#include "tools/bake/worlds/segment/Lighting.h"

namespace vx::bake {
namespace {

constexpr size_t Rows = 21;
constexpr float RowSpacing = SegmentLength / (Rows - 1);
/// The ground reaches in under the road, so that no crack opens between them on a bend.
constexpr float Underlap = 0.4f, BelowRoad = 0.05f;
constexpr float Horizon = 460;

/// The bands, with more between those that lie far apart.
std::vector<GroundBand> ColumnsOf(std::vector<GroundBand> bands, float side) {
    // Neighbouring columns lie at most this ratio apart, so cells grow with distance. From 100 to
    // 460 the ratio is 4.6, which takes 4 steps of about 1.46 each: 146, 214, 314 and 460.
    constexpr float WidestRatio = 1.55f;
    bands.front().X = RoadEdge - Underlap;
    bands.emplace_back(GroundBand(bands.back())).X = Horizon;
    std::vector<GroundBand> columns{bands.front()};
    for (size_t i = 1; i < bands.size(); ++i) {
        const GroundBand &from = bands[i - 1], &to = bands[i];
        const std::vector<float> shares = Spaced(0, 1, CeilToInt(std::log(to.X / from.X) / std::log(WidestRatio)));
        // The first share is skipped because the band before has already added that column.
        for (float t : std::span(shares).subspan(1))
            columns.push_back({from.X * std::pow(to.X / from.X, t), mix(from.Y, to.Y, t), mix(from.Rough, to.Rough, t),
                               mix(from.Color, to.Color, t)});
    }
    for (GroundBand& column : columns) column.X *= side;
    // Mirroring turns the order round. Reversing restores rising X, which the search in HeightAt
    // relies on.
    if (side < 0) std::ranges::reverse(columns);
    return columns;
}

float Lie(const GroundBand& column, float z, const SegmentPlan& plan) {
    constexpr float HillSize = 45, JoinLength = 50, BankLength = 24;
    // This is 0 at both ends of the segment and 1 from 50 in. At the ends the swell thus depends
    // on the column alone, not on the seed, so that neighbours with different plans still meet.
    const float own = Ramp(0, JoinLength, std::min(z, SegmentLength - z));
    const float swell = mix(Fractal({column.X / HillSize, 0}, 2),
                            Fractal(Vec2(column.X, z) / HillSize + Hash(plan.Seed) * 500, 2), own);
    float height = column.Y + column.Rough * swell - BelowRoad;
    for (const Relief& relief : plan.Reliefs) {
        if (relief.Side == (column.X < 0 ? Side::Right : Side::Left)) continue;
        // The relief fades out towards both of its ends, so one shorter than 48 never reaches its
        // full height.
        const float share = Ramp(0, BankLength, std::min(z - relief.Z.x, relief.Z.y - z));
        const float ragged = 0.7f + 0.6f * Noise({column.X / 9, z / 17});
        // A negative height is a level to sink to, which flattens the swell. A positive one is
        // added on top of it, and only away from the road's edge.
        if (relief.Height < 0)
            height = mix(height, relief.Height, share);
        else
            height += relief.Height * share * ragged * Ramp(RoadEdge + 4, RoadEdge + 26, std::abs(column.X));
    }
    return height;
}

}  // namespace

// Keeps a reference to the layout, which must outlive the terrain. The left columns come first and
// the right ones follow, so X rises through the whole list.
Terrain::Terrain(const Layout& layout, const SegmentPlan& plan) : layout(layout), columns(ColumnsOf(layout.Left, -1)) {
    std::ranges::copy(ColumnsOf(layout.Right, 1), std::back_inserter(columns));
    // Heights are stored column by column, as Point expects: column 2, row 3 is at 2 * 21 + 3 =
    // 45.
    for (const GroundBand& column : columns)
        for (size_t row = 0; row < Rows; ++row)
            heights.push_back(Lie(column, static_cast<float>(row) * RowSpacing, plan));
}

Vec3 Terrain::Point(size_t column, size_t row) const {
    return {columns[column].X, heights[column * Rows + row], static_cast<float>(row) * RowSpacing};
}

float Terrain::HeightAt(float x, float z) const {
    const auto beyond = std::ranges::upper_bound(columns, x, {}, &GroundBand::X) - columns.begin();
    // Beyond the outermost columns the nearest cell is used, so that column + 1 exists for any x.
    const size_t column = Clamp<size_t>(beyond, 1, columns.size() - 1) - 1;
    const auto row = static_cast<size_t>(Clamp(z / RowSpacing, 0, Rows - 2));
    const Vec3 low = Point(column, row), high = Point(column + 1, row + 1);
    const float across = InverseLerp(low.x, high.x, x), along = InverseLerp(low.z, high.z, z);
    // The corner that completes the facet under the point.
    const float third = (across > along ? Point(column + 1, row) : Point(column, row + 1)).y;
    // Follows the same diagonal split as Ground, so that the result lies on the drawn facet. With
    // across 0.75 and along 0.25, the low, third and high corners weigh 0.25, 0.5 and 0.25.
    return low.y + (third - low.y) * std::max(across, along) + (high.y - third) * std::min(across, along);
}

void Terrain::AddFacet(Mesh& mesh, const std::array<std::pair<size_t, size_t>, 3>& corners, const Look& look) const {
    constexpr float HiddenDepth = 1;
    std::array<Vertex, 3> vertices;
    for (size_t i = 0; i < 3; ++i) vertices[i].Position = Point(corners[i].first, corners[i].second);
    const Vec3 a = vertices[0].Position, b = vertices[1].Position, c = vertices[2].Position;
    // A facet is left out only if even its highest corner lies more than this far under the water.
    if (std::max({a.y, b.y, c.y}) < layout.WaterLevel - HiddenDepth) return;

    Vec3 normal = normalize(cross(b - a, c - a));
    // Makes the normal point up whichever way round the corners were given.
    normal *= Sign(normal.y);
    // Soil gives way to cliff between slopes of about 32 and 44 degrees.
    const float steepness = Ramp(0.85f, 0.72f, normal.y);
    const Vec3 light = Daylight(look.Light, normal) / Daylight(look.Light, Axis::Up);
    for (size_t i = 0; i < 3; ++i) {
        Vertex& vertex = vertices[i];
        const Vec3 soil = look.IsSnowy ? SnowColor * 0.92f : columns[corners[i].first].Color;
        vertex.Normal = normal;
        // Height counts towards the texture too, so that it is not stretched down steep slopes: a
        // rise of 5 shifts it by 10 / 25 = 0.4 of a repeat.
        vertex.Uv = Vec2(vertex.Position.x, vertex.Position.z + vertex.Position.y * 2) / GroundTile;
        vertex.Tint = mix(soil, layout.Cliff, steepness) * light;
    }
    mesh.Add(vertices[0], vertices[1], vertices[2], {});
}

Mesh Terrain::Ground(const Look& look) const {
    Mesh mesh;
    for (size_t column = 0; column + 1 < columns.size(); ++column) {
        const bool isUnderRoad = columns[column].X < 0 && columns[column + 1].X > 0;
        for (size_t row = 0; row + 1 < Rows; ++row) {
            // The strip beneath the road is drawn only where its left edge sinks to -1 or lower;
            // elsewhere the road covers it.
            if (isUnderRoad && std::min(Point(column, row).y, Point(column, row + 1).y) > -1) continue;
            AddFacet(mesh, {{{column, row}, {column + 1, row}, {column + 1, row + 1}}}, look);
            AddFacet(mesh, {{{column, row}, {column + 1, row + 1}, {column, row + 1}}}, look);
        }
    }
    return mesh;
}

Mesh Terrain::Water() const {
    constexpr float DeepWater = 2.5f;
    Mesh mesh;
    for (size_t column = 0; column + 1 < columns.size(); ++column) {
        for (size_t row = 0; row + 1 < Rows; ++row) {
            std::vector<Vertex> corners;
            for (Vec3 bed :
                 {Point(column, row), Point(column + 1, row), Point(column + 1, row + 1), Point(column, row + 1)})
                corners.push_back({.Position = {bed.x, layout.WaterLevel, bed.z},
                                   .Shade = Clamp01((layout.WaterLevel - bed.y) / DeepWater)});
            // One wet corner is enough to keep the cell, so the water runs on under the ground at
            // the shore. A bed 1 below the surface has a shade of 0.4.
            if (std::ranges::max(corners, {}, &Vertex::Shade).Shade > 0) mesh.AddFan(corners, {});
        }
    }
    return mesh;
}

Mesh Terrain::Road() {
    Mesh road = Surface{
        Spaced(-RoadEdge, RoadEdge, 4), Spaced(0, SegmentLength, 40), [](float x, float z) { return Vec3(x, 0, z); },
        [](float, float) {
            return Finish();
        }}.Build();
    road.ForEachVertex([](Vertex& vertex, const Finish&) {
        vertex.Uv = Vec2(vertex.Position.x + RoadEdge, vertex.Position.z) / RoadTile;
    });
    return road;
}

}  // namespace vx::bake
