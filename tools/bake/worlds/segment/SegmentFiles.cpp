/*
 * Writes a built segment as meshes, a lightmap, materials and the XML that ties them together.
 * SegmentWriter serves a single segment: AddGround and AddChunk write the files and hang an object
 * for each mesh under one of two groups, using the entry name that Write returns. Finish puts both
 * groups under the root and writes the XML, so it must come last; what is added later would be
 * missing from it. HalosOf supplies flat cards for lamps and ribbons, whose size travels in their
 * texture coordinates.
 */
#include "tools/bake/worlds/segment/SegmentFiles.h"

#include <fmt/format.h>
#include "tools/bake/mesh/Element.h"
#include "tools/bake/mesh/Glb.h"

namespace vx::bake {
namespace {

/// Metres from the camera at which each level of detail gives way to the next.
constexpr float NearRange = 48, MiddleRange = 150;
constexpr float HaloRange = 300, StreakRange = 130;

// The light of solids and walls is already in their tints, so normals can be left out. Halos and
// streaks keep all channels, since their normals and coordinates hold the shape of the cards.
constexpr Channels ColorsOnly{.Normals = false, .Uvs = false};
constexpr Channels Textured{.Normals = false};

/// Coarse numbers let more vertices be shared and pack into far fewer bytes. The colours are whole bytes, which the
/// game then keeps as such.
Mesh Coarsened(Mesh mesh) {
    // A step of 1/128 m moves a vertex by at most 4 mm on each axis. One of 1/85 is exactly three
    // steps of a byte: a tint of 0.25 becomes 21/85, which is 63/255.
    constexpr float StepsPerMetre = 128, ColorSteps = 85;
    mesh.ForEachVertex([](Vertex& vertex, const Finish&) {
        vertex.Position = round(vertex.Position * StepsPerMetre) / StepsPerMetre;
        vertex.Tint = round(vertex.Tint * ColorSteps) / ColorSteps;
        vertex.Shade = std::round(vertex.Shade * ColorSteps) / ColorSteps;
    });
    return mesh;
}

/// A level of detail is chosen by the distance to its own bounds. Specks at two corners give all levels the same.
Mesh Spanning(Mesh mesh, const Bounds& bounds) {
    constexpr float Speck = 0.02f;
    // An empty mesh must stay empty, or the specks alone would be written as a file and an object.
    if (mesh.Triangles.empty()) return mesh;
    // The specks reach inwards from their corners, so they do not widen the bounds they mark.
    for (const auto& [corner, inwards] : {std::pair(bounds.Min, Speck), std::pair(bounds.Max, -Speck)})
        mesh.AddFace({corner, corner + Axis::Up * inwards, corner + Axis::Forward * inwards}, Axis::Right, {});
    return mesh;
}

Element LightSwitch(std::string type, float z) {
    return Element("Object")
        .Set("class", "RoadTrigger")
        .Set("TriggerType", std::move(type))
        .Set("position", Vec3(0, 2, z))
        .Add(Element("BoxCollider").Set("Size", Vec3(2 * RoadEdge, 4, 1)));
}

class SegmentWriter {
public:
    // Keeps references to the output and the look, so both must outlive the writer.
    SegmentWriter(Output& out, const Look& look, size_t index)
        : out(out), look(look), name(fmt::format("Segment_{}", index)) {}

    void AddGround(const Segment& segment) {
        // Written first, because the materials of road and ground name its entry.
        const std::string lightmap = Write("Lightmap.png", segment.Lightmap.ToPng());
        // Each segment gets materials of its own, since the lightmap differs while the base is the
        // look's. Water has no lightmap and uses the look's material directly.
        const auto litBy = [&](const std::string& base) {
            return Write(base,
                         AsBytes(Element("Material").Set("base", look.Entry(base)).Set("_Lightmap", lightmap).ToXml()));
        };
        Add(surroundings, "Road", segment.Road, Textured, litBy("Road.mat"), {0, look.Fog.y});
        Add(surroundings, "Ground", segment.Ground, Textured, litBy("Ground.mat"), {0, look.Fog.y});
        Add(surroundings, "Water", segment.Water, ColorsOnly, look.Entry("Water.mat"), {0, look.Fog.y});
    }

    void AddChunk(const Chunk& chunk, size_t number) {
        // Level i is shown from ranges[i] to ranges[i + 1]: 0 to 48, 48 to 150, and from 150 to
        // the fog's limit. Another level of detail would need another number here.
        const float ranges[] = {0, NearRange, MiddleRange, look.Fog.y};
        Bounds bounds;
        // All levels must be measured before any is written, as each mesh is stretched to the
        // bounds of them all.
        for (const Scenery& level : chunk) bounds.Encapsulate(level.Solids.Measure());
        for (size_t level = 0; level < chunk.size(); ++level) {
            Mesh closed, open;
            // The triangles are split because the two kinds take different materials. Only tags
            // that equal OneSided exactly count as closed; everything else becomes a sheet.
            for (const Triangle& triangle : chunk[level].Solids.Triangles)
                (triangle.Tags == OneSided ? closed : open).Triangles.push_back(triangle);
            const Vec2 range(ranges[level], ranges[level + 1]);
            // The name gives chunk and level, so Solids_2_1 is the middle level of chunk 2.
            Add(surroundings, fmt::format("Solids_{}_{}", number, level), Spanning(closed, bounds), ColorsOnly,
                "worlds/Solid.mat", range);
            Add(surroundings, fmt::format("Sheets_{}_{}", number, level), Spanning(open, bounds), ColorsOnly,
                "worlds/Sheet.mat", range);
        }

        // Walls, lamps and ribbons are taken from the near level alone and shown at any distance
        // within their range. Those in the other two levels are not written.
        const Scenery& near = chunk.front();
        Element& mirrored = look.IsWet ? model : surroundings;
        Add(mirrored, fmt::format("Walls_{}", number), near.Walls, Textured, look.Entry("Walls.mat"), {0, look.Fog.y});
        Add(mirrored, fmt::format("Halos_{}", number), HalosOf(near.Lamps, near.Ribbons), {}, "worlds/Halo.mat",
            {0, HaloRange});
        // Streaks come from lamps and not from ribbons, and stay out of the mirrored group even on
        // a wet road.
        if (look.IsNight)
            Add(surroundings, fmt::format("Streaks_{}", number), HalosOf(near.Lamps, {}), {}, "worlds/Streak.mat",
                {0, StreakRange});
    }

