/*
 * Builds a segment from its plan: the terrain first, then the props, then the light. Place rolls
 * the dice for the rows and keeps the spots that find footing, and Draw makes each prop once for
 * every level of detail, in the chunk where it stands. The near level of all chunks is then
 * joined, to cast the ground's shadows and to gather the lamps. Only after that are the chunks
 * trimmed and lit, because dropped faces still cast shadows and lamps shine across the borders
 * between chunks.
 */
#include "tools/bake/worlds/segment/Segment.h"

#include "tools/bake/worlds/segment/Lighting.h"
#include "tools/bake/worlds/segment/Terrain.h"

namespace vx::bake {
namespace {

struct Placement {
    // Points into the plan's rows, so the plan must outlive the placement.
    const PropRow* Row;
    Vec3 Position;
    /// -1 mirrors it for the left of the road.
    float Side;
    // Starts the same dice for each level of detail, so that size, paint and turn agree when one
    // level gives way to another.
    int Seed;
};

// A row on both sides is rolled once for each, so its count holds per side and the two sides
// differ.
std::vector<float> SidesOf(Side side) {
    if (side == Side::Both) return {-1, 1};
    return {side == Side::Left ? -1.f : 1.f};
}

std::vector<float> StationsOf(const PropRow& row, Dice& dice) {
    std::vector<float> stations;
    // The 0.01 absorbs rounding: 200 m at every 20 gives 9.99 and so 10 stations, from 0 to 180,
    // where a quotient a hair above 10 would add one at the very end. Without a spacing, the
    // stations are scattered at random.
    const int count = row.Every > 0 ? CeilToInt((row.Z.y - row.Z.x) / row.Every - 0.01f) : row.Count;
    for (int i = 0; i < count; ++i)
        stations.push_back(row.Every > 0 ? row.Z.x + row.Every * static_cast<float>(i) + dice.Between(0, row.Jitter)
                                         : dice.Within(row.Z));
    return stations;
}

bool MustGiveWay(const Placement& filler, const std::vector<Placement>& placed, const SegmentPlan& plan) {
    // The position marks the filler's near end, so the tests use a point half its length further
    // on.
    const Vec3 middle = filler.Position + Axis::Forward * filler.Row->Length / 2.f;
    if (IsWithin(plan.Gap, middle.z)) return true;
    // Fillers at the road's edge yield only to the gap. Others yield to what is already placed, so
    // a row can clear only the fillers that come after it in the plan.
    return filler.Row->X.x > RoadEdge + 0.5f && std::ranges::any_of(placed, [&](const Placement& other) {
               return length((other.Position - middle) * Vec3(1, 0, 1)) < other.Row->Clears;
           });
}

/// What stands on the road's edge keeps to the road's level. The rest stands on the ground, and not in the water.
std::optional<float> FootingOf(const PropRow& row, Vec3 at, const Terrain& terrain, float waterLevel) {
    if (std::abs(at.x) < RoadEdge + 0.5f) return 0;
    const float ground = terrain.HeightAt(at.x, at.z);
    // What floats rests on the water, or on the ground where that is higher, and so always finds
    // footing.
    if (row.Floats) return std::max(ground, waterLevel);
    return ground > waterLevel ? std::optional(ground) : std::nullopt;
}

std::vector<Placement> Place(const SegmentPlan& plan, const Terrain& terrain, float waterLevel) {
    std::vector<Placement> placed;
    Dice dice(plan.Seed);
    for (const PropRow& row : plan.Rows) {
        for (float side : SidesOf(row.Side)) {
            for (float z : StationsOf(row, dice)) {
                // Braces evaluate from left to right, which fixes the order of the rolls. They are
                // made before the spot is judged, so a refused prop does not shift the dice for
                // those after it.
                Placement placement{&row, {side * dice.Within(row.X), dice.Within(row.Y), z}, side, dice.Seed()};
                const auto footing = FootingOf(row, placement.Position, terrain, waterLevel);
                if (!footing || (row.IsFiller && MustGiveWay(placement, placed, plan))) continue;
                placement.Position.y += *footing;
                placed.push_back(placement);
            }
        }
    }
    return placed;
}

/// Leaves that would hang into the lanes are pushed back to the rail, and the foot of a mountain well behind it.
void KeepOffRoad(Mesh& mesh, float x) {
    const bool standsBack = x >= 2 * RoadEdge;
    const float nearest = RoadEdge + (standsBack ? 2 : -0.2f), headroom = standsBack ? 12 : 5;
    mesh.ForEachVertex([&](Vertex& vertex, const Finish&) {
        // Works in the prop's own space, where -x points to the road on either side. For a prop 3
        // m beyond RoadEdge, low vertices are held to x of at least -3.2. Higher ones may still
        // hang over.
        if (vertex.Position.y < headroom) vertex.Position.x = std::max(vertex.Position.x, nearest - x);
    });
}

/// What stands well back is never seen from close by, least of all one of a scattered crowd.
Detail DetailOf(const Placement& placement, Detail ofChunk) {
    constexpr float Nearby = 19, Remote = 45;
    const float distance = std::abs(placement.Position.x);
    // In a near chunk, props up to 19 m from the middle stay near, those up to 72 m are middle and
    // the rest far. In a middle chunk, far begins at 45 m. A row of one keeps the chunk's level.
    if (placement.Row->Count == 1 || ofChunk == Detail::Far) return ofChunk;
    if (distance > (ofChunk == Detail::Near ? 1.6f * Remote : Remote)) return Detail::Far;
    return distance > Nearby ? Detail::Middle : ofChunk;
}

void Draw(Scenery& scenery, const Placement& placement, Detail detail, const Look& look) {
    const PropRow& row = *placement.Row;
    Prop prop(placement.Seed);
    prop.Size = prop.Within(row.Size);
    prop.Length = row.Length;
    prop.Paint = row.Paints[prop.Below(row.Paints.size())];
    prop.Detail = DetailOf(placement, detail);
    prop.IsNight = look.IsNight;
    prop.IsSnowy = look.IsSnowy;
    // Must be rolled before Make, which may use fewer rolls at a coarser level; the prop would
    // otherwise turn as the levels change.
    const float turn = prop.Within(row.Turn) * placement.Side;
    row.Make(prop);
    if (row.X.x > RoadEdge + 1) KeepOffRoad(prop.Drawn.Solids, std::abs(placement.Position.x));
    // On the left, x is flipped and the turn reversed, which gives a true mirror image.
    scenery.Append(prop.Drawn, Placed(placement.Position, {0, turn, 0}, {placement.Side, 1, 1}));
}

/// Drops what faces away from the whole of the road.
void DropBackSides(Mesh& mesh) {
    std::erase_if(mesh.Triangles, [](const Triangle& triangle) {
        const float x = triangle.Centre().x;
        // All three normals must point away from the road, to within about 14 degrees.
        return std::abs(x) > 2 * RoadEdge && std::ranges::all_of(triangle.Corners, [&](const Vertex& corner) {
                   return corner.Normal.x * Sign(x) > 0.97f;
               });
    });
}

}  // namespace

Segment Segment::Build(const Look& look, const Layout& layout, size_t index) {
    const SegmentPlan& plan = layout.Segments.at(index);
    const Terrain terrain(layout, plan);
    Segment segment{
        .Road = Terrain::Road(), .Ground = terrain.Ground(look), .Water = terrain.Water(), .Tunnel = plan.Tunnel};
    for (const Placement& placement : Place(plan, terrain, layout.WaterLevel)) {
        // Five chunks share the length, so with 200 m a prop at z = 90 gives 2.25 and goes into
        // chunk 2. Jitter can carry one past the end, hence the cap at the last chunk.
        const auto chunk = static_cast<size_t>(placement.Position.z / SegmentLength * segment.Chunks.size());
        for (Detail detail : {Detail::Near, Detail::Middle, Detail::Far})
            Draw(segment.Chunks[std::min(chunk, segment.Chunks.size() - 1)][static_cast<size_t>(detail)], placement,
                 detail, look);
    }

    Scenery whole = segment.Whole(Detail::Near);
    segment.Lightmap = PaintLightmap(whole, segment.Ground, look, plan.Tunnel);
    // Lamps without reach light nothing. They go only from this joined copy, and stay in the
    // chunks for their halos.
    std::erase_if(whole.Lamps, [](const Lamp& lamp) { return lamp.Reach == 0; });
    for (Chunk& chunk : segment.Chunks) {
        for (Scenery& scenery : chunk) {
            DropBackSides(scenery.Solids);
            // All levels are lit by the lamps of the near one, so the light does not jump when the
            // detail changes.
            Illuminate(scenery, look, whole.Lamps, plan.Tunnel);
        }
    }
    return segment;
}

Scenery Segment::Whole(Detail detail) const {
    Scenery whole;
    for (const Chunk& chunk : Chunks) whole.Append(chunk[static_cast<size_t>(detail)]);
    return whole;
}

}  // namespace vx::bake
