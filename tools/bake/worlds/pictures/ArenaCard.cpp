/*
 * Paints an arena's card by photographing a few segments of its world. CardScene sets the view's
 * segments end to end in one mesh and marks each triangle with its layer, from which Shade picks
 * the colouring before it mixes in fog. PaintArenaCard then takes a second picture with the same
 * camera that holds distances instead of colours. Lamps and ribbons are added last, as halos that
 * those distances hide behind nearer scenery.
 */
#include "tools/bake/worlds/pictures/ArenaCard.h"

#include "tools/bake/mesh/Photograph.h"
#include "tools/bake/worlds/pictures/Sky.h"
#include "tools/bake/worlds/pictures/Surfaces.h"
#include "tools/bake/worlds/segment/Lighting.h"
#include "tools/bake/worlds/segment/Segment.h"
#include "tools/bake/worlds/segment/Terrain.h"

namespace vx::bake {
namespace {

constexpr int Width = 768, Height = 480;
constexpr float FieldOfView = 52, Tilt = 2;
// Distances are stored as shares of this, so 250 m becomes 0.25.
constexpr float FarthestDepth = 1000;

/// Which shader the race would draw a triangle with. It travels in the finish's `Paint`.
enum class Layer { Solid, Wall, Road, Ground, Water };

class CardScene {
public:
    // The eye must be set before the segments are added, since Add turns triangles towards it. The
    // order of the view's segments is their order along the road.
    CardScene(const Look& look, const Layout& layout, const CardView& view)
        : look(look), layout(layout), eye(view.Eye), sky(PaintPanorama(look, 2048)) {
        for (size_t index : view.Segments) Add(Segment::Build(look, layout, index));
    }

    Vec3 Shade(const Vertex& point, const Finish& finish) const {
        const Vec3 ray = normalize(point.Position - eye);
        const auto layer = static_cast<Layer>(finish.Paint);
        const float distant = InverseLerp(look.Fog.x, look.Fog.y, distance(point.Position, eye));
        // The fog thickens early and then levels off: halfway through its range, 0.5 * 1.5 gives
        // 0.75. Water takes 0.7 of that. Elsewhere a low Shade holds the fog back nearby and loses
        // its effect at full distance. Height takes off up to 30 percent.
        const float fog = distant * (2 - distant) * (layer == Layer::Water ? 0.7f : mix(point.Shade, 1.f, distant)) *
                          (1 - 0.3f * Ramp(0, 60, point.Position.y));
        return mix(ColorOf(layer, point, ray), HazeColor(look.Sky, ray), fog);
    }

    Vec4 Backdrop(Vec3 direction) const { return sky.Sample(PanoramaPlace(direction)); }

    Mesh Triangles;
    /// Only the lamps and the ribbons.
    Scenery Lights;

private:
    // The number of lightmaps so far is also the number of segments placed, so the first lands at
    // 0 m, the second at 200 and the third at 400. The lightmap is therefore stored last, after
    // the place and the detail have been chosen.
    void Add(const Segment& segment) {
        const Mat4 place = Placed(Axis::Forward * SegmentLength * static_cast<float>(lightmaps.size()));
        const auto add = [&](Mesh mesh, Layer layer) {
            for (Triangle& triangle : mesh.Triangles) {
                triangle.Finish.Paint = static_cast<float>(layer);
                // The race draws both faces of scenery, and a photograph only the front.
                const auto& [a, b, c] = triangle.Corners;
                // A positive product means that the triangle's normal points away from the eye;
                // swapping two corners turns it round.
                if (dot(cross(b.Position - a.Position, c.Position - a.Position),
                        MultiplyPoint(place, a.Position) - eye) > 0)
                    std::swap(triangle.Corners[1], triangle.Corners[2]);
            }
            Triangles.Append(mesh, place);
        };
        const Scenery scenery = segment.Whole(lightmaps.empty() ? Detail::Near : Detail::Middle);
        add(scenery.Solids, Layer::Solid);
        add(scenery.Walls, Layer::Wall);
        add(segment.Road, Layer::Road);
        add(segment.Ground, Layer::Ground);
        add(segment.Water, Layer::Water);
        Lights.Append({.Lamps = scenery.Lamps, .Ribbons = scenery.Ribbons}, place);
        lightmaps.push_back(segment.Lightmap);
    }

    Vec4 LightAt(Vec3 at) const {
        // The minimum keeps a point at or past the far end on the last lightmap. Taking off the
        // index below makes the coordinate local to its segment: at 450 m the index is 2. The 0.5
        // puts the middle of the road in the middle of the picture.
        const size_t index = std::min(static_cast<size_t>(at.z / SegmentLength), lightmaps.size() - 1);
        return lightmaps[index].Blend(Vec2(at.x, at.z) / LightmapArea + Vec2(0.5f, -static_cast<float>(index)));
    }