    void Finish(std::optional<Vec2> tunnel) {
        Element root = Element("Object").Set("class", "RoadData").Set("RoadLength", SegmentLength);
        // At night the lights are on anyway, and the end of a zone would switch them off.
        if (tunnel && !look.IsNight) {
            // The zone and the two triggers use the same start and end, and must go on doing so if
            // either changes.
            root.Add(Element("RoadData")
                         .Add(Element("Zones").Add(Element("Item").Set("Start", tunnel->x).Set("End", tunnel->y))));
            root.Add(LightSwitch("NightLightZoneStart", tunnel->x)).Add(LightSwitch("NightLightZoneEnd", tunnel->y));
        }
        // The connection point marks the far end of the segment, one SegmentLength ahead of its
        // origin.
        root.Add(model)
            .Add(surroundings)
            .Add(Element("Object", "ConnectionPoint").Set("position", Axis::Forward * SegmentLength));
        out.Write(look.Bundle, look.Entry(name + ".xml"), root.ToXml());
    }

private:
    std::string Write(const std::string& file, ByteView bytes) {
        // Segment 3 keeps its files under "Segment_3/", beside its own "Segment_3.xml".
        const std::string entry = look.Entry(name + "/" + file);
        out.Write(look.Bundle, entry, bytes);
        return entry;
    }

    void Add(Element& parent, const std::string& part, const Mesh& mesh, Channels channels, const std::string& material,
             Vec2 range) {
        // Nothing to draw means neither file nor object, as with a chunk that has no walls.
        if (mesh.Triangles.empty()) return;
        // Coarsening touches positions, tints and shades only, so the normals and coordinates of
        // the halo cards come through exact.
        const std::string file = Write(part + ".glb", ToGlb(Coarsened(mesh), channels));
        parent.Add(Element("Object", part)
                       .Add(Element("MeshRenderer")
                                .Set("Mesh", file)
                                .Set("Materials", material)
                                .Set("MinDistance", range.x)
                                .Set("MaxDistance", range.y)));
    }

    Output& out;
    const Look& look;
    std::string name;
    /// The race draws "Model" a second time for reflections, so it holds only what a wet road mirrors.
    Element model{"Object", "Model"};
    Element surroundings{"Object", "Surroundings"};
};

}  // namespace

void WriteSegment(Output& out, const Look& look, const Segment& segment, size_t index) {
    SegmentWriter writer(out, look, index);
    writer.AddGround(segment);
    for (size_t number = 0; number < segment.Chunks.size(); ++number) writer.AddChunk(segment.Chunks[number], number);
    writer.Finish(segment.Tunnel);
}

Mesh HalosOf(const std::vector<Lamp>& lamps, const std::vector<Ribbon>& ribbons) {
    Mesh mesh;
    // The cards have no area until the shader spreads them, so `Mesh::Add` would drop them.
    const auto addCard = [&](Vec3 from, Vec3 to, Vec3 color, Vec2 spread) {
        // The corner's side, -1 or 1 on each axis, times the spread tells how far it is to be
        // moved from its point. A halo of 2 gives coordinates of -2 and 2.
        const auto corner = [&](Vec3 at, Vec2 side) {
            return Vertex{.Position = at, .Normal = Normalized(to - from), .Uv = side * spread, .Tint = color};
        };
        // The two triangles share the diagonal from (-1, -1) to (1, 1) and together make one card.
        mesh.Triangles.push_back({{corner(from, {-1, -1}), corner(from, {1, -1}), corner(to, {1, 1})}});
        mesh.Triangles.push_back({{corner(from, {-1, -1}), corner(to, {1, 1}), corner(to, {-1, 1})}});
    };
    // A lamp's card begins and ends at the same point, so its whole size comes from the spread.
    // Lamps without a halo only cast light and get no card.
    for (const Lamp& lamp : lamps)
        if (lamp.Halo > 0) addCard(lamp.Position, lamp.Position, lamp.Color, Vec2(lamp.Halo));
    // A ribbon already has its length between its two ends, so it is spread across its width alone
    // and the second coordinate stays 0.
    for (const Ribbon& ribbon : ribbons) addCard(ribbon.From, ribbon.To, ribbon.Color, {ribbon.Width, 0});
    return mesh;
}

}  // namespace vx::bake
