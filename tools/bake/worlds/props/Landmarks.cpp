/// The structures by which a stretch of road is remembered. The size is their height.

#include "tools/bake/worlds/props/Prop.h"

namespace vx::bake {
namespace {

// Builds the tall structures, each function adding beams, boxes and turned profiles to its Prop,
// with nearly all measures taken as shares of prop.Size. Two helpers carry much of the work:
// Lattice makes the braced legs under the water tower, pump, lookout and crane, and Steeple makes
// the clock tower and both towers of the cathedral. Many colours switch between matte by day and
// glowing by night. The table at the end ties each name to its function.
const Finish White = Matte(0xF4F0F0);
const Finish Copper = Matte(0x48A890);

/// Four legs that lean together, with cross braces.
void Lattice(Prop& prop, float height, Vec2 halfWidths, int storeys, const Finish& finish) {
    // The corners lie on the diagonals, at 45 degrees and every quarter turn from there. The
    // factor 1.41, near the root of two, turns a half width into the distance to a corner: 4 gives
    // 5.64, which is about 4 along either axis. Leg 4 comes round to leg 0, so the last side needs
    // no special case.
    const auto corner = [&](int leg, int storey) {
        const float up = Share(storey, storeys);
        return Around(FullTurn * Share(2 * leg + 1, 8)) * mix(halfWidths.x, halfWidths.y, up) * 1.41f +
               Axis::Up * mix(-2.f, height, up);
    };
    for (int leg = 0; leg < 4; ++leg) {
        prop.Beam(corner(leg, 0), corner(leg, storeys), 0.22f, finish);
        // The brace changes direction with each storey. On leg 0 it climbs from corner 0 to 1,
        // then from 1 back to 0, so each brace starts where the one below ended.
        for (int storey = 0; storey < storeys; ++storey)
            prop.Beam(corner(leg + storey % 2, storey), corner(leg + 1 - storey % 2, storey + 1), 0.13f, finish);
    }
}

void FerrisWheel(Prop& prop) {
    constexpr int Spokes = 16;
    // Four colours go evenly into 16 spokes. With a count that is no multiple of four, the pattern
    // would break where the wheel closes.
    const Vec3 cabins[] = {{1, 0.3f, 0.35f}, {1, 0.8f, 0.2f}, {0.2f, 0.8f, 0.9f}, {0.7f, 0.4f, 1}};
    const float radius = prop.Size * 0.45f;
    const Vec3 hub(0, prop.Size - radius, 0);
    // Around gives a direction on the ground, and its z is used here as height, which stands the
    // wheel upright across the road. Spoke 16 falls on spoke 0 and closes the rim.
    const auto onRim = [&](int spoke, float share) {
        const Vec3 turn = Around(FullTurn * Share(spoke, Spokes));
        return hub + Vec3(turn.x, turn.z, 0) * radius * share;
    };
    for (float side : BothSides) prop.Beam({side * radius * 0.55f, -4, -2}, hub, 0.7f, White);
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        const Vec3 end = onRim(spoke, 1), color = cabins[spoke % 4];
        prop.Neon(hub, end, prop.IsNight ? color : Vec3(0.95f), 0.16f);
        prop.Neon(end, onRim(spoke + 1, 1), prop.Paint, 0.34f);
        prop.Beam(onRim(spoke, 0.7f), onRim(spoke + 1, 0.7f), 0.2f, White);
        // The profile is measured downwards from the rim, so cabins hang straight at any angle of
        // the spoke. The lowest rim point is at a tenth of Size and the cabin reaches 3.2 below
        // it, so a Size over 32 keeps it above zero.
        prop.Turned(end, {{0, -3.2f}, {1.3f, -3}, {1.5f, -1.2f}, {0, -0.2f}}, 6,
                    prop.IsNight ? Glowing(color) : Matte(color));
    }
}

void Balloon(Prop& prop) {
    const Outline envelope = {{0.07f, 0},     {0.24f, 0.22f}, {0.39f, 0.46f}, {0.41f, 0.64f},
                              {0.35f, 0.83f}, {0.2f, 0.95f},  {0, 1}};
    constexpr int Gores = 12;
    // Each gore is a strip one cell wide with a colour of its own. An even number of gores keeps
    // the two colours alternating all the way round.
    for (int gore = 0; gore < Gores; ++gore)
        prop.Faceted(
            {1, envelope.size() - 1},
            [&](int i, int j) {
                return (Around(FullTurn * Share(gore + i, Gores)) * envelope[j].x + Axis::Up * envelope[j].y) *
                       prop.Size;
            },
            [&](Vec3, int) { return gore % 2 == 0 ? prop.Paint : DisplayColor(0xFFF0D0); },
            [&](Vec3) { return Axis::Up * prop.Size * 0.55f; });
    // The basket lies below zero, since the prop's origin is at the mouth of the envelope.
    prop.Box(Vec3(-0.05f, -0.15f, -0.05f) * prop.Size, Vec3(0.05f, -0.07f, 0.05f) * prop.Size, Matte(0x785038));
}

void WindTurbine(Prop& prop) {
    const Vec3 hub(0, prop.Size, -1.8f);
    prop.Turned({}, {{1.3f, -4}, {0.6f, prop.Size}}, 6, White);
    prop.Box(hub - Vec3(0.8f, 0.8f, 0), hub + Vec3(0.8f, 0.8f, 4.5f), White);
    const float first = prop.Between(0, FullTurn);
    // Two steps over two thirds of a turn give three blades, 120 degrees apart. A full turn would
    // put the last blade on top of the first. The blades reach 0.52 of Size from the hub, so a tip
    // can rise to about 1.5 times Size.
    for (float angle : Spaced(first, first + FullTurn * 2 / 3, 2)) {
        const Vec3 out = Vec3(std::cos(angle), std::sin(angle), 0) * prop.Size * 0.52f,
                   aside = cross(out, Axis::Forward) * 0.09f;
        prop.Face({hub - aside * 0.2f, hub + out * 0.2f + aside, hub + out}, Oncoming, White);
    }
}

void WaterTower(Prop& prop) {
    const float floor = prop.Size * 0.62f, radius = prop.Size * 0.19f;
    // The legs narrow to 0.65 of the tank's radius. Their corners are then 0.65 * 1.41, about 0.92
    // of it, from the axis and end under the tank's floor.
    Lattice(prop, floor, {radius, radius * 0.65f}, 3, Matte(0x6C5448));
    prop.Turned({}, {{0, floor - 0.5f}, {radius, floor}, {radius, prop.Size * 0.88f}}, 12, Matte(prop.Paint));
    prop.Turned({}, {{radius * 1.15f, prop.Size * 0.88f}, {0, prop.Size}}, 12, Matte(0xB84C3C));
}

/// A nodding oil pump.
void PumpJack(Prop& prop) {
    const Finish iron = Matte(0x44404C);
    // One random nod raises the head and lowers the tail by the same amount, so the beam tilts
    // about the top of the legs. The rod and crank below take their upper ends from head and tail,
    // and so stay attached at any tilt.
    const float height = prop.Size, nod = prop.Between(-0.25f, 0.25f) * height;
    const Vec3 head(-height * 0.8f, height + nod, 0), tail(height * 0.7f, height - nod, 0);
    Lattice(prop, height, {height * 0.22f, 0.2f}, 2, iron);
    prop.Beam(head, tail, 0.42f, Matte(prop.Paint));
    prop.Face({head + Vec3(0, 1.3f, -0.4f), head + Vec3(-1.1f, 0.3f, -0.4f), head + Vec3(-0.9f, -1.9f, -0.4f),
               head + Vec3(0.5f, -0.3f, -0.4f)},
              Oncoming, Matte(prop.Paint));
    prop.Beam(head - Axis::Right * 0.9f, {head.x - 0.9f, -1, 0}, 0.08f, iron);
    prop.Beam(tail, {tail.x - 0.6f, 1.5f, 0}, 0.16f, iron);
    prop.Box({tail.x - 2, -1, -0.8f}, {tail.x + 0.8f, 2, 0.8f}, Matte(prop.Paint * 0.8f));
}

void RadioDish(Prop& prop) {
    const float radius = prop.Size * 0.5f;
    prop.Turned({}, {{radius * 0.36f, -3}, {radius * 0.14f, prop.Size * 0.6f}}, 6, White);
    // The dish is modelled with a radius of 1 and gets its size, tilt and height only when it is
    // placed. The struts are added before that, in the same units, so that they turn and scale
    // along with it.
    Mesh dish = Lathe({{1, 0.36f}, {0.7f, 0.17f}, {0.35f, 0.04f}, {0, 0}}, About::Y, 14, White);
    for (float angle : Spaced(0, FullTurn * 2 / 3, 2))
        dish.Append(Rod(Around(angle) * 0.8f + Axis::Up * 0.24f, Axis::Up * 0.85f, 0.02f, 3, Matte(0xC84040)));
    prop.Drawn.Solids.Append(dish, Placed(Axis::Up * prop.Size * 0.62f, {-48, 35, 0}, Vec3(radius)));
}

/// A fire watcher's cabin on stilts.
void Lookout(Prop& prop) {
    const float floor = prop.Size - 5.5f;
    Lattice(prop, floor, {4, 2}, 4, Matte(0x785038));
    prop.Box({-3.4f, floor, -3.4f}, {3.4f, floor + 1.1f, 3.4f}, Matte(prop.Paint));
    prop.Walls({-2.6f, floor, -2.6f}, {2.6f, floor + FloorHeight, 2.6f}, prop.Paint, WindowStyle::Office);
    prop.Turned({}, {{5, floor + FloorHeight}, {0, prop.Size}}, 4, Matte(0xB84C3C));
}

void Crane(Prop& prop) {
    const Finish steel = Matte(prop.Paint);
    const Vec3 top(0, prop.Size, 0), tip(-prop.Size * 0.8f, prop.Size, 0), tail(prop.Size * 0.28f, prop.Size, 0),
        hook = mix(top, tip, 0.7f);
    Lattice(prop, prop.Size, {1.2f, 1.2f}, 10, steel);
    prop.Beam(tip, tail, 0.7f, steel);
    for (Vec3 end : {hook, top, tail}) prop.Beam(top + Axis::Up * 7.f, end, 0.16f, steel);
    prop.Box(tail - Vec3(4, 3, 1), tail + Vec3(0, 0, 1), Matte(0x9894A4));
    prop.Beam(hook, hook - Axis::Up * 12.f, 0.08f, Matte(0x303040));
    // Subtracting negative values makes the second corner hook + (4, -12, 0.5). The load is a slab
    // 8 wide and 1 high that starts where the rope of 12 ends.
    prop.Box(hook - Vec3(4, 13, 0.5f), hook - Vec3(-4, 12, -0.5f), Matte(0xC84838));
    if (prop.IsNight) prop.Light(tip, {1, 0.1f, 0.1f}, 3);
}

/// A broadcasting tower with a pod near its top.
void Needle(Prop& prop) {
    const float pod = prop.Size * 0.62f, radius = prop.Size * 0.1f;
    const Finish shaft = prop.IsNight ? Glowing(0x504890) : White;
    prop.Turned({},
                {{radius * 0.8f, -4}, {radius * 0.3f, pod * 0.3f}, {radius * 0.2f, pod - radius * 0.6f}, {radius, pod}},
                12, shaft);
    prop.Turned({}, {{radius, pod}, {radius * 1.05f, pod + radius * 0.35f}}, 12,
                prop.IsNight ? Glowing(prop.Paint) : Matte(prop.Paint));
    prop.Turned({}, {{radius * 1.15f, pod + radius * 0.35f}, {radius * 0.16f, pod + radius}, {0.1f, prop.Size}}, 12,
                shaft);
    if (prop.IsNight) prop.Light(Axis::Up * pod, prop.Paint * 0.6f, radius * 3);
}

/// A ribbed bowl with floodlights.
void Stadium(Prop& prop) {
    constexpr int Ribs = 28;
    const float height = prop.Size, radius = height * 1.9f;
    prop.Turned({}, {{radius * 0.8f, -2}, {radius * 0.84f, height * 0.35f}}, Ribs,
                prop.IsNight ? Glowing(0xC89058) : Matte(0x38507C));
    prop.Turned({}, {{radius * 0.86f, height * 0.35f}, {radius, height * 0.85f}}, Ribs,
                prop.IsNight ? Glowing(prop.Paint * 0.5f) : Matte(prop.Paint));
    prop.Turned({}, {{radius * 1.05f, height * 0.85f}, {radius * 0.85f, height * 1.1f}}, Ribs, White);
    for (int rib = 0; rib < Ribs; ++rib) {
        const Vec3 out = Around(FullTurn * Share(rib, Ribs)) * radius, mast = out * 1.1f + Axis::Up * height * 1.7f;
        prop.Beam(out * 0.88f - Axis::Up, out * 1.05f + Axis::Up * height * 0.86f, 0.5f, White);
        // One rib in four carries a mast, which makes 7 floodlights for 28 ribs.
        if (rib % 4 != 0) continue;
        prop.Beam(out + Axis::Up * height * 0.8f, mast, 0.35f, White);
        prop.Box(mast - Vec3(2, 1.2f, 0.4f), mast + Vec3(2, 1.2f, 0.4f), Glowing(0xF0F4FF));
        if (prop.IsNight) prop.Light(mast, {0.6f, 0.7f, 0.9f}, 8);
    }
}

/// A square tower of the paint's colour, with a clock and a copper spire.
void Steeple(Prop& prop, Vec3 foot, float height) {
    // A height of 40 gives a half width of 3.4, a belfry from 20 to about 27.8 and a spire over
    // the rest.
    const float half = height * 0.085f, belfry = height * 0.5f, eaves = belfry + half * 2.3f;
    prop.Walls(foot + Vec3(-half, -2, -half), foot + Vec3(half, belfry, half), prop.Paint, WindowStyle::Sash);
    prop.Box(foot + Vec3(-half - 0.4f, belfry, -half - 0.4f), foot + Vec3(half + 0.4f, eaves, half + 0.4f),
             Matte(prop.Paint));
    prop.Turned(foot, {{half * 1.8f, eaves}, {half * 0.8f, eaves + half * 1.3f}, {0, height}}, 4, Copper);
    for (Vec3 facing : {Oncoming, Roadward}) {
        // The dial stands 0.2 in front of the belfry, whose wall is at half + 0.4. Taking across
        // from facing turns the dial with its wall, so both clocks show the same time.
        const Vec3 centre = foot + Axis::Up * (belfry + eaves) / 2.f + facing * (half + 0.6f),
                   across = cross(Axis::Up, facing);
        std::vector<Vec3> dial;
        for (Vec2 point : Ellipse({}, Vec2(half * 0.8f), 14))
            dial.push_back(centre + across * point.x + Axis::Up * point.y);
        prop.Face(dial, facing, Glowing(0xFFECB8));
        for (Vec3 hand : {Axis::Up * 0.68f, across * 0.4f - Axis::Up * 0.2f})
            prop.Beam(centre, centre + hand * half, 0.2f, Matte(0x201828));
    }
}

void ClockTower(Prop& prop) {
    Steeple(prop, {}, prop.Size);
}

/// A domed hall behind two steeples that face the traffic.
void Cathedral(Prop& prop) {
    const float half = prop.Size * 0.2f, eaves = prop.Size * 0.32f, end = prop.Size * 0.9f;
    prop.Walls({-half, -2, 0}, {half, eaves, end}, prop.Paint, WindowStyle::Sash);
    prop.Roof({-half, eaves, 0}, {half, eaves + half, end}, About::Z, Copper, Matte(prop.Paint));
    for (float side : BothSides) Steeple(prop, {side * half, 0, 0}, prop.Size);
    const Vec3 crossing(0, eaves, end * 0.6f);
    // The drum starts at the eaves, hidden in the roof, and ends at 0.62 of Size, above the ridge
    // at 0.52. The dome adds another 0.4 and so tops the steeples slightly, at 1.02.
    prop.Turned(crossing, {{half * 0.85f, 0}, {half * 0.85f, half * 1.5f}}, 12, Matte(prop.Paint));
    prop.Turned(crossing + Axis::Up * half * 1.5f,
                {{half * 0.95f, 0},
                 {half * 0.88f, half * 0.5f},
                 {half * 0.55f, half},
                 {half * 0.12f, half * 1.25f},
                 {0, half * 2}},
                12, Copper);
}

/// A stepped pyramid with a stair towards the traffic and a shrine on top.
void Temple(Prop& prop) {
    constexpr int Terraces = 6;
    const float top = prop.Size * 0.8f, base = prop.Size * 0.62f, summit = base * 0.28f;
    for (int terrace = 0; terrace < Terraces; ++terrace) {
        // The width shrinks over five steps while the height grows over six, so the first terrace
        // has the full base and the last the full summit. With a Size of 30 each terrace is 4
        // high.
        const float half = mix(base, summit, Share(terrace, Terraces - 1)), y = top * Share(terrace + 1, Terraces);
        prop.Box({-half, terrace == 0 ? -6 : y - top / Terraces, -half}, {half, y, half}, Matte(prop.Paint));
        prop.Box({-half - 0.4f, y - 0.7f, -half - 0.4f}, {half + 0.4f, y, half + 0.4f}, Matte(0x6C9850));
    }
    for (Vec3 facing : {Oncoming, Roadward}) {
        // The stair is one sloping face. It starts 5 beyond the base and ends 0.6 beyond the
        // summit, which keeps it in front of the terraces' edges up to a Size of about 50.
        const Vec3 aside = cross(Axis::Up, facing) * summit * 0.5f, foot = facing * (base + 5),
                   head = facing * (summit + 0.6f) + Axis::Up * top;
        prop.Face({foot - aside, foot + aside, head + aside, head - aside}, facing, Matte(prop.Paint * 1.15f));
        const Vec3 door = facing * (summit * 0.7f + 0.2f) + Axis::Up * top;
        prop.Pane(door - aside * 0.5f, door + aside * 0.5f + Axis::Up * prop.Size * 0.13f, facing, Glowing(0xFFC050),
                  Glowing(0xC05820));
    }
    prop.Box(Vec3(-0.7f, 0, -0.7f) * summit + Axis::Up * top, Vec3(0.7f, 0, 0.7f) * summit + Axis::Up * prop.Size,
             Matte(prop.Paint));
}

/// What is left of a colonnade.
void Column(Prop& prop) {
    const Vec3 top(prop.Between(-0.6f, 0.6f), prop.Size, prop.Between(-0.6f, 0.6f));
    prop.Box({-1.2f, -1, -1.2f}, {1.2f, 0.9f, 1.2f}, Matte(prop.Paint * 0.85f));
    prop.Tube({{0, 0, 0, 0.95f}, {top / 3.f, 0.9f}, {top / 1.5f, 0.85f}, {top, 0.8f}}, 6, Matte(prop.Paint), 0.22f);
    if (prop.Chance(0.6f)) prop.Box(top - Vec3(1.2f, 0, 1.2f), top + Vec3(1.2f, 0.9f, 1.2f), Matte(0x7C9C60));
}

// Lattice and Steeple are helpers that need more arguments than a Prop, so they are not listed.
const RegisterProps props({{"FerrisWheel", FerrisWheel},
                           {"Balloon", Balloon},
                           {"WindTurbine", WindTurbine},
                           {"WaterTower", WaterTower},
                           {"PumpJack", PumpJack},
                           {"RadioDish", RadioDish},
                           {"Lookout", Lookout},
                           {"Crane", Crane},
                           {"Needle", Needle},
                           {"Stadium", Stadium},
                           {"ClockTower", ClockTower},
                           {"Cathedral", Cathedral},
                           {"Temple", Temple},
                           {"Column", Column}});

}  // namespace
}  // namespace vx::bake
