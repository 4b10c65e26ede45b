/// Stone, from pebbles to mountains. The paint is its colour.

#include "tools/bake/worlds/props/Prop.h"

namespace vx::bake {
namespace {

void Rock(Prop& prop) {
    constexpr float SmallestFromAfar = 2;
    if (prop.IsFar() && prop.Size < SmallestFromAfar) return;
    const int seed = prop.Seed();
    // Six columns round and three rows up, or two for small stones that are not near.
    const glm::ivec2 cells(6, prop.IsNear() || prop.Size > SmallestFromAfar ? 3 : 2);
    const auto point = [&](int i, int j) {
        // Rows climb a dome from 0 to 90 degrees. The columns wrap, so the ring closes, and the
        // top row shares a single swell, so that all its points meet in one peak.
        const float rise = Share(j, cells.y) * Pi / 2,
                    swell = 0.78f + 0.4f * Hash(seed + (j < cells.y ? i % cells.x : 0), j);
        // Each row is turned half a column further than the one below, which staggers the facets.
        const Vec3 out = Around(FullTurn * Share(2 * i + j, 2 * cells.x)) * 1.35f;
        // The 0.25 sinks the rim into the ground and hides the open underside.
        return (out * std::cos(rise) + Axis::Up * (std::sin(rise) - 0.25f)) * prop.Size * swell;
    };
    prop.Closed([&] {
        // The inside point lies well below the stone, so each facet faces outwards, or upwards
        // near the top.
        prop.Faceted(
            cells, point, [&](Vec3, int row) { return prop.Paint * (0.8f + 0.3f * Share(row, cells.y)); },
            [&](Vec3) { return -Axis::Up * prop.Size; });
    });
}

/// A flat-topped rock in strata, on a skirt of scree.
void Stratified(Prop& prop, float radius) {
    // Radius is a share of the `radius` given, Height one of the prop's size.
    struct Stratum {
        float Radius, Height;
        Vec3 Tint;
    };
    const Vec3 pale(1.15f, 1.65f, 2), plain(1), dark(0.78f, 0.68f, 0.75f), scree(1.1f, 1.45f, 1.55f);
    // From foot to top. Neighbours of nearly equal height, such as 0.55 and 0.57, form ledges; the
    // wider steps between are cliffs. Each row of faces takes the tint of its lower edge.
    const Stratum strata[] = {{1.9f, -0.12f, scree},        {1.32f, 0.16f, mix(scree, plain, 0.5f)},
                              {1.05f, 0.36f, plain * 0.9f}, {1, 0.55f, pale},
                              {0.92f, 0.57f, plain},        {0.9f, 0.78f, dark},
                              {0.94f, 0.8f, plain * 1.1f},  {0.86f, 0.97f, scree},
                              {0.5f, 1.01f, scree}};
    const int seed = prop.Seed(), sides = prop.ByDetail(24, 24, 12);
    const auto point = [&](int i, int j) {
        // Every level of detail keeps the same corners, so that the outline hardly changes between them.
        const int corner = i % sides * 24 / sides;
        const float lobes = 0.68f + 0.5f * Noise({Share(corner, 24) * 7, seed % 999}, {7, 999});
        // The hash without `j` is the same at every height, so buttresses run from foot to top;
        // the weaker one roughens each stratum by itself.
        const float reach =
            radius * strata[j].Radius * (lobes + 0.13f * Hash(seed, corner) + 0.05f * Hash(seed + j, corner));
        // Rocks are 1.3 times as long along the road as across it. Halving `j` gives strata 2 and
        // 3, 4 and 5, or 6 and 7 the same shift in height, so a cliff moves as a whole.
        return Around(FullTurn * Share(corner, 24)) * Vec3(reach, 0, reach * 1.3f) +
               Axis::Up * prop.Size * (strata[j].Height + 0.03f * Hash(corner, seed + j / 2));
    };
    // The inside point is on the axis, 1 below the face's centre, so cliffs face away from the
    // axis and ledges face up.
    prop.Faceted(
        {sides, std::size(strata) - 1}, point, [&](Vec3, int row) { return prop.Paint * strata[row].Tint; },
        [](Vec3 at) { return Axis::Up * (at.y - 1); });
}

void Mesa(Prop& prop) {
    // The size is the height: 40 gives a radius between 16.8 and 24, before the strata scale it.
    Stratified(prop, prop.Size * prop.Between(0.42f, 0.6f));
}

void Spire(Prop& prop) {
    Stratified(prop, prop.Size * prop.Between(0.13f, 0.2f));
}

/// A natural arch over the road; the size is its height.
void RockArch(Prop& prop) {
    // The same grid serves every level of detail.
    constexpr int Steps = 22, Sides = 7;
    constexpr float HalfSpan = 21;
    const int seed = prop.Seed();
    const float lopsided = prop.Between(-0.2f, 0.2f), lump = prop.Between(0.8f, 2.3f);
    const auto onArch = [&](float along, float outwards) {
        // Goes from the foot at +x over the road to the one at -x. The power below 1 makes the
        // shoulders fuller than a plain ellipse, and `lopsided` raises one of them.
        const float rise = std::pow(std::abs(std::sin(along)), 0.75f) * (1 - lopsided * std::cos(along));
        return Vec3(std::cos(along) * (HalfSpan + outwards), rise * (prop.Size + outwards) - 0.8f, 0);
    };
    const auto point = [&](int i, int j) {
        const float along = Pi * Share(i, Steps);
        // Thick at the feet and thin at the crown: 2.2 + 5.5 = 7.7 at either end against 2.2 half
        // way, before the lump and the roughness.
        const float girth = (2.2f + 5.5f * std::pow(std::cos(along), 6.f) + 2.2f * Bell(along - lump, 0.45f)) *
                            (0.86f + 0.26f * Hash(seed + i, j % Sides));
        // Of the ring's two directions, x points away from the arch's centre line and z runs along
        // the road.
        const Vec3 round = Around(FullTurn * Share(j, Sides)) * girth;
        return onArch(along, round.x) + Axis::Forward * round.z * 1.2f;
    };
    // Layers 3 high that repeat every 9: y = 7 takes the third and y = 10 the first again. The
    // absolute value is needed because the feet lie below 0, and a negative number cannot index
    // the array.
    const Vec3 bands[] = {Vec3(0.92f), {1.12f, 1.5f, 1.7f}, {1.04f, 1.15f, 1.1f}};
    // The inside point is found by undoing the ellipse to get the angle, then going back to the
    // centre line. A single point under the arch would turn its underside the wrong way.
    prop.Faceted(
        {Steps, Sides}, point,
        [&](Vec3 at, int) { return prop.Paint * bands[static_cast<size_t>(std::abs(at.y) / 3) % 3]; },
        [&](Vec3 at) { return onArch(std::atan2(std::max(at.y, 0.f) / prop.Size, at.x / HalfSpan), 0); });
}

/// A crag, painted at its foot, bare higher up and white at the top if it is tall.
void Mountain(Prop& prop) {
    constexpr glm::ivec2 Cells(13, 6);
    constexpr float SnowLine = 62;
    const int seed = prop.Seed();
    const auto point = [&](int i, int j) {
        // The first hash ignores the row, so ridges run from foot to summit; the second varies
        // them by row.
        const float up = Share(j, Cells.y),
                    ridge = 0.65f + 0.4f * Hash(seed, i % Cells.x) + 0.25f * Hash(seed + j, i % Cells.x);
        // The radius falls to 0 at the top, which closes the crag in a point. Heights run from
        // -0.15 to 1 times the size, so the foot is buried.
        return (Around(FullTurn * Share(3 * i + j, 3 * Cells.x)) * std::pow(1 - up, 1.2f) * ridge +
                Axis::Up * (up * 1.15f - 0.15f)) *
               prop.Size;
    };
    const auto color = [&](Vec3 at, int row) {
        // The height is blurred from place to place, so that the snow line is ragged: with a
        // factor of 0.85, rock at 70 counts as 59.5 and stays bare.
        const float ragged = at.y * (0.85f + 0.3f * Hash(FloorToInt(at.x), row));
        // These limits are heights, not shares of the size, so a low hill keeps its paint and only
        // a tall one gets snow on top. In a snowy world the foot is white as well.
        return ragged > SnowLine
                   ? Vec3(0.95f)
                   : mix(prop.IsSnowy ? Vec3(0.9f) : prop.Paint, DisplayColor(0x88849C), Ramp(22, 40, ragged));
    };
    prop.Faceted(Cells, point, color, [](Vec3 at) { return Axis::Up * (at.y - 5); });
}

/// A wall of rock that faces the traffic, with a fall of water and its spray.
void Waterfall(Prop& prop) {
    constexpr int Strands = 9;
    const float height = prop.Size, radius = height * 0.55f;
    const int seed = prop.Seed();
    const auto point = [&](int i, int j) {
        // Levels 0 to 4 are the cliff, which narrows as it rises; level 5 is a small ring just
        // above, which makes the top nearly flat.
        const float reach = radius * (j == 5 ? 0.3f : 1.12f - 0.3f * Share(j, 4) + 0.16f * Hash(seed + j, i % 14));
        return Around(FullTurn * Share(i, 14)) * reach +
               Axis::Up * height * (j == 5 ? 1.06f : 1.2f * Share(j, 4) - 0.2f);
    };
    prop.Faceted(
        {14, 5}, point,
        [&](Vec3 at, int row) {
            // Row 4 joins the cliff to that ring, so only the top is green.
            return row == 4 ? DisplayColor(0x4C8C48) : prop.Paint * (0.85f + 0.25f * Hash(FloorToInt(at.x), row));
        },
        [](Vec3 at) { return Axis::Up * (at.y - 1); });

    // The water falls on the side that looks both at the road and at the traffic.
    const Vec3 out = normalize(Vec3(-0.55f, 0, -1)), aside = cross(Axis::Up, out), blue(0.55f, 0.78f, 0.92f);
    for (int strand = 0; strand < Strands; ++strand) {
        const auto at = [&](int edge, float reach, float y) {
            // Edge 1 of a strand is edge 0 of the next, so the nine leave no gaps. Together they
            // are half a radius wide.
            return aside * (Share(strand + edge, Strands) - 0.5f) * radius * 0.5f + out * radius * reach +
                   Axis::Up * y * height;
        };
        // The middle colour is used by both quads below, so the strand has no seam where it bends.
        const Vec3 lip = mix(blue, Vec3(1), Hash(seed, strand)), middle = mix(blue, Vec3(1), Hash(strand, seed));
        prop.Shaded({{at(0, 0.85f, 1.02f), lip},
                     {at(1, 0.85f, 1.02f), lip},
                     {at(1, 1.18f, 0.8f), middle},
                     {at(0, 1.18f, 0.8f), middle}},
                    out, 1);
        // The long drop fades to white at the foot, which lies below the ground.
        prop.Shaded({{at(0, 1.18f, 0.8f), middle},
                     {at(1, 1.18f, 0.8f), middle},
                     {at(1, 1.36f, -0.1f), Vec3(1)},
                     {at(0, 1.36f, -0.1f), Vec3(1)}},
                    out, 1);
    }
    // The spray is a halo with no pool of light, seen at all hours; a fall 20 high has one of
    // radius 7.
    prop.Light(out * radius * 1.4f + Axis::Up * 2.f, Vec3(0.6f), height * 0.35f);
}

const RegisterProps props({{"Rock", Rock},
                           {"Mesa", Mesa},
                           {"Spire", Spire},
                           {"RockArch", RockArch},
                           {"Mountain", Mountain},
                           {"Waterfall", Waterfall}});

}  // namespace
}  // namespace vx::bake
