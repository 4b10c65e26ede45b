/*
 * Describes the studio as light that depends on direction alone, and lights meshes with it.
 * LightFrom adds up a dim background, a ceiling panel and the softboxes, and Environment pairs its
 * sharp form with a blurred brightness. StudioCubeMap stores that for the showroom, while
 * Portrait::Take looks it up for reflections through Lit, so baked pictures and the showroom share
 * one set of lamps.
 */
#include "tools/bake/cars/Studio.h"

#include "tools/bake/mesh/Photograph.h"

namespace vx::bake {
namespace {

/// A cube map holds the square root of its light over this.
constexpr float CubeRange = 8;

/// A lamp on the wall, bounded by bearings (radians from +z towards +x) and by sines of elevation.
struct Softbox {
    Vec3 Light;
    // May run past Pi, for a lamp that spans the back wall, but not below -Pi, where the lookup
    // does not search.
    Vec2 Bearings;
    Vec2 Heights;
    /// The share of the light that is left at its top. A flat lamp would turn the glass grey.
    float Fade;
};

const Softbox Softboxes[] = {
    {Vec3(0.9f, 0.95f, 1) * 5.5f, {1.2f, 2.9f}, {0.1f, 0.36f}, 0.05f},
    {Vec3(0.75f, 0.88f, 1) * 3.5f, {-1.75f, -0.95f}, {0.08f, 0.3f}, 0.1f},
    {Vec3(0.25f, 0.7f, 1) * 3.2f, {-2.3f, -1.2f}, {0.32f, 0.44f}, 1},
    {Vec3(1, 0.45f, 0.6f) * 1.8f, {2.7f, 3.6f}, {0.2f, 0.34f}, 1},
    {Vec3(0.1f, 0.55f, 1) * 1.2f, {-2.95f, -2.45f}, {0.02f, 0.2f}, 1},
    {Vec3(1, 0.15f, 0.45f) * 1.1f, {-2.4f, -1.9f}, {0.02f, 0.2f}, 1},
    {Vec3(1, 0.95f, 0.9f) * 2.6f, {0.25f, 0.9f}, {0.08f, 0.3f}, 0.1f},
    {Vec3(2.4f), {-0.65f, -0.3f}, {0.08f, 0.5f}, 1},
    {Vec3(1.5f), {0.3f, 1.3f}, {0.4f, 0.6f}, 1},
};

float Within(float x, Vec2 range, float softness) {
    return Ramp(range.x - softness, range.x + softness, x) * Ramp(range.y + softness, range.y - softness, x);
}

// Blur is not sampled: it widens the soft edges of the lamps, which spreads their light.
Vec3 LightFrom(Vec3 direction, float blur) {
    Vec3 light = mix(Vec3(0.012f, 0.014f, 0.02f), Vec3(0.06f, 0.07f, 0.1f), Ramp(-0.1f - blur, 0.5f, direction.y));
    // Dividing by y finds where the direction meets a ceiling one unit up. Near the horizon that
    // point runs off to infinity, hence the limit.
    if (direction.y > 0.05f) {
        const Vec2 onCeiling = Vec2(direction.x, direction.z) / direction.y;
        const Vec2 across(-1.1f, 0.35f);
        const float softness = 0.03f + 2 * blur;
        light += Vec3(0.85f, 0.93f, 1) * 4.2f * Within(onCeiling.x, across, softness) *
                 Within(onCeiling.y, {-1.5f, 1.1f}, softness) * mix(1.f, 0.08f, Ramp(across.x, across.y, onCeiling.x));
    }
    const float bearing = std::atan2(direction.x, direction.z);
    // atan2 jumps from Pi to -Pi at the back, so the bearing is tried a full turn on as well: -3
    // is also 3.28, inside the lamp from 2.7 to 3.6.
    for (const Softbox& box : Softboxes) {
        const float sideways =
            Within(bearing, box.Bearings, 0.1f + blur) + Within(bearing + FullTurn, box.Bearings, 0.1f + blur);
        light += box.Light * sideways * Within(direction.y, box.Heights, 0.018f + blur) *
                 mix(1.f, box.Fade, Ramp(box.Heights.x - 0.04f, box.Heights.y - 0.03f, direction.y));
    }
    return light;
}

/// The sharp light, and in alpha its blurred brightness, which metallic paint scatters.
Vec4 Environment(Vec3 direction) {
    return {LightFrom(direction, 0), dot(LightFrom(direction, 0.26f), Vec3(0.25f))};
}

Vec3 Lit(const Vertex& point, const Finish& finish, Vec3 albedo, Vec3 eye) {
    const Vec3 normal = normalize(point.Normal);
    const Vec3 ray = normalize(point.Position - eye);
    const float facing = Clamp01(-dot(normal, ray));
    // The mirrored ray. On a surface turned away `facing` is 0, and the ray goes straight on.
    const Vec4 seen = Environment(ray + 2 * facing * normal);
    const Vec3 ambient = mix(Vec3(0.08f, 0.08f, 0.1f), Vec3(0.58f, 0.6f, 0.66f), normal.y / 2 + 0.5f);
    const float key = 0.8f * std::max(dot(normal, normalize(Vec3(1))), 0.f);
    const Vec3 diffuse = albedo * (ambient + key) * (1 - 0.6f * finish.Metal) * (0.25f + 0.75f * facing);
    const Vec3 metal = albedo * finish.Metal * (seen.a + 0.35f * Vec3(seen));
    // Reflection grows towards the edges: 0.055 of the light seen head on, 0.705 at a grazing
    // angle.
    const Vec3 gloss = Vec3(seen) * finish.Gloss * (0.055f + 0.65f * Square(Square(1 - facing)));
    // The glow is added outside the shade, so that dark corners do not dim a lamp.
    const Vec3 light = point.Shade * (diffuse + metal + gloss) + albedo * finish.Glow;
    // Compresses bright light and encodes it for the screen: 1 becomes sqrt(1.3 / 1.5), about
    // 0.93, and 1.25 reaches full white.
    return sqrt(light * 1.3f / (1.f + light / 2.f));
}

}  // namespace

Picture StudioCubeMap() {
    // Light of 8 is stored as 1 and light of 2 as 0.5, so a reader squares the value and
    // multiplies by the range. Alpha is stored in the same way.
    return Picture::PaintCube(256, [](Vec3 direction) { return sqrt(Environment(direction) / CubeRange); });
}

Picture Portrait::Take(const Mesh& mesh) const {
    const auto shade = [&](const Vertex& point, const Finish& finish) {
        // No vinyl counts as a fully clear one. It is mixed with the paint in screen colors, and
        // the result is made linear afterwards for the lighting.
        const Vec4 vinyl = Vinyl != nullptr ? Vinyl->Sample(point.Uv) : Vec4(0);
        const Vec3 paint = ToLinear(mix(Paint, Vec3(vinyl), vinyl.a));
        return Lit(point, finish, mix(finish.Color * point.Tint, paint, finish.Paint), Eye);
    };
    // Follows the ray down to the ground at height 0. The distance is taken from a rectangle 0.35
    // smaller than `Shadow`, which rounds the corners: along a side the shadow is full up to 0.25
    // inside the edge and gone 0.25 outside it. Upward rays never meet the ground and stay clear.
    const auto backdrop = [&](Vec3 ray) {
        if (Shadow.x == 0 || ray.y >= 0) return Vec4(0);
        const Vec3 ground = Eye - ray * Eye.y / ray.y;
        const float outside = length(max(abs(Vec2(ground.x, ground.z)) - Shadow + 0.35f, 0.f));
        return Vec4(0, 0, 0, 0.7f * Ramp(0.6f, 0.1f, outside));
    };
    return Photograph{Width, Height, Eye, Target, FieldOfView, shade, backdrop}.Take(mesh);
}

}  // namespace vx::bake
