/*
 * Makes the props and camera textures that are the same for every world, and copies the template
 * files unchanged. The textures come from functions that return a colour for a position in the
 * picture, which Picture::Paint calls. The props come from functions that fill a Prop with solids
 * and lights, which WriteMeshes turns into one .glb for the solids and another for the halos.
 * WriteFixtures runs them all.
 */
#include "tools/bake/worlds/Fixtures.h"

#include "tools/bake/mesh/Glb.h"
#include "tools/bake/worlds/segment/SegmentFiles.h"

namespace vx::bake {
namespace {

const std::string Bundle = "bundle";
const Vec3 NitroBlue{0.1f, 0.7f, 1};

/// A board of squares with a corner at `origin`.
void Chequers(Prop& prop, Vec3 origin, Vec3 across, Vec3 along, glm::ivec2 squares, Vec3 facing) {
    // `across` and `along` are the sides of a single square, so their lengths set its size. Either
    // may point backwards, which is why the caller states the facing separately.
    for (int row = 0; row < squares.y; ++row) {
        for (int column = 0; column < squares.x; ++column) {
            const Vec3 corner = origin + across * static_cast<float>(column) + along * static_cast<float>(row);
            prop.Face({corner, corner + across, corner + across + along, corner + along}, facing,
                      Glowing((row + column) % 2 == 0 ? 0xF0F0F4 : 0x16141E));
        }
    }
}

void FinishLine(Prop& prop) {
    constexpr float Span = 9.6f, Square = 0.8f, Banner = 6;
    const Vec3 gold(1, 0.72f, 0.12f);
    Chequers(prop, {-8, 0.05f, -2}, Axis::Right, Axis::Forward, {16, 4}, Axis::Up);
    prop.Box({-Span, Banner, -0.4f}, {Span, Banner + 3 * Square, 0.4f}, Matte(0x2A2440));
    for (float side : BothSides) {
        // The board covers the banner exactly: 24 squares of 0.8 are 19.2, twice Span, and three
        // are its height of 2.4. At 0.5 it stands 0.1 in front of the box, whose faces are at 0.4.
        Chequers(prop, {-Span, Banner, side * 0.5f}, Axis::Right * Square, Axis::Up * Square, {24, 3},
                 Axis::Forward * side);
        prop.Box({side * (Span - 0.7f), -8, -0.6f}, {side * (Span + 0.7f), 9.2f, 0.6f}, Matte(0x4A2CB0));
        prop.Neon({side * Span, 0, -0.7f}, {side * Span, 9.2f, -0.7f}, gold, 0.14f);
        for (float y : {Banner - 0.15f, Banner + 3 * Square + 0.15f})
            prop.Neon({-Span, y, side * 0.55f}, {Span, y, side * 0.55f}, gold, 0.12f);
        prop.Light({side * Span, 9.6f, 0}, gold, 3.5f);
        for (float z : {-12.f, -24.f, -36.f, -48.f}) {
            prop.Beam({side * 9.2f, 0, z}, {side * 9.2f, 5.6f, z}, 0.06f, Matte(0xD8D8E0));
            // A flag of 2 by 6 half-unit squares, reaching from its pole towards the track. Its
            // top, 2.6 + 6 * 0.5 = 5.6, is level with the top of the pole.
            Chequers(prop, {side * 9.2f, 2.6f, z}, Axis::Right * side * -0.5f, Axis::Up * 0.5f, {2, 6}, Oncoming);
        }
    }
}

/// A gas bottle, with its label towards +z.
void NitroBottle(Prop& prop) {
    constexpr int Sides = 14;
    prop.Turned({}, {{0, -0.62f}, {0.3f, -0.6f}, {0.36f, -0.5f}, {0.36f, -0.3f}}, Sides, Glowing(0x1660F0));
    // The label is 0.01 wider than the bands it meets at heights -0.3 and 0.2, so it stands
    // slightly proud of them.
    prop.Turned({}, {{0.37f, -0.3f}, {0.37f, 0.2f}}, Sides, Glowing(0xF0FAFF));
    prop.Turned({}, {{0.36f, 0.2f}, {0.35f, 0.36f}, {0.26f, 0.52f}, {0.11f, 0.62f}}, Sides, Glowing(0x2A9CFF));
    prop.Turned({}, {{0.1f, 0.62f}, {0.1f, 0.74f}, {0.19f, 0.75f}, {0.19f, 0.84f}, {0, 0.85f}}, 8, Glowing(0xFFC830));
    // Paints shading into the tint: the full colour where the surface faces +z, 0.72 of it at the
    // sides and 0.44 at the back. It reaches only what has been added so far, so the chevrons that
    // follow keep their own tint.
    prop.Drawn.Solids.ForEachVertex(
        [](Vertex& vertex, const Finish&) { vertex.Tint *= 0.72f + 0.28f * vertex.Normal.z; });
    for (float y : {-0.15f, 0.04f}) prop.Chevron({0, y, 0.4f}, 0.19f, Axis::Up, Glowing(0x1248D0));
    prop.Light({0, 0, -3.2f}, NitroBlue, 1.7f);
}

void HelicopterBody(Prop& prop) {
    const Finish hull = Matte(0xF0F2F8), livery = Matte(0x1C48B8), metal = Matte(0x30303C);
    Mesh cabin = Blob({1.1f, 1.15f, 2.5f}, 9, hull, 0.85f);
    // Colours the one cabin mesh by the height of each triangle's centre: livery for the belly and
    // dark for a band of windows that leaves out the rear. The two ranges don't overlap, so their
    // order doesn't matter.
    for (Triangle& triangle : cabin.Triangles) {
        const Vec3 at = triangle.Centre();
        if (at.y < -0.25f) triangle.Finish = livery;
        if (at.y > 0 && at.y < 0.9f && at.z > -0.4f) triangle.Finish = Matte(0x182848);
    }
    prop.Drawn.Solids.Append(cabin);
    prop.Drawn.Solids.Append(Blob({0.6f, 0.45f, 1.4f}, 5, livery), Placed({0, 1.15f, -0.5f}));
    prop.Tube({{0, 0.35f, -2, 0.55f}, {0, 0.6f, -4, 0.26f}, {0, 0.8f, -7, 0.15f}}, 8, livery);
    prop.Face({{0, 0.1f, -7.1f}, {0, 0.8f, -6.3f}, {0, 2.3f, -7.2f}, {0, 2.3f, -7.7f}}, Axis::Right, hull);
    prop.Face({{-1.2f, 0.75f, -6}, {0, 0.75f, -5.4f}, {1.2f, 0.75f, -6}, {0, 0.75f, -6.2f}}, Axis::Up, hull);
    prop.Beam({0, 1.4f, 0}, {0, 2, 0}, 0.12f, metal);
    for (float side : BothSides) {
        prop.Tube({{side * 1.1f, -1.65f, -1.8f, 0.07f},
                   {side * 1.1f, -1.65f, 1.6f, 0.07f},
                   {side * 1.1f, -1.4f, 2.2f, 0.07f}},
                  4, metal);
        for (float z : {-1.f, 1.f}) prop.Beam({side * 0.6f, -0.8f, z}, {side * 1.1f, -1.65f, z}, 0.06f, metal);
        prop.Light({side * 1.2f, 0, 0}, side < 0 ? Vec3(1, 0.1f, 0.1f) : Vec3(0.1f, 1, 0.4f), 0.9f);
    }
    prop.Light({0, -1.2f, 1.9f}, {0.9f, 0.95f, 1}, 2);
}

void HelicopterRotor(Prop& prop) {
    constexpr float Reach = 5.2f;
    // Each blade is a flat triangle from the hub, 0.1 radians wide, which makes about 0.52 at the
    // tip.
    for (float angle : Spaced(0, FullTurn * 0.75f, 3))
        prop.Face({{0, 0, 0}, Around(angle - 0.05f) * Reach, Around(angle + 0.05f) * Reach}, Axis::Up, Matte(0x30303C));
}

/// Faint specks, out of focus, which catch the light towards the edges of the picture.
Vec4 LensDirt(Vec2 at) {
    constexpr int Specks = 40;
    // Matches the 320 by 180 picture, so that specks come out round and not stretched.
    const Vec2 aspect(16.f / 9, 1);
    float dirt = 0;
    for (int speck = 0; speck < Specks; ++speck) {
        // Squaring favours small specks: a hash of 0.5 gives a radius of 0.0275, well below the
        // middle of the range.
        const float radius = 0.015f + 0.05f * Square(Hash(speck, 3));
        dirt += 0.09f * Ramp(radius, radius * 0.6f, length((at - Vec2(Hash(speck, 1), Hash(speck, 2))) * aspect));
    }
    // Keeps the middle of the picture clear: nothing within 0.2 of the centre, full strength from
    // 0.45.
    return {Vec3(dirt * Ramp(0.2f, 0.45f, distance(at, Vec2(0.5f)))), 1};
}

/// Drops that land on a wet road, one to each cell of a grid that repeats. Red is the distance from the drop, as a
/// share of its widest ring; green the moment in its cycle at which it lands; blue where a ring can be.
Vec4 RainDrops(Vec2 at) {
    constexpr int Cells = 6;
    constexpr float Widest = 0.3f;
    // The limit keeps a position of exactly 1 in the last cell.
    const glm::ivec2 cell = glm::min(glm::ivec2(at * float(Cells)), Cells - 1);
    const Vec2 inCell = at * float(Cells) - Vec2(cell);
    const int seed = cell.y * Cells + cell.x;
    // Holds the centre within 0.18 of the cell's middle. With the widest ring of 0.3 that reaches
    // at most 0.48, so no ring crosses into the next cell, nor over the edge where the picture
    // repeats.
    const Vec2 centre = Vec2(0.5f) + (Vec2(Hash(seed, 1), Hash(seed, 2)) - 0.5f) * (1 - 2 * Widest) * 0.9f;
    const float reach = Widest * (0.7f + 0.3f * Hash(seed, 3));
    const float distance = glm::distance(inCell, centre) / reach;
    return {std::min(distance, 1.f), Hash(seed, 4), Ramp(1, 0.85f, distance), 1};
}

/// Streaks of light that run along a car's body in the nitro's flash, brightest along their middle.
Vec4 NitroStreaks(Vec2 at) {
    constexpr int Streaks = 9;
    float light = 0;
    for (int streak = 0; streak < Streaks; ++streak) {
        const float phase = Hash(streak, 1) * FullTurn, height = Hash(streak, 2);
        // One, two or three whole waves fit across the width, so a streak meets itself where the
        // picture repeats.
        const float wave = 0.06f * std::sin(at.x * FullTurn * float(1 + streak % 3) + phase);
        // Measures the distance around the top and bottom edges. Without the wave, 0.95 and 0.05
        // give 0.9 + 1.5 = 2.4, then 0.4, then 0.1. The 1.5 also keeps the argument of fmod
        // positive.
        const float across = std::abs(std::fmod(at.y - height - wave + 1.5f, 1.f) - 0.5f);
        light += Bell(across, 0.012f + 0.02f * Hash(streak, 3)) * (0.5f + 0.5f * Fractal(at * 8.f + height, 3, {8, 8}));
    }
    return {Vec3(std::min(light, 1.f)), 1};
}

void WriteMeshes(Output& out, const std::string& name, PropMaker make) {
    Prop prop(0);
    // Their lights burn in every world.
    prop.IsNight = true;
    make(prop);
    out.Write(Bundle, "worlds/" + name + ".glb", ToGlb(prop.Drawn.Solids, {.Finishes = true}));
    const Mesh halos = HalosOf(prop.Drawn.Lamps, prop.Drawn.Ribbons);
    // A prop without lamps or neon, such as the rotor, gets no halo file.
    if (!halos.Triangles.empty()) out.Write(Bundle, "worlds/" + name + "_Halos.glb", ToGlb(halos));
}

}  // namespace

void WriteFixtures(Output& out, const Path& templates) {
    out.Write(Resources, "camera/LensDirt.png", Picture::Paint(320, 180, LensDirt).ToPng());
    out.Write(Resources, "camera/RainDrops.png", Picture::Paint(192, 192, RainDrops).ToPng());
    out.Write(Resources, "camera/NitroStreaks.png", Picture::Paint(256, 128, NitroStreaks).ToPng());
    WriteMeshes(out, "FinishLine", FinishLine);
    WriteMeshes(out, "NitroBottle", NitroBottle);
    WriteMeshes(out, "HelicopterBody", HelicopterBody);
    WriteMeshes(out, "HelicopterRotor", HelicopterRotor);
    for (const Path& file : FilesAt(templates)) out.Write(Bundle, "worlds" / file.filename(), Files::ReadBytes(file));
}

}  // namespace vx::bake
