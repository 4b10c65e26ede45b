/*
 * Works out the colour of a single point of each repeating texture, from its arguments alone, so
 * points can be computed in any order. Layers are blended in turn, and a later one covers those
 * before it. The noise is scaled by whole numbers that are passed as its period too, which lets
 * opposite edges of a texture meet. WallSurface works in steps: it finds the bay and its style,
 * asks BayOf how much glass is there, and GlassColor what shows in it.
 */
#include "tools/bake/worlds/pictures/Surfaces.h"

namespace vx::bake {
namespace {

// The last two are distances from the middle of the road: two lanes end at 7.2, and the edge line
// is centred at 7.25.
constexpr float LaneWidth = 3.6f, EdgeLine = 2 * LaneWidth + 0.05f, VergeStart = 7.95f;

/// 1 between the ends, with a soft edge.
float Between(float from, float to, float x, float edge = 0.015f) {
    // Each soft edge is centred on its end, where the result is about half. A band narrower than
    // twice the edge would not reach 1.
    return Ramp(from - edge, from + edge, x) * Ramp(to + edge, to - edge, x);
}

float Inside(Vec2 from, Vec2 to, Vec2 at) {
    return Between(from.x, to.x, at.x, 0.01f) * Between(from.y, to.y, at.y, 0.01f);
}

/// How much of a point of one bay is glass, and what the wall round it is multiplied by.
struct Bay {
    float Glass, Wall;
};

// The place runs from 0 to 1 across the bay. Sash leaves the switch and is handled below it.
Bay BayOf(WindowStyle style, Vec2 at) {
    const float mullion = Between(0.48f, 0.52f, at.x, 0.01f);
    switch (style) {
        case WindowStyle::Office:
            return {Inside({0.07f, 0.3f}, {0.93f, 0.78f}, at) * (1 - mullion), at.y < 0.07f ? 0.72f : 1};
        case WindowStyle::Glass: return {Inside({0.04f, 0.16f}, {0.96f, 0.98f}, at), 0.9f};
        case WindowStyle::Flats:
            return {Inside({0.12f, 0.14f}, {0.88f, 0.78f}, at) * (1 - mullion), at.y > 0.9f ? 0.8f : 1};
        case WindowStyle::Sash: break;
    }
    // The shutter darkens the wall first and the frame then resets it to 1, so shutters show only
    // beside the frame, from 0.1 to 0.22 and from 0.78 to 0.9.
    const float frame = Inside({0.22f, 0.17f}, {0.78f, 0.86f}, at), shutter = Inside({0.1f, 0.22f}, {0.9f, 0.8f}, at);
    return {Inside({0.28f, 0.23f}, {0.72f, 0.8f}, at) * (1 - mullion) * (1 - Between(0.58f, 0.61f, at.y, 0.01f)),
            mix(mix(at.y < 0.05f ? 1 : 0.86f, 0.52f, shutter), 1.f, frame)};
}

Vec3 GlassColor(const Look& look, WindowStyle style, glm::ivec2 bay, Vec2 at) {
    // Four neighbouring bays share the larger part of the value, so lit windows tend to come in
    // groups.
    const float occupancy = Hash(bay.x / 4, bay.y) * 0.65f + Hash(bay.x, bay.y + 50) * 0.35f;
    // The threshold falls as LitWindows rises: 0.5 at 0.5, and 0.15 at 1. Zero needs its own test,
    // since some bays would still pass 0.85.
    if (look.LitWindows > 0 && occupancy > mix(0.85f, 0.15f, look.LitWindows)) {
        const bool isCool = look.IsNight && style <= WindowStyle::Glass && Hash(bay.x / 8, bay.y + 7) > 0.5f;
        const float blind = at.y > 0.8f - 0.4f * Hash(bay.x + 3, bay.y) ? 0.72f : 1;
        return (isCool ? Vec3(0.4f, 0.78f, 1) : Vec3(1, 0.76f, 0.4f)) * (0.6f + 0.4f * Hash(bay.y, bay.x)) *
               (0.65f + 0.6f * at.y) * blind;
    }
    const Vec3 dark = look.IsNight ? Vec3(0.04f, 0.05f, 0.13f) : Vec3(0.1f, 0.13f, 0.26f);
    const Vec2 across = (Vec2(bay) + at) / Vec2(WindowBays, WindowFloors);
    const float mirrored =
        style == WindowStyle::Glass
            ? 0.25f + 0.55f * Noise({across.x * 4 + across.y * 2, across.y * 2}, {4, 2}) + 0.12f * Hash(bay.x, bay.y)
            : 0.6f * at.y * (0.3f + Hash(bay.x, bay.y));
    return mix(dark, look.Sky.Middle * (look.IsNight ? 0.6f : 0.85f), mirrored);
}

}  // namespace

Vec4 RoadSurface(const Look& look, Vec2 at) {
    const RoadLook& road = look.Road;
    // Folding at the middle makes both halves alike. At an x of 1.8 or 5.4 the distance from the
    // lane's centre is 0, and at 3.6 it is 1.8. The wheel tracks lie 0.8 to either side of a
    // centre.
    const float x = std::abs(at.x - 0.5f) * 2 * RoadEdge,
                fromLaneCentre = std::abs(std::fmod(x, LaneWidth) - LaneWidth / 2);
    const float wear = x < EdgeLine ? Bell(fromLaneCentre - 0.8f, 0.33f) : 0;
    // Grain that is stretched along the road reads as speed.
    const float grain = Noise(at * Vec2(700, 64), {700, 64}), streaks = Fractal(at * Vec2(110, 3), 3, {110, 3}) - 0.5f;
    const float oil = Bell(fromLaneCentre, 0.2f) * Noise(at * Vec2(9, 4), {9, 4});
    Vec3 color =
        road.Asphalt * (0.9f + 0.13f * grain + 0.2f * streaks - 0.15f * wear - 0.08f * oil + (x > EdgeLine ? 0.1f : 0));
    float shine = 0.55f + 0.4f * wear + 0.5f * streaks + 0.2f * (grain - 0.5f);
    if (look.IsSnowy)
        color = mix(color, SnowColor * 0.85f,
                    Clamp01(0.3f + streaks * 0.9f + (grain - 0.5f) * 0.15f) * Square(1 - wear) * 0.55f);

    // Painted after the snow, so that the markings stay visible. The dashes lie on the middle and
    // on the border between lanes, two to each repeat of the texture.
    const float dash = Ramp(0.085f, 0.065f, std::min(x, std::abs(x - LaneWidth))) *
                       Between(0.01f, 0.39f, glm::fract(at.y * 2), 0.008f);
    color = mix(color, Vec3(0.92f, 0.9f, 0.88f) * (0.88f + 0.12f * grain), dash);
    color = mix(color, road.EdgeLine, Between(EdgeLine - 0.08f, EdgeLine + 0.08f, x));

    // The streaks make a drift's border ragged, while other verges start at a straight line.
    const float verge = road.Verge == Verge::Drift ? Ramp(0.15f, 0.6f, (x - VergeStart + 0.15f) * 0.9f + streaks)
                                                   : Ramp(-0.02f, 0.02f, x - VergeStart);
    const bool isPaleStone = road.Verge == Verge::Kerb && glm::fract(at.y * 8) < 0.5f;
    color = mix(color, (isPaleStone ? Vec3(0.88f, 0.86f, 0.86f) : road.VergeColor) * (0.94f + 0.08f * grain), verge);
    return {color, shine * (1 - 0.7f * verge)};
}

Vec4 GroundSurface(const Look& look, const Layout& layout, Vec2 at) {
    const Vec3 mottle = look.IsSnowy ? Vec3(0.14f, 0.11f, 0.04f) : layout.Mottle;
    return {1.f - mottle * Ramp(0.3f, 0.75f, Fractal(at * Vec2(8, 5), 5, {8, 5})), 0};
}

Vec4 WaterSurface(Vec2 at) {
    const float swell = Fractal(at * Vec2(8, 24), 4, {8, 24});
    return {swell, Ramp(0.5f, 0.68f, swell), 0, 1};
}

Vec4 WallSurface(const Look& look, Vec2 at) {
    // The texture stacks one band of WindowFloors rows for each style, so the height picks the
    // style. The clamp below keeps a height of exactly 1 in the last band.
    const Vec2 place = at * Vec2(WindowBays, WindowFloors * WindowStyles);
    const glm::ivec2 bay(place);
    const auto style = static_cast<WindowStyle>(std::min(bay.y / WindowFloors, WindowStyles - 1));
    const auto [glass, wall] = BayOf(style, fract(place));
    const float tinting = style == WindowStyle::Glass ? 0.4f : 0.1f;
    // The glass colour is already multiplied by its share, because it is added to the wall. Full
    // glass leaves 0.4 of the wall's colour in the Glass style and 0.1 in the others.
    return {glass > 0 ? GlassColor(look, style, bay, fract(place)) * glass : Vec3(0), mix(wall, tinting, glass)};
}

Vec4 CarLight(const Look& look, Vec2 at) {
    constexpr float LampsInASegment = 5;
    if (look.IsNight)
        return {Vec3(0.42f) + Vec3(0.5f, 0.32f, 0.12f) * Bell(glm::fract(at.y * LampsInASegment) - 0.3f, 0.16f), 1};
    return {Vec3(mix(0.42f, 0.54f, Ramp(0.3f, 0.55f, Noise(at * Vec2(4, 14), {4, 14})))), 1};
}

}  // namespace vx::bake