    Vec3 ColorOf(Layer layer, const Vertex& point, Vec3 ray) const {
        if (layer == Layer::Solid) return point.Tint;
        if (layer == Layer::Wall) {
            // The alpha is the share of the wall's own tint that remains, and the colour is added
            // on top.
            const Vec4 window = WallSurface(look, fract(point.Uv));
            return point.Tint * window.a + Vec3(window);
        }
        // Reflections grow as the view flattens: a level ray gives 1, while one with y at -0.5
        // gives about 0.03. Rays that point upwards count as level.
        const float grazing = std::pow(1 + std::min(ray.y, 0.f), 5.f);
        // Compares compass directions only, so the sun's height does not matter: 1 straight
        // towards it, 0 from a right angle onwards.
        const float sunward =
            std::max(dot(normalize(ray * Vec3(1, 0, 1)), normalize(look.Sky.Sun * Vec3(1, 0, 1))), 0.f);
        if (layer == Layer::Water) {
            const Vec4 waves = WaterSurface(fract(Vec2(point.Position.x, point.Position.z) / 50.f));
            return mix(look.Water, look.Sky.Middle, 0.35f * grazing) * (0.86f + 0.28f * waves.r) +
                   (look.Sky.Halo * std::pow(sunward, 48.f) + look.Sky.Horizon * 0.22f) * waves.g;
        }
        const Vec4 surface =
            layer == Layer::Road ? RoadSurface(look, fract(point.Uv)) : GroundSurface(look, layout, fract(point.Uv));
        const Vec4 light = LightAt(point.Position);
        // Because of the doubling, a light of 0.5 leaves the surface as it is and a stronger one
        // brightens it. The sheen keeps 15 percent of its strength where the light's alpha is 0.
        return Vec3(surface) * Vec3(light) * 2.f * point.Tint +
               look.Road.Sheen * grazing * (0.1f + std::pow(sunward, 12.f)) * surface.a * (0.15f + 0.85f * light.a);
    }

    // Held by reference, so both must outlive the scene.
    const Look& look;
    const Layout& layout;
    Vec3 eye;
    Picture sky;
    std::vector<Picture> lightmaps;
};

/// Screens a halo over whatever lies behind its light.
void AddHalo(Picture& picture, const Picture& depths, const Photograph& camera, Vec3 at, Vec3 color, float radius) {
    const Vec3 seen = Inverse(LookRotation(camera.Target - camera.Eye)) * (at - camera.Eye);
    // Drops lights behind the camera or less than 3 m ahead, which also keeps the division below
    // away from zero.
    if (seen.z < 3) return;
    // The field of view spans the height: at a depth of 10 m, 240 / tan(26°) / 10 gives about 49
    // pixels to a metre.
    const float pixelsPerMetre = Height / 2.f / std::tan(FieldOfView * Deg2Rad / 2) / seen.z;
    const Vec2 centre = Vec2(Width, Height) / 2.f + Vec2(seen.x, -seen.y) * pixelsPerMetre;
    const float reach = radius * pixelsPerMetre;
    const glm::ivec2 first(max(centre - reach, 0.f)), last(min(centre + reach, Vec2(Width - 1, Height - 1)));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Scenery hides the halo only if it is nearer than the light by more than two radii,
            // so surfaces right around the light still show it. With a light 50 m away and a
            // radius of 1, that means nearer than 48 m.
            if (depths.Pixels[y * Width + x].r * FarthestDepth < length(seen) - 2 * radius) continue;
            Vec4& pixel = picture.Pixels[y * Width + x];
            // Screening adds a share of what is left up to 1: a pixel of 0.5 under a halo of 0.6
            // becomes 0.8. The halo falls off as a square, to a quarter halfway out, and leaves
            // alpha alone.
            pixel += (1.f - pixel) * Vec4(color * Square(std::max(1 - distance(Vec2(x, y), centre) / reach, 0.f)), 0);
        }
    }
}

}  // namespace

Picture PaintArenaCard(const Look& look, const Layout& layout, const CardView& view) {
    const CardScene scene(look, layout, view);
    Photograph camera{.Width = Width,
                      .Height = Height,
                      .Eye = view.Eye,
                      .Target = view.Eye + DirectionOf(view.Bearing, Tilt),
                      .FieldOfView = FieldOfView,
                      .Shade = [&](const Vertex& point, const Finish& finish) { return scene.Shade(point, finish); },
                      .Backdrop = [&](Vec3 direction) { return scene.Backdrop(direction); },
                      .Samples = 2};
    Picture picture = camera.Take(scene.Triangles);

    // Size, eye and target stay as they were, so a pixel here matches the same pixel of the
    // finished picture.
    camera.Shade = [&](const Vertex& point, const Finish&) {
        return Vec3(distance(point.Position, view.Eye) / FarthestDepth);
    };
    // Open sky counts as 1, the farthest depth, so it does not hide lights within that distance.
    camera.Backdrop = [](Vec3) { return Vec4(1); };
    camera.Samples = 1;
    const Picture depths = camera.Take(scene.Triangles);
    for (const Lamp& lamp : scene.Lights.Lamps)
        if (lamp.Halo > 0) AddHalo(picture, depths, camera, lamp.Position, lamp.Color, lamp.Halo);
    // A ribbon becomes a chain of overlapping halos half a width apart, each dimmed because they
    // add up: 10 m at a width of 0.5 takes 40 steps.
    for (const auto& [from, to, color, width] : scene.Lights.Ribbons)
        for (float share : Spaced(0, 1, CeilToInt(distance(from, to) / width * 2)))
            AddHalo(picture, depths, camera, mix(from, to, share), color * 0.45f, width);
    return picture;
}

}  // namespace vx::bake
