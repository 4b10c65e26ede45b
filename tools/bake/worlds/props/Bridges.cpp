/// What carries the road over water. Each stands at the road's middle; the size is its height, and the paint that of
/// its steel or timber.

#include "tools/bake/worlds/props/Prop.h"

namespace vx::bake {
namespace {

// Edge is how far the structure stands from the road's middle, and Bed is the depth to which piers
// go down. The deck lies at a height of 0.
constexpr float Edge = 9.9f, Bed = -25;

/// A line along the bridge at a height that depends on the share of the way, with hangers from it down to the deck.
void HungFrom(Prop& prop, const std::function<float(float)>& heightAt, float radius, int bays) {
    // heightAt gets shares from 0 to 1 and is asked again for the second side, so it has to give
    // the same answer each time.
    for (float side : BothSides) {
        std::vector<Vec4> line;
        for (float share : Spaced(0, 1, bays)) {
            const Vec3 at(side * Edge, heightAt(share), share * prop.Length);
            line.emplace_back(at, radius);
            // No hanger where the line is at the deck or below it, as at the ends of an arch.
            if (at.y > 1)
                prop.Beam(at * Vec3(1, 0, 1), at, prop.IsNear() ? 0.07f : 0.11f,
                          Matte(mix(prop.Paint, Vec3(1), 0.35f)));
            if (prop.IsNight) prop.Light(at, mix(prop.Paint, Vec3(1, 0.9f, 0.7f), 0.5f) * 0.8f, 1.5f);
        }
        prop.Tube(line, 4, prop.IsNight ? Glowing(prop.Paint) : Matte(prop.Paint));
    }
}

void SuspensionBridge(Prop& prop) {
    constexpr float FirstTower = 0.2f;
    // Floodlit at night.
    const Finish steel = Matte(prop.Paint * (prop.IsNight ? 1.8f : 1));
    HungFrom(
        prop,
        [&](float share) {
            // Both halves mirror each other. The two curves meet at the full height on the tower,
            // so the cable has no jump there: the outer one climbs from 0 at the bridge's end, and
            // the inner one sags to 0.14 of the height at midspan.
            const float fromEnd = std::min(share, 1 - share);
            return prop.Size * (fromEnd < FirstTower ? std::pow(fromEnd / FirstTower, 1.4f)
                                                     : mix(0.14f, 1.f, Square((0.5f - fromEnd) / (0.5f - FirstTower))));
        },
        0.3f, 30);
    for (float share : {FirstTower, 1 - FirstTower}) {
        const float z = share * prop.Length;
        for (float side : BothSides) {
            // On the negative side the first corner has the larger x, so this counts on Box taking
            // corners in either order.
            prop.Box({side * (Edge - 0.3f), Bed, z - 1.3f}, {side * (Edge + 2), prop.Size * 0.45f, z + 1.3f}, steel);
            prop.Box({side * (Edge - 0.2f), prop.Size * 0.45f, z - 1}, {side * (Edge + 1.5f), prop.Size + 2, z + 1},
                     steel);
        }
        for (float level : {0.38f, 0.68f, 0.94f})
            prop.Box({-Edge, prop.Size * level, z - 0.7f}, {Edge, prop.Size * level + 2, z + 0.7f},
                     Matte(prop.Paint * 0.88f));
    }
}

void ArchBridge(Prop& prop) {
    constexpr float Headroom = 10;
    // A parabola from -3 at both ends to the full size in the middle, so that the arch rises from
    // below the deck. With a size of 20 it stands at 5.28 after a tenth of the way and at 11.72
    // after a fifth.
    const auto heightAt = [&](float share) { return (prop.Size + 3) * (1 - Square(2 * share - 1)) - 3; };
    HungFrom(prop, heightAt, 0.85f, 20);
    const std::vector<float> shares = Spaced(0, 1, 10);
    for (size_t i = 0; i + 1 < shares.size(); ++i) {
        const Vec3 from(Edge, heightAt(shares[i]), shares[i] * prop.Length),
            to(-Edge, heightAt(shares[i + 1]), shares[i + 1] * prop.Length);
        // Braces whose lower end would hang into the traffic are left out. With a size of 20 they
        // run from 0.2 to 0.8 of the way.
        if (std::min(from.y, to.y) < Headroom) continue;
        // Mirroring the one diagonal gives the other, and together they make a cross between the
        // arches.
        for (float side : BothSides)
            prop.Beam(from * Vec3(side, 1, 1), to * Vec3(side, 1, 1), 0.32f, Matte(prop.Paint));
    }
}

/// One pylon astride the road, with a fan of stays each way.
void StayedBridge(Prop& prop) {
    // The legs join at the fork, and the stays are fastened between it and the top.
    const Vec3 top(0, prop.Size, prop.Length / 2), fork = top * Vec3(1, 0.72f, 1);
    const Finish pylon = prop.IsNight ? Glowing(0x8888C0) : Matte(0xF0F0F4);
    prop.Tube({{fork, 1.6f}, {top + Axis::Up * 6.f, 0.7f}}, 4, pylon);
    for (float side : BothSides) {
        prop.Tube({{side * 15, Bed, top.z, 2}, {side * 13.5f, 2, top.z, 1.8f}, {fork, 1.2f}}, 4, pylon);
        // The further a stay reaches along the deck, the higher it is fastened, so stays do not
        // cross. A reach of 1 runs from the top to an end of the bridge.
        for (float reach : Spaced(0.25f, 1, 5))
            for (float way : BothSides)
                prop.Neon(mix(fork, top, reach), {side * Edge, 0.5f, top.z * (1 + way * reach)}, prop.Paint,
                          prop.IsNight ? 0.09f : 0.13f);
    }
}

/// One bay of a box of girders.
void Truss(Prop& prop) {
    const Finish steel = Matte(prop.Paint);
    const float top = prop.Size, end = prop.Length;
    // Only the near end gets a crossbeam here; in a row of bays the next one brings its own.
    prop.Beam({-Edge, top, 0}, {Edge, top, 0}, 0.3f, steel);
    for (float side : BothSides) {
        const float x = side * Edge;
        prop.Beam({x, top, 0}, {x, top, end}, 0.4f, steel);
        prop.Beam({x, -0.4f, 0}, {x, -0.4f, end}, 0.7f, steel);
        for (float z : {0.f, end}) {
            prop.Beam({x, 0, end / 2}, {x, top, z}, 0.28f, steel);
            prop.Beam({x, 0, z}, {x, top, z}, 0.3f, steel);
        }
        // The two sides together make a cross under the open sky, from corner to corner of the
        // bay.
        prop.Beam({x, top, 0}, {-x, top, end}, 0.17f, steel);
        prop.Beam({x, top - 2.6f, 0}, {x - side * 3, top, 0}, 0.2f, steel);
    }
}

/// A timber hall with open sides.
void CoveredBridge(Prop& prop) {
    const Finish boards = Matte(prop.Paint), trim = Matte(0xF0E8DC);
    const float eaves = prop.Size, ridge = eaves + 5.5f;
    prop.Extruded({{-Edge - 1.5f, eaves - 0.3f}, {0, ridge + 0.4f}, {Edge + 1.5f, eaves - 0.3f}}, -1, prop.Length + 1,
                  Matte(0x585468));
    // The ceiling, just under the roof. Its points run the opposite way to the roof's, which turns
    // the surface towards the road below.
    prop.Extruded({{Edge, eaves - 0.2f}, {0, ridge - 0.2f}, {-Edge, eaves - 0.2f}}, 0, prop.Length, Matte(0x987050));
    for (float side : BothSides) {
        // Here the side stands for an end of the hall, not for left and right: -1 is the near end
        // and 1 the far one. Adding it to z puts the trim 1 outside, level with the roof's
        // overhang.
        const float z = side < 0 ? 0 : prop.Length;
        prop.Face({{-Edge - 0.4f, eaves - 0.6f, z}, {Edge + 0.4f, eaves - 0.6f, z}, {0, ridge, z}},
                  Axis::Forward * side, boards);
        prop.Beam({-Edge, eaves - 0.6f, z}, {Edge, eaves - 0.6f, z}, 0.3f, trim);
        for (float slope : BothSides)
            prop.Beam({slope * (Edge + 1.5f), eaves - 0.5f, z + side}, {0, ridge + 0.2f, z + side}, 0.3f, trim);
    }
    // Rounding up keeps the posts at most 8 apart: a length of 30 gives 4 bays of 7.5.
    for (float z : Spaced(0, prop.Length, CeilToInt(prop.Length / 8))) {
        prop.Beam({-Edge, eaves - 0.4f, z}, {Edge, eaves - 0.4f, z}, 0.25f, Matte(0x785038));
        for (float side : BothSides) {
            prop.Box({side * (Edge - 0.3f), -8, z - 0.4f}, {side * (Edge + 0.5f), eaves, z + 0.4f}, boards);
            prop.Beam({side * Edge, eaves - 3, z}, {side * (Edge - 2.8f), eaves - 0.4f, z}, 0.22f, boards);
        }
    }
}

// The functions above are local to this file, so a bridge can be reached only through its name in
// this table.
const RegisterProps props({{"SuspensionBridge", SuspensionBridge},
                           {"ArchBridge", ArchBridge},
                           {"StayedBridge", StayedBridge},
                           {"Truss", Truss},
                           {"CoveredBridge", CoveredBridge}});

}  // namespace
}  // namespace vx::bake
