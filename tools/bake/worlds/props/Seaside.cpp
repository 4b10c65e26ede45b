/// What stands on the beach or floats off it.

#include "tools/bake/worlds/props/Prop.h"

namespace vx::bake {
namespace {

const Finish White = Matte(0xFFF8F4);

/// Pointed towards -x.
void Hull(Prop& prop, float length, float beam, float height, const Finish& finish) {
    const float half = length / 2;
    // The lower edge lies at 0.8 of the half beam, so the flanks lean outwards as they rise. A
    // length of 100 and a beam of 17 put the upper edge 8.5 from the middle and the lower one 6.8.
    for (float side : BothSides) {
        const float z = side * beam / 2;
        prop.Face({{-half * 0.5f, -0.3f, z * 0.8f},
                   {half * 0.94f, -0.3f, z * 0.8f},
                   {half, height, z},
                   {-half * 0.5f, height, z}},
                  {0, 0, side}, finish);
        // Both bow faces end on the plane z = 0 at the same two points, so the sides close into a
        // stem that needs no face of its own.
        prop.Face({{-half * 0.8f, -0.3f, 0},
                   {-half * 0.5f, -0.3f, z * 0.8f},
                   {-half * 0.5f, height, z},
                   {-half, height * 1.2f, 0}},
                  {-0.3f, 0, side}, finish);
    }
    prop.Pane({half, 0, -beam / 2}, {half, height, beam / 2}, Axis::Right, finish, finish);
    // The outline repeats the upper corners of the flanks, bow and stern. Move one without the
    // other and a gap opens along the rim.
    prop.Face({{-half, height * 1.2f, 0},
               {-half * 0.5f, height, -beam / 2},
               {half, height, -beam / 2},
               {half, height, beam / 2},
               {-half * 0.5f, height, beam / 2}},
              Axis::Up, Matte(0xD8B890));
}

/// The size is the height of its mast, and the paint the colour of its foresail.
void Sailboat(Prop& prop) {
    const float mast = prop.Size;
    // Both sails take this mostly upward direction in place of the normal of their own plane, z =
    // 0, which would be level.
    const Vec3 sunlit = Axis::Up + Oncoming * 0.3f;
    Hull(prop, mast * 0.8f, mast * 0.22f, mast * 0.1f, White);
    prop.Shaded({{Vec3(0.02f, 0.16f, 0) * mast, Vec3(0.85f)},
                 {Vec3(0.36f, 0.17f, 0) * mast, Vec3(0.8f)},
                 {{0, mast, 0}, Vec3(1)}},
                sunlit);
    prop.Shaded({{Vec3(-0.02f, 0.15f, 0) * mast, prop.Paint},
                 {Vec3(-0.38f, 0.15f, 0) * mast, prop.Paint},
                 {Vec3(-0.01f, 0.88f, 0) * mast, Vec3(1)}},
                sunlit);
    if (prop.IsNight) prop.Light({0, mast, 0}, {1, 0.85f, 0.6f}, 1.2f);
}

/// A liner or a motor yacht; the size is its length.
void Ship(Prop& prop) {
    const float length = prop.Size, beam = length * 0.17f, deck = length * 0.075f;
    // One storey for about every 24 m: a length of 72 gives 3, while 200 would round to 8 and is
    // held to 4.
    const int storeys = Clamp(RoundToInt(length / 24), 1, 4);
    Hull(prop, length, beam, deck, Matte(prop.Paint));
    float y = deck;
    for (int storey = 0; storey < storeys; ++storey, y += FloorHeight) {
        const float inset = 0.04f * length * static_cast<float>(storey);
        const Vec3 from(-length * 0.24f + inset, y, -beam * 0.42f),
            to(length * 0.42f - inset, y + FloorHeight, beam * 0.42f);
        prop.Walls(from, to, Vec3(1), WindowStyle::Office);
        prop.Box({from.x - 1, to.y - 0.3f, from.z - 0.4f}, to + Vec3(1, 0.1f, 0.4f), White);
    }
    // The loop has left y at the roof of the top storey, where the funnels stand. Even a fourth
    // storey, from -0.12 to 0.3 of the length, reaches under both.
    for (float share : {0.04f, 0.18f})
        prop.Tube({{length * share, y, 0, length * 0.03f},
                   {length * (share + 0.015f), y + length * 0.08f, 0, length * 0.026f}},
                  8, Matte(0xE84838));
}

void Lighthouse(Prop& prop) {
    constexpr int Bands = 5;
    const float gallery = prop.Size * 0.8f, radius = prop.Size * 0.075f;
    // Ring 0 is the foot, at 1.5 times the radius, and the last ring the top, at 0.95.
    // Neighbouring bands ask for the same ring, so they meet without a step.
    const auto ring = [&](int band) {
        return Vec2(radius * (1.5f - 0.55f * Share(band, Bands)), gallery * Share(band, Bands));
    };
    for (int band = 0; band < Bands; ++band)
        prop.Turned({}, {ring(band), ring(band + 1)}, 10, band % 2 == 0 ? White : Matte(0xF04040));
    prop.Turned({}, {{radius, gallery - 0.5f}, {radius * 1.4f, gallery}, {radius * 1.4f, gallery + 0.6f}}, 10,
                Matte(0x484058));
    prop.Turned({}, {{radius * 0.7f, gallery}, {radius * 0.7f, prop.Size * 0.92f}}, 8, Glowing(0xFFF4C0));
    prop.Turned({}, {{radius * 1.1f, prop.Size * 0.92f}, {0, prop.Size}}, 8, Matte(0xC03838));
    // Hangs inside the glowing drum, which runs from 0.8 to 0.92 of the size. Unlike the lights of
    // the sailboat and the pier, it is there by day too.
    prop.Light(Axis::Up * prop.Size * 0.87f, {1, 0.8f, 0.4f}, prop.IsNight ? 12 : 5);
}

void Parasol(Prop& prop) {
    constexpr int Gores = 8;
    // Each prop rolls dice of its own, so leaving before the rolls below disturbs no other prop.
    if (prop.IsFar()) return;
    const Vec3 top(prop.Between(-0.3f, 0.3f), 2.7f, prop.Between(-0.3f, 0.3f));
    // Measured from the top and not along the pole, so the canopy stays level however the pole
    // leans.
    const auto hem = [&](int gore) { return top + Around(FullTurn * Share(gore, Gores)) * 1.6f - Axis::Up * 0.65f; };
    prop.Beam(-Axis::Up * 0.3f, top, 0.05f, White);
    // The last gore ends a full turn round, back at the first hem point. An even number of gores
    // keeps two of one colour from meeting there.
    for (int gore = 0; gore < Gores; ++gore)
        prop.Face({top, hem(gore), hem(gore + 1)}, Axis::Up, gore % 2 == 0 ? Matte(prop.Paint) : White);
}

/// A boardwalk on piles that runs out from the road's side; the size is its length.
void Pier(Prop& prop) {
    constexpr float Deck = 1.6f;
    prop.Box({0, Deck, -3}, {prop.Size, Deck + 0.6f, 3}, Matte(0xB08868));
    for (float x : Spaced(0, prop.Size, RoundToInt(prop.Size / 7))) {
        // One beam serves as pile and lamp post: it starts 4 m below the origin, passes the deck
        // and ends just under the lamp.
        prop.Beam({x, -4, -2.8f}, {x, Deck + 3.2f, -2.8f}, 0.2f, Matte(0x6C5048));
        if (prop.IsNight) prop.Light({x, Deck + 3.4f, -2.8f}, {1, 0.75f, 0.4f}, 1.5f);
    }
    prop.Beam({0, Deck + 1.6f, -2.8f}, {prop.Size, Deck + 1.6f, -2.8f}, 0.1f, White);
    // Stands 5 m short of the end, so its walls, 4.5 m in radius, stop before the end of the deck
    // while the eaves, at 6 m, reach 1 m past it.
    const Vec3 pavilion(prop.Size - 5, Deck, 0);
    prop.Turned(pavilion, {{4.5f, 0}, {4.5f, 4.5f}}, 8, prop.IsNight ? Glowing(0xE8A860) : White);
    prop.Turned(pavilion, {{6, 4.5f}, {2, 7}, {0, 10}}, 8, Matte(prop.Paint));
}

const RegisterProps props(
    {{"Sailboat", Sailboat}, {"Ship", Ship}, {"Lighthouse", Lighthouse}, {"Parasol", Parasol}, {"Pier", Pier}});

}  // namespace
}  // namespace vx::bake
