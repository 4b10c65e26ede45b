/// What lines the road: rails, lamps, poles and signs. Those that span it stand at its middle.

#include "tools/bake/worlds/props/Prop.h"

namespace vx::bake {
namespace {

const Finish Steel = Matte(0x9492A4);
const Finish Timber = Matte(0x785038);
const Finish SignWhite = Glowing(0xECECF0);

/// Where posts stand along a piece: half as many at a distance, and none from afar.
std::vector<float> Posts(const Prop& prop, float spacing) {
    if (prop.IsFar()) return {};
    // Rounded up, so posts stand no further apart than asked when near. A piece of 24 with a
    // spacing of 4 asks for 6 stretches, or 3 at middle distance.
    std::vector<float> posts = Spaced(0, prop.Length, CeilToInt(prop.Length / spacing / (prop.IsNear() ? 1 : 2)));
    // The post at the far end belongs to the next piece, which begins there; two would otherwise
    // stand in one spot.
    posts.pop_back();
    return posts;
}

void GuardRail(Prop& prop) {
    if (prop.IsNear()) {
        // Three strips make the rail near by: a lower and an upper lip in full paint, with a
        // darker groove between. Each profile climbs, which turns it towards the road.
        prop.Extruded({{0, 0.42f}, {-0.07f, 0.49f}, {-0.07f, 0.56f}}, 0, prop.Length, Matte(prop.Paint));
        prop.Extruded({{-0.07f, 0.56f}, {-0.06f, 0.66f}}, 0, prop.Length, Matte(prop.Paint * 0.6f));
        prop.Extruded({{-0.06f, 0.66f}, {-0.07f, 0.75f}, {0, 0.82f}}, 0, prop.Length, Matte(prop.Paint));
    } else {
        // One strip of the same height stands for all three, in a shade between those of lip and
        // groove.
        prop.Extruded({{-0.07f, 0.42f}, {-0.05f, 0.82f}}, 0, prop.Length, Matte(prop.Paint * 0.88f));
    }
    for (float z : Posts(prop, 4)) prop.Beam({0.1f, -0.3f, z}, {0.1f, 0.88f, z}, 0.1f, Matte(0x686078));
    // A small reflector at the start of each piece, which glows by day as well.
    if (prop.IsNear()) prop.Pane({-0.2f, 0.55f, 0}, {-0.07f, 0.68f, 0}, Oncoming, Glowing(0xFFA030), Glowing(0xFFA030));
}

/// A concrete wall with a stripe, which is lit at night.
void Parapet(Prop& prop) {
    // Up the road side, over the top and down the back to below the ground. This order makes the
    // faces look outwards.
    prop.Extruded({{-0.25f, 0}, {0, 0.3f}, {0.05f, 0.9f}, {0.35f, 0.9f}, {0.4f, -1.2f}}, 0, prop.Length,
                  Matte(0xB8B4C4));
    // Unlike Extruded, Neon draws a single straight stretch, so the stripe is cut in two near by
    // to keep closer to a bend.
    const std::vector<float> joints = Spaced(0, prop.Length, prop.ByDetail(2, 1, 1));
    for (size_t i = 0; i + 1 < joints.size(); ++i)
        prop.Neon({-0.03f, 0.68f, joints[i]}, {-0.03f, 0.68f, joints[i + 1]}, prop.Paint, 0.055f);
    if (!prop.IsNear()) return;
    for (float z : Posts(prop, 5)) {
        prop.Box({-0.04f, 0, z}, {0.42f, 0.98f, z + 0.25f}, Matte(0x74708C));
        // No halo, only a pool of light, as the stripe has the halo of its ribbon already.
        if (prop.IsNight) prop.Light({-0.2f, 0.7f, z}, prop.Paint * 0.3f, 0, 3.4f);
    }
}

/// Posts and two rails, of the paint's colour.
void Fence(Prop& prop) {
    // Each rail has just a front and a sloping top; its back and underside are not drawn.
    for (float y : {0.45f, 0.9f})
        prop.Extruded({{0, y - 0.09f}, {0, y + 0.07f}, {0.14f, y + 0.09f}}, 0, prop.Length, Matte(prop.Paint));
    // Posts start below the ground, so that uneven terrain does not show their open lower ends.
    for (float z : Posts(prop, 3.4f)) prop.Beam({0.14f, -0.3f, z}, {0.14f, 1.12f, z}, 0.13f, Matte(prop.Paint * 0.75f));
}

void StreetLamp(Prop& prop) {
    const Vec3 head(-3.1f, 8.7f, 0);
    // The arm leans over the road, towards -x. Its open end, at x = -2.7 and y = 8.8, lies inside
    // the lamp head, which spans -3.65 to -2.55 and 8.7 to 8.85.
    prop.Tube({{0, -1, 0, 0.13f}, {0, 7, 0, 0.09f}, {-0.6f, 8.3f, 0, 0.07f}, {-2.7f, 8.8f, 0, 0.06f}},
              prop.ByDetail(4, 3, 3), Steel);
    prop.Box(head - Vec3(0.55f, 0, 0.18f), head + Vec3(0.55f, 0.15f, 0.18f),
             prop.IsNight ? Glowing(mix(prop.Paint, Vec3(1), 0.6f)) : Matte(0xE8E8F0));
    if (prop.IsNight) prop.Light(head, prop.Paint, 2.8f, 7.5f);
}

/// An old iron lamp post, which burns at all hours.
void Lantern(Prop& prop) {
    const Finish iron = Matte(0x2C2C40);
    // Shared by post, glass and cap, so that their edges line up.
    const int sides = prop.ByDetail(6, 4, 3);
    prop.Turned({}, {{0.2f, -0.3f}, {0.09f, 1.1f}, {0.06f, 4.2f}}, sides, iron);
    prop.Turned({}, {{0.14f, 4.2f}, {0.3f, 4.85f}}, sides, Glowing(mix(prop.Paint, Vec3(1), 0.5f)));
    // Narrows to radius 0, which closes the top.
    prop.Turned({}, {{0.42f, 4.85f}, {0, 5.25f}}, sides, iron);
    // Lit by day too, but dimmer and with a smaller pool.
    prop.Light({0, 4.5f, 0}, prop.Paint * (prop.IsNight ? 0.9f : 0.55f), 1.7f, prop.IsNight ? 6 : 4.5f);
}

/// With the wires to the next one.
void PowerPole(Prop& prop) {
    prop.Tube({{0, -1, 0, 0.17f}, {0, 9, 0, 0.11f}}, prop.ByDetail(5, 3, 3), Timber);
    prop.Beam({-1.2f, 8.1f, 0}, {1.2f, 8.1f, 0}, 0.11f, Timber);
    // Wires are dropped from afar, so the 0 for that detail below is never used.
    if (prop.IsFar()) return;
    for (float side : BothSides) {
        std::vector<Vec4> wire;
        // A parabola for the sag: 8.2 at both ends, on top of the crossbar, and 7.1 half way. The
        // wire ends at z = Length, so Length must be the distance to the next pole.
        for (float share : Spaced(0, 1, prop.ByDetail(6, 3, 0)))
            wire.emplace_back(side * 1.1f, 7.1f + 1.1f * Square(2 * share - 1), share * prop.Length, 0.025f);
        prop.Tube(wire, 3, Matte(0x3C281C));
    }
}

void Gantry(Prop& prop) {
    constexpr float Span = 9.6f, Low = 6.5f, High = 7.7f;
    for (float y : {Low, High}) prop.Beam({-Span, y, 0.3f}, {Span, y, 0.3f}, 0.12f, Steel);
    const std::vector<float> knots = Spaced(-Span, Span, 16);
    // The braces zigzag between the two beams: even ones climb and odd ones descend, each from
    // where the last ended. From afar the loop does not run at all.
    for (size_t i = 0; i + 1 < knots.size() && !prop.IsFar(); ++i)
        prop.Beam({knots[i], i % 2 == 0 ? Low : High, 0.3f}, {knots[i + 1], i % 2 == 0 ? High : Low, 0.3f}, 0.06f,
                  Steel);
    for (float side : BothSides) {
        // Each board is 5.8 wide and centred 3.6 from the middle, so it covers 0.7 to 6.5 on its
        // side.
        const float x = side * 3.6f;
        prop.Beam({side * Span, -1, 0.3f}, {side * Span, High + 0.2f, 0.3f}, 0.27f, Steel);
        prop.Box({x - 2.9f, 6.1f, 0}, {x + 2.9f, 8.4f, 0.1f}, Matte(0xF0F0F0));
        // Slightly smaller than the white board behind it, which shows as a border. Board, pane
        // and arrows each lie a little nearer to the traffic than the last, so that they do not
        // flicker through one another.
        prop.Pane({x - 2.8f, 6.2f, -0.08f}, {x + 2.8f, 8.3f, -0.08f}, Oncoming, Glowing(prop.Paint * 0.85f),
                  Glowing(prop.Paint));
        for (float lane : BothSides)
            for (float y : {6.95f, 7.55f}) prop.Chevron({x + lane * 1.6f, y, -0.16f}, 0.55f, -Axis::Up, SignWhite);
    }
}

void ChevronSign(Prop& prop) {
    prop.Beam({0, -0.3f, 0.1f}, {0, 1.5f, 0.1f}, 0.06f, Steel);
    // Pane and arrow both glow, so the sign looks alike by day and night.
    prop.Pane({-0.55f, 1.3f, 0}, {0.55f, 2.5f, 0}, Oncoming, Glowing(prop.Paint * 0.9f), Glowing(prop.Paint));
    prop.Chevron({0, 1.9f, -0.05f}, 0.48f, Roadward, Glowing(0x181420));
}

/// One of three posters: a setting sun, arrows or bars.
void Billboard(Prop& prop) {
    constexpr float HalfWidth = 5, Tall = 4.6f;
    // Here the size is the height of the board's lower edge, not of the whole.
    const float foot = prop.Size;
    // A second colour made by swapping channels, with blue kept at 0.5 or more. Paint of (1, 0.3,
    // 0.6) gives (0.6, 0.5, 0.5), which is darkened for the top of the fade.
    const Vec3 second(prop.Paint.b, prop.Paint.r * 0.5f, std::max(prop.Paint.g, 0.5f));
    const Finish pale = Glowing(mix(prop.Paint, Vec3(1), 0.75f));
    for (float side : BothSides) prop.Beam({side * 3, -1, 0.5f}, {side * 3, foot, 0.5f}, 0.25f, Steel);
    prop.Box({-HalfWidth - 0.2f, foot - 0.2f, 0}, {HalfWidth + 0.2f, foot + Tall + 0.2f, 0.5f}, Matte(0x38344C));
    prop.Pane({-HalfWidth, foot, -0.1f}, {HalfWidth, foot + Tall, -0.1f}, Oncoming, Glowing(prop.Paint),
              Glowing(second * 0.7f));
    if (prop.IsNight) prop.Light({0, foot + Tall / 2, -0.5f}, prop.Paint * 0.4f, 7);

    // Rolled at every level of detail, so that the poster does not change as one comes nearer.
    const int poster = prop.Below(3);
    if (poster == 0) {
        std::vector<Vec3> disc;
        // Covers x from -4.1 to -0.7, clear of the bars, which start at 0.2 on this poster.
        for (Vec2 point : Ellipse({-2.4f, foot + 2.3f}, Vec2(1.7f), 14)) disc.emplace_back(point, -0.2f);
        prop.Face(disc, Oncoming, pale);
    }
    // The step is both count and offset. Arrows stand at x = -2.4, 0 and 2.4; bars lie 1 apart in
    // height and each ends 1.1 further right than the one below. The sun and the bars share the
    // second branch.
    for (float step : {0.f, 1.f, 2.f}) {
        if (poster == 1)
            prop.Chevron({2.4f * (step - 1), foot + Tall / 2, -0.2f}, 1.5f, Roadward, pale);
        else
            prop.Pane({poster == 0 ? 0.2f : -4, foot + 0.9f + step, -0.2f},
                      {2 + step * 1.1f, foot + 1.45f + step, -0.2f}, Oncoming, pale, pale);
    }
}

/// A string of pennants across the road; at night and in the snow, of bulbs.
void Bunting(Prop& prop) {
    constexpr float Span = 9.5f;
    const Vec3 colors[] = {prop.Paint, {1, 0.85f, 0.4f}, {0.95f, 0.95f, 1}};
    // The string hangs at 6.6 over the middle and 8.1 at the sides. The posts end at the same
    // function's value, so they meet it.
    const auto at = [&](float x) { return Vec3(x, 6.6f + 1.5f * Square(x / Span), 0); };
    for (float side : BothSides) prop.Beam({side * Span, -1, 0}, at(side * Span), 0.09f, Steel);
    // Halved only from afar, where the thin string itself is not drawn either.
    const std::vector<float> knots = Spaced(-Span, Span, prop.ByDetail(20, 20, 10));
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vec3 from = at(knots[i]), to = at(knots[i + 1]), color = colors[i % std::size(colors)];
        if (prop.IsNear()) prop.Beam(from, to, 0.025f, Matte(0x302838));
        if (!prop.IsNight && !prop.IsSnowy) {
            // The pennant stops at 0.85 of its stretch, which leaves a gap before the next, and
            // hangs 0.9 down.
            prop.Face({from, mix(from, to, 0.85f), mix(from, to, 0.42f) - Axis::Up * 0.9f}, Oncoming,
                      Glowing(color * 0.92f));
            continue;
        }
        // Hangs from the start of each stretch, so the last knot has none.
        prop.Turned(from, {{0, -0.34f}, {0.14f, -0.17f}, {0, 0}}, 3, Glowing(mix(color, Vec3(1), 0.4f)));
        // Only every second bulb gets a lamp, at its widest point. With no reach given, it has a
        // halo but lights nothing around it.
        if (i % 2 == 0) prop.Light(from - Axis::Up * 0.17f, color * 0.55f, 0.9f);
    }
}

// The object exists for its constructor, which registers the makers at start-up. Layout files
// refer to these names, so renaming one here means changing them too.
const RegisterProps props({{"GuardRail", GuardRail},
                           {"Parapet", Parapet},
                           {"Fence", Fence},
                           {"StreetLamp", StreetLamp},
                           {"Lantern", Lantern},
                           {"PowerPole", PowerPole},
                           {"Gantry", Gantry},
                           {"ChevronSign", ChevronSign},
                           {"Billboard", Billboard},
                           {"Bunting", Bunting}});

}  // namespace
}  // namespace vx::bake
