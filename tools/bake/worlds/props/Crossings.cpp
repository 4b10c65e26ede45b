/// What passes over the road, and the tunnels through which the road passes. All stand at the road's middle.

#include "tools/bake/worlds/props/Prop.h"

namespace vx::bake {
namespace {

// Builds the tunnels, gates, bridges and cable lines that span the road, each function adding
// geometry to the Prop it is given. Bore is the cross-section common to the tunnel props: Tunnel
// lines it, PiercedWall leaves it open in a wall, and Portal frames it with help from OutsideBore.
// TunnelBlock and TownGate are built round PiercedWall, TunnelHill shapes its two ends to the same
// outline, and Monorail and Viaduct pass Train the height of their track. A table at the end ties
// names to functions.
const Finish Concrete = Matte(0xC4C0CC);

/// From the foot of the right wall over to the left.
const Outline Bore = {{9.3f, -1},    {9.6f, 1.6f},  {9.5f, 4.6f},  {7.6f, 7.6f},  {3.4f, 9.2f},
                      {-3.4f, 9.2f}, {-7.6f, 7.6f}, {-9.5f, 4.6f}, {-9.6f, 1.6f}, {-9.3f, -1}};

Vec2 OutsideBore(size_t point, float scale) {
    return Bore[point] * scale;
}

/// The rim round a tunnel's mouth, with stones of alternating shade.
void Portal(Prop& prop, float z, Vec3 facing, Vec3 color) {
    for (size_t i = 0; i + 1 < Bore.size(); ++i)
        prop.Face({{Bore[i], z}, {Bore[i + 1], z}, {OutsideBore(i + 1, 1.17f), z}, {OutsideBore(i, 1.17f), z}}, facing,
                  Matte(color * (i % 2 == 0 ? 1 : 0.86f)));
}

/// One ring of lining, with lamps of the paint's colour.
void Tunnel(Prop& prop) {
    const std::vector<float> joints = Spaced(0, prop.Length, prop.ByDetail(4, 2, 1));
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
        // The outline is drawn in three runs that share points 2 and 7, so vault and walls meet at
        // a height of 4.6 without a gap. Only the vault changes shade from ring to ring.
        prop.Extruded({Bore.begin() + 2, Bore.end() - 2}, joints[i], joints[i + 1],
                      Matte(i % 2 == 0 ? 0xA09CB0 : 0x908CA0));
        prop.Extruded({Bore.begin(), Bore.begin() + 3}, joints[i], joints[i + 1], Matte(0xE4E0E4));
        prop.Extruded({Bore.end() - 3, Bore.end()}, joints[i], joints[i + 1], Matte(0xE4E0E4));
    }
    for (float side : BothSides) {
        // With a side of -1 or 1 the lamps stand at a quarter and at three quarters of the length.
        // The vault is about 8.06 high at 6.4 from the middle, so a lamp that ends at 7.8 hangs
        // just below it.
        const Vec3 lamp(side * 6.4f, 7.7f, prop.Length * (0.5f + side * 0.25f));
        prop.Box(lamp - Vec3(0.3f, 0.1f, 2.2f), lamp + Vec3(0.3f, 0.1f, 2.2f),
                 Glowing(mix(prop.Paint, Vec3(1), 0.65f)));
        prop.Light(lamp, prop.Paint * 0.8f, 2.6f, 7.5f);
        prop.Extruded({{side * 9.42f, 1.5f}, {side * 9.42f, 1.68f}}, 0, prop.Length, Glowing(prop.Paint));
    }
}

/// The hill over a tunnel.
void TunnelHill(Prop& prop) {
    constexpr int Rings = 9;
    const int seed = prop.Seed(), spans = static_cast<int>(Bore.size()) - 1;
    const auto point = [&](int i, int ring) {
        const float along = Share(ring, Rings), inwards = std::min(along, 1 - along);
        // Doubles the points round the mouth: an even i lands on a corner of the bore, as 4 does
        // on point 2, and an odd one halfway, as 3 does between points 1 and 2. The scale must
        // stay under the 1.17 of Portal, whose rim then covers the hill's edge.
        const Vec2 rim = mix(OutsideBore(i / 2, 1.1f), OutsideBore((i + 1) / 2, 1.1f), 0.5f);
        if (ring % Rings == 0) return Vec3(rim, along * prop.Length);
        const float angle = Pi * Share(i, 2 * spans),
                    swell = (0.62f + inwards * 0.8f) * (0.85f + 0.3f * Hash(seed + ring, i));
        // Angles run from the right foot to the left, as Bore does, so the strip behind the mouth
        // does not twist. In float, sin(Pi) falls slightly below zero, and a negative base with
        // the exponent 1.5 would give NaN; the added 1e-4 prevents that.
        const Vec2 outline(std::cos(angle) * prop.Size * 2.1f,
                           std::pow(std::sin(angle) + 1e-4f, 1.5f) * prop.Size * 1.15f - 4);
        // Rings 1 to 8 spread evenly from 6 to Length - 6 before the hash shifts each point. The
        // prop must be longer than 12, or the rings run backwards.
        const float z = mix(6.f, prop.Length - 6, Share(ring - 1, Rings - 2)) + 5 * Hash(i, seed + ring) - 2.5f;
        return Vec3(outline * swell, z);
    };
    // Each facet is split, so that the face round the mouth is no plain fan.
    const auto rough = [&](int i, int j) {
        // Every third row lies on a ring, and the two between are interpolated and roughened. In
        // the last row, 27, j / 3 is already 9, and the clamp keeps the next ring from becoming
        // 10.
        const Vec3 between = mix(point(i, j / 3), point(i, std::min(j / 3 + 1, Rings)), Share(j % 3, 3));
        return j % 3 == 0 ? between : between + Vec3(0, 1.5f, 4) * (Hash(seed + i, j) - 0.5f);
    };
    prop.Faceted(
        {2 * spans, 3 * Rings}, rough,
        [&](Vec3 at, int) { return prop.Paint * (0.86f + 0.26f * Hash(FloorToInt(at.y / 3.5f))); },
        [&](Vec3) { return Vec3(0, -10, prop.Length / 2); });
    Portal(prop, -0.3f, Oncoming, Concrete.Color);
    Portal(prop, prop.Length + 0.3f, -Oncoming, Concrete.Color);
}

/// A wall with the tunnel's mouth in it.
void PiercedWall(Prop& prop, float z, Vec3 facing, float halfWidth, float height, const Finish& finish) {
    for (size_t i = 0; i + 1 < Bore.size(); ++i) {
        // Points under 7 move sideways to the wall's edge, the others up to its top. With a half
        // width of 40, (9.5, 4.6) goes to (40, 4.6), (7.6, 7.6) to the corner (40, height) and
        // (3.4, 9.2) to about (17.9, height). Both 7 and 7.6 follow from Bore and must change with
        // it. The wall has to be higher than 9.2.
        const auto outer = [&](size_t point) {
            return Bore[point].y < 7 ? Vec2(Sign(Bore[point].x) * halfWidth, Bore[point].y)
                                     : Vec2(Bore[point].x * halfWidth / 7.6f, height);
        };
        prop.Face({{Bore[i], z}, {Bore[i + 1], z}, {outer(i + 1), z}, {outer(i), z}}, facing, finish);
    }
    Portal(prop, z + facing.z * 0.3f, facing, mix(finish.Color, Vec3(1), 0.4f));
}

/// The building over a tunnel.
void TunnelBlock(Prop& prop) {
    constexpr float HalfWidth = 40, Podium = 12;
    PiercedWall(prop, 0, Oncoming, HalfWidth, Podium, Matte(prop.Paint * 0.85f));
    PiercedWall(prop, prop.Length, -Oncoming, HalfWidth, Podium, Matte(prop.Paint * 0.85f));
    prop.Walls({-HalfWidth, Podium, 0}, {HalfWidth, Podium + prop.Size * 0.4f, prop.Length}, prop.Paint,
               WindowStyle::Office);
    // The glass tower always ends at 36, so the block needs at least that Length to carry it.
    prop.Walls({-16, Podium + prop.Size * 0.4f, 4}, {16, Podium + prop.Size, 36}, prop.Paint, WindowStyle::Glass);
    prop.Neon({-HalfWidth, Podium, -0.5f}, {HalfWidth, Podium, -0.5f}, {0.1f, 0.85f, 1}, 0.25f);
}

/// A gatehouse between two round towers.
void TownGate(Prop& prop) {
    constexpr float HalfWidth = 14, Height = 15, Depth = 8;
    const Finish stone = Matte(prop.Paint), slate = Matte(0x9C4448);
    PiercedWall(prop, 0, Oncoming, HalfWidth, Height, stone);
    PiercedWall(prop, Depth, -Oncoming, HalfWidth, Height, stone);
    prop.Extruded(Bore, 0, Depth, Matte(prop.Paint * 0.75f));
    for (float x : Spaced(-10.5f, 10.5f, 7))
        prop.Box({x - 0.9f, Height, -0.3f}, {x + 0.9f, Height + 1.5f, 0.6f}, stone);
    for (float x : {-6.f, 0.f, 6.f})
        prop.Pane({x - 0.5f, 11.6f, -0.2f}, {x + 0.5f, 13.6f, -0.2f}, Oncoming, Glowing(0xFFA040), Glowing(0xFFD890));
    for (float side : BothSides) {
        // With a radius of 5 a tower spans 11 to 21 from the middle. It swallows the gate wall's
        // end at 14 and the town wall's start at 20, yet stays outside the bore's 9.6.
        const Vec3 foot(side * 16, 0, Depth / 2);
        prop.Turned(foot, {{5.6f, -1}, {5, 5}, {5, 19}, {5.8f, 20}, {5.8f, 23}}, 10, stone);
        prop.Turned(foot, {{6.6f, 23}, {3.6f, 27}, {0, 37}}, 10, slate);
        prop.Box({side * 20, -1, 2}, {side * 70, 12, 6}, stone);
        prop.Pane({side * 15.2f, 9, -1.5f}, {side * 16.8f, 17, -1.5f}, Oncoming, Matte(0xA01828), Matte(0xE03040));
    }
}

/// A deck on piers. The paint is that of its stripe.
void Overpass(Prop& prop) {
    constexpr float Reach = 90, Low = 7.4f, Depth = 10;
    prop.Box({-Reach, Low, 0}, {Reach, Low + 1.9f, Depth}, Concrete);
    prop.Neon({-24, Low + 0.6f, -0.25f}, {24, Low + 0.6f, -0.25f}, prop.Paint, 0.16f);
    for (float side : BothSides)
        for (float x : {11.f, 36.f, 62.f, Reach})
            prop.Box({side * x - 0.7f, -8, 2}, {side * x + 0.7f, Low, Depth - 2}, Concrete);
}

/// Three carriages that cross the road at a height.
void Train(Prop& prop, float rail, float z) {
    // Three carriages at a pitch of 16.6 measure 49.2 in all. The train thus ends between 17.2 and
    // 35.2, and covers the road's middle wherever it starts.
    const float start = prop.Between(-32, -14);
    for (float carriage : {0.f, 1.f, 2.f}) {
        const float from = start + carriage * 16.6f, to = from + 16;
        prop.Box({from, rail + 0.3f, z - 1.4f}, {to, rail + 1.5f, z + 1.4f}, Matte(prop.Paint));
        prop.Box({from, rail + 1.5f, z - 1.4f}, {to, rail + 3.5f, z + 1.4f}, Matte(0xF0F0F4));
        const Finish glass = prop.IsNight || prop.IsSnowy ? Glowing(0xFFE0A0) : Matte(0x304870);
        for (float x : Spaced(from + 0.8f, to - 2.6f, 5))
            prop.Pane({x, rail + 1.8f, z - 1.55f}, {x + 1.8f, rail + 2.9f, z - 1.55f}, Oncoming, glass, glass);
    }
}

/// A railway on a slim beam, with a train of the paint's colour.
void Monorail(Prop& prop) {
    constexpr float Rail = 10.4f;
    prop.Box({-100, Rail - 1.3f, -0.9f}, {100, Rail, 0.9f}, Concrete);
    prop.Neon({-30, Rail - 0.7f, -1.1f}, {30, Rail - 0.7f, -1.1f}, prop.Paint, 0.12f);
    for (float side : BothSides)
        for (float x : {11.f, 40.f, 70.f})
            prop.Turned({side * x, 0, 0}, {{0.7f, -2}, {0.6f, Rail - 3}, {1.5f, Rail - 1.3f}}, 6, Concrete);
    Train(prop, Rail, 0);
}

/// A railway on stone arches, with a train of the paint's colour.
void Viaduct(Prop& prop) {
    constexpr float Bay = 27, Radius = 11.2f, Spring = 5, Rail = 19, Depth = 6;
    const Finish stone = Matte(0xC8A888), soffit = Matte(0x987C68);
    for (float centre : Spaced(-3 * Bay, 3 * Bay, 6)) {
        Outline arch;
        for (float angle : Spaced(0, Pi, 10))
            arch.emplace_back(centre + Radius * std::cos(angle), Spring + Radius * std::sin(angle));
        prop.Extruded(arch, 0, Depth, soffit);
        for (size_t i = 0; i + 1 < arch.size(); ++i)
            for (float z : {0.f, Depth})
                prop.Face({{arch[i], z}, {arch[i + 1], z}, {arch[i + 1].x, Rail, z}, {arch[i].x, Rail, z}},
                          {0, 0, z - 1}, stone);
        // The pier fills the 27 - 22.4 = 4.6 between this arch and the next. After the last arch
        // it ends at 96.8, which the deck covers by running on to 97.2.
        prop.Box({centre + Radius, -10, -0.5f}, {centre + Bay - Radius, Rail, Depth + 0.5f},
                 Matte(stone.Color * 0.92f));
    }
    prop.Box({-3.5f * Bay, Rail - 0.8f, -0.8f}, {3.6f * Bay, Rail + 0.2f, Depth + 0.8f}, Matte(0xE0CCB0));
    Train(prop, Rail + 0.2f, 1.2f);
}

/// A glazed walkway between the buildings on either side.
void SkyBridge(Prop& prop) {
    const float floor = prop.Size;
    prop.Walls({-30, floor, 0}, {30, floor + FloorHeight, 5}, Vec3(0.8f), WindowStyle::Glass);
    for (float y : {floor - 0.6f, floor + FloorHeight})
        prop.Box({-30, y, -0.3f}, {30, y + 0.6f, 5.3f}, Matte(0xECECF4));
    prop.Neon({-18, floor - 0.3f, -0.5f}, {18, floor - 0.3f, -0.5f}, prop.Paint, 0.14f);
    for (float side : BothSides) prop.Box({side * 28, -1, -1}, {side * 34, floor + 6, 6}, Concrete);
}

void Hoop(Prop& prop) {
    const Outline corners = {{-9.3f, 0}, {-9.3f, 6}, {-6, 9.6f}, {6, 9.6f}, {9.3f, 6}, {9.3f, 0}};
    for (size_t i = 0; i + 1 < corners.size(); ++i)
        prop.Neon({corners[i], 0}, {corners[i + 1], 0}, prop.Paint, prop.IsNight ? 0.14f : 0.32f);
    if (!prop.IsNight) return;
    for (float side : BothSides) prop.Light({side * 5, 8, 0}, prop.Paint * 0.3f, 0, 7);
}

/// Two pillars of great blocks under a stepped, overgrown lintel.
void RuinedGate(Prop& prop) {
    const auto block = [&](Vec3 from, Vec3 to) {
        prop.Box(from, to, Matte(mix(prop.Paint, DisplayColor(0x5C8C48), prop.Between(0, 0.5f))));
    };
    for (float side : BothSides) {
        // Courses start 2.1 apart and blocks are 2.1 high, so they touch, and the top one ends at
        // 7.4 + 2.1 = 9.5, where the lintel begins. These numbers must change together.
        for (float y : Spaced(-1, 7.4f, 4)) {
            const float askew = prop.Between(0, 0.5f);
            block({side * (10 + askew), y, -2 - askew}, {side * (15.5f - y * 0.15f + askew), y + 2.1f, 2 + askew});
        }
        prop.Turned({side * 12.5f, 11.6f, -1}, {{0.3f, 0}, {1, 0.7f}}, 6, Matte(prop.Paint));
        prop.Turned({side * 12.5f, 12.3f, -1}, {{0.8f, 0}, {0, 2}}, 5, Glowing(0xFFB040));
        prop.Light({side * 12.5f, 13, -1}, {1, 0.55f, 0.15f}, 3.5f);
    }
    for (float step : {0.f, 1.f, 2.f})
        block({-16 + step * 5.5f, 9.5f + step * 2.1f, -2.6f + step * 0.4f},
              {16 - step * 5.5f, 11.6f + step * 2.1f, 2.6f});
    for (float x : Spaced(-9, 9, 11))
        prop.Tube({{x, 11, -2.8f, 0.22f}, {x + 0.2f, prop.Between(6.5f, 9), -2.8f, 0.04f}}, 3, Matte(0x3C7C38));
}

/// Cables over the road with cabins of the paint's colour.
void CableCar(Prop& prop) {
    const Vec3 low(-70, 14, 0), high(80, 44, 30);
    for (Vec3 top : {low, high}) prop.Tube({{top * Vec3(1, -0.2f, 1), 1.3f}, {top, 0.5f}}, 4, Matte(0x787890));
    for (float line : {0.f, 4.f}) {
        prop.Beam(low + Axis::Forward * line, high + Axis::Forward * line, 0.1f, Matte(0x303040));
        // The second line adds 4 * 0.03 = 0.12, which puts its cabins at 0.27, 0.54 and 0.81,
        // between those of the first.
        for (float share : {0.15f, 0.42f, 0.69f}) {
            const Vec3 grip = mix(low, high, share + line * 0.03f) + Axis::Forward * line;
            prop.Beam(grip, grip - Axis::Up * 2.f, 0.1f, Matte(0x303040));
            prop.Turned(grip, {{0, -5}, {1.5f, -4.9f}, {1.8f, -3.7f}}, 6, Matte(prop.Paint));
            prop.Turned(grip, {{1.8f, -3.7f}, {1.6f, -2.5f}}, 6, Matte(0x304870));
            prop.Turned(grip, {{1.7f, -2.5f}, {0, -1.9f}}, 6, Matte(prop.Paint));
        }
    }
}

// The functions are local to this file, so this table is what makes them reachable by name.
// Helpers such as Portal and Train stay out of it.
const RegisterProps props({{"Tunnel", Tunnel},
                           {"TunnelHill", TunnelHill},
                           {"TunnelBlock", TunnelBlock},
                           {"TownGate", TownGate},
                           {"Overpass", Overpass},
                           {"Monorail", Monorail},
                           {"Viaduct", Viaduct},
                           {"SkyBridge", SkyBridge},
                           {"Hoop", Hoop},
                           {"RuinedGate", RuinedGate},
                           {"CableCar", CableCar}});

}  // namespace
}  // namespace vx::bake
