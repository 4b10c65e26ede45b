/*
 * Bakes sun, sky, lamps and the dimness of a tunnel into vertex tints, and paints the same light
 * for the ground into a picture. For the ground, triangles are projected along the sun's rays onto
 * the level y = 0 and cleared from a mask of sunlit texels, which is then softened and turned into
 * colour. Pools of lamplight come last, since they are added to finished pixels. Both paths ask
 * Gloom how far the tunnel replaces daylight. Rows of texels wrap from one end of the segment to
 * the other, while columns stop at the sides.
 */
#include "tools/bake/worlds/segment/Lighting.h"

namespace vx::bake {
namespace {

constexpr int MapWidth = 256, MapHeight = 640;
// The two scales differ, so distances on the map must be worked out for each axis, as AddPool does
// with its spread.
const Vec2 TexelsPerMetre = Vec2(MapWidth, MapHeight) / LightmapArea;
const Vec3 TunnelLight{0.3f, 0.28f, 0.38f};

/// 1 well inside the tunnel.
float Gloom(std::optional<Vec2> tunnel, Vec3 at) {
    // The gloom grows over the first 10 m from either mouth. In a tunnel from 40 to 100, z = 45 is
    // 5 m in, which is half way up the ramp. Hillside beside or above the tube stays in daylight.
    constexpr float Mouth = 10, HalfWidth = 11.5f, Ceiling = 10.5f;
    if (!tunnel || std::abs(at.x) > HalfWidth || at.y > Ceiling) return 0;
    return Ramp(0, Mouth, std::min(at.z - tunnel->x, tunnel->y - at.z));
}

Vec3 Lamplight(const std::vector<Lamp>& lamps, Vec3 at, Vec3 normal) {
    Vec3 sum(0);
    for (const Lamp& lamp : lamps) {
        const Vec3 toLamp = lamp.Position - at;
        const float reach = lamp.Reach * 1.2f;
        // A cheap test on z alone spares the lengths of distant lamps. It also skips a lamp
        // without reach at any distance, so Bell is not asked for a width of 0.
        if (std::abs(toLamp.z) >= 2 * reach) continue;
        // A surface facing the lamp takes all of its light, one side-on 0.55, and one turned away
        // still 0.1.
        sum += lamp.Color * Bell(length(toLamp), reach) * (0.55f + 0.45f * dot(normal, Normalized(toLamp)));
    }
    return sum;
}

size_t TexelAt(int x, int y) {
    // The remainder of a negative number is negative in C++, hence the second one: row -1 becomes
    // 639.
    return (y % MapHeight + MapHeight) % MapHeight * MapWidth + Clamp(x, 0, MapWidth - 1);
}

Vec2 ToTexels(Vec3 ground) {
    return Vec2(ground.x + LightmapArea.x / 2, ground.z) * TexelsPerMetre;
}

void Darken(std::vector<float>& sun, std::array<Vec2, 3> corners) {
    std::ranges::sort(corners, {}, [](Vec2 corner) { return corner.y; });
    const auto [top, middle, bottom] = corners;
    const auto edgeAt = [](Vec2 from, Vec2 to, float y) { return mix(from.x, to.x, InverseLerp(from.y, to.y, y)); };
    // Each row is filled between the long edge, top to bottom, and whichever short edge it
    // crosses. Stopping before bottom.y leaves flat triangles without rows, so no edge of zero
    // height is divided by. Rows off the map are left for TexelAt to wrap.
    for (int row = CeilToInt(top.y); static_cast<float>(row) < bottom.y; ++row) {
        const auto y = static_cast<float>(row);
        const float a = edgeAt(top, bottom, y), b = y < middle.y ? edgeAt(top, middle, y) : edgeAt(middle, bottom, y);
        // Columns are cut here, as TexelAt would otherwise pile what lies outside onto the border.
        const int end = std::min(CeilToInt(std::max(a, b)), MapWidth);
        for (int x = std::max(CeilToInt(std::min(a, b)), 0); x < end; ++x) sun[TexelAt(x, row)] = 0;
    }
}

/// `clearance` leaves out what lies too low to shade anything but itself.
void CastShadows(std::vector<float>& sun, const Mesh& mesh, Vec3 towardsSun, float clearance) {
    for (const Triangle& triangle : mesh.Triangles) {
        if (triangle.Finish.Glow > 0 || triangle.Centre().y < clearance) continue;
        std::array<Vec2, 3> shadow;
        // Slides each corner down the sun's ray to y = 0. With the sun at (0.6, 0.8, 0), a corner
        // 8 m up lands 6 m towards -x. Corners below 0 stay where they are, and the sun must stand
        // above the horizon.
        std::ranges::transform(triangle.Corners, shadow.begin(), [&](const Vertex& corner) {
            return ToTexels(corner.Position - towardsSun * std::max(corner.Position.y, 0.f) / towardsSun.y);
        });
        Darken(sun, shadow);
    }
}

// The mean of nine texels turns a straight shadow edge into steps of 1, 2/3, 1/3 and 0.
float Softened(const std::vector<float>& sun, int x, int y) {
    float sum = 0;
    for (int row = y - 1; row <= y + 1; ++row)
        sum += sun[TexelAt(x - 1, row)] + sun[TexelAt(x, row)] + sun[TexelAt(x + 1, row)];
    return sum / 9;
}

/// A pool is longer than it is wide, as it is seen at a low angle.
void AddPool(Picture& map, const Lamp& lamp) {
    const Vec2 centre = ToTexels(lamp.Position), spread = Vec2(0.58f, 0.75f) * lamp.Reach * TexelsPerMetre;
    const glm::ivec2 first(centre - spread * 2.3f), last(centre + spread * 2.3f);
    // The rows may run past either end and wrap. Alpha gains nothing, so it still tells only of
    // the sun.
    for (int y = first.y; y <= last.y; ++y)
        for (int x = std::max(first.x, 1); x <= std::min(last.x, MapWidth - 2); ++x)
            map.Pixels[TexelAt(x, y)] += Vec4(lamp.Color * 0.85f * Bell(length((Vec2(x, y) - centre) / spread), 1), 0);
}

}  // namespace

Vec3 Daylight(const LightLook& light, Vec3 normal) {
    // The sun's share is 0.15 on a surface side-on to it and reaches 0 only a little beyond that,
    // which softens the edge of the shade.
    return mix(light.Below, light.Above, normal.y / 2 + 0.5f) +
           light.Sun * Clamp01(dot(normal, light.Direction) * 0.85f + 0.15f);
}

void Illuminate(Scenery& scenery, const Look& look, const std::vector<Lamp>& lamps, std::optional<Vec2> tunnel) {
    constexpr float FogOnLights = 0.6f;
    for (Mesh* mesh : {&scenery.Solids, &scenery.Walls}) {
        for (Triangle& triangle : mesh->Triangles) {
            for (Vertex& corner : triangle.Corners) {
                // The finish's colour moves into the tint and is set to white below, so it is not
                // counted twice. Tints are multiplied in place, so a scenery must pass through
                // here only once.
                corner.Tint *= triangle.Finish.Color;
                if (triangle.Finish.Glow > 0) {
                    corner.Shade = look.IsNight ? FogOnLights : 1;
                    continue;
                }
                const float gloom = Gloom(tunnel, corner.Position);
                // Snow goes on before the light, so that it is lit like the rest. It starts on
                // slopes of about 65 degrees, covers those under about 49, and thins out into the
                // tunnel.
                if (look.IsSnowy)
                    corner.Tint = mix(corner.Tint, SnowColor, Ramp(0.42f, 0.66f, corner.Normal.y) * (1 - gloom));
                corner.Tint *= mix(Daylight(look.Light, corner.Normal), TunnelLight, gloom) +
                               Lamplight(lamps, corner.Position, corner.Normal);
            }
            triangle.Finish.Color = Vec3(1);
        }
    }
}

Picture PaintLightmap(const Scenery& scenery, const Mesh& ground, const Look& look, std::optional<Vec2> tunnel) {
    std::vector<float> sun(static_cast<size_t>(MapWidth) * MapHeight, 1);
    CastShadows(sun, scenery.Solids, look.Light.Direction, 0.2f);
    CastShadows(sun, scenery.Walls, look.Light.Direction, 0);
    CastShadows(sun, ground, look.Light.Direction, 4);

    Picture map = Picture::Paint(MapWidth, MapHeight, [&](Vec2 at) {
        const glm::ivec2 texel(at * Vec2(MapWidth, MapHeight));
        const Vec2 place = (at - Vec2(0.5f, 0)) * LightmapArea;
        const float gloom = Gloom(tunnel, {place.x, 0, place.y});
        // Shadows fade out between 0.4 and 0.49 of the width from the middle, about 26 to 31 m, so
        // none is cut off at the map's side.
        const float lit =
            mix(Softened(sun, texel.x, texel.y), 1.f, Ramp(0.4f, 0.49f, std::abs(at.x - 0.5f))) * (1 - gloom);
        return Vec4(mix(mix(look.Light.GroundShaded, look.Light.GroundLit, lit), TunnelLight * 1.3f, gloom) / 2.f, lit);
    });
    // A lamp without reach would have a spread of 0, by which AddPool divides.
    for (const Lamp& lamp : scenery.Lamps)
        if (lamp.Reach > 0) AddPool(map, lamp);
    return map;
}

}  // namespace vx::bake
