/// Trees and smaller growth. The size is the height, and the paint is the colour of the leaves.

#include "tools/bake/worlds/props/Prop.h"

namespace vx::bake {
namespace {

/// Successive leaves that turn by this many radians never line up.
constexpr float GoldenAngle = 2.4f;
const Finish Bark = Matte(0x6C4C3C);
const Vec3 SunlitLeaf{0.85f, 0.9f, 0.35f};

/// A drooping leaf: a comb of leaflets from near by, and a folded strip from afar.
void Frond(Prop& prop, Vec3 root, float bearing, float rise, float length, Vec3 color) {
    const Vec3 out = Around(bearing), aside = Around(bearing + Pi / 2), tip = mix(color, SunlitLeaf, 0.3f);
    // A single normal serves the whole leaf, so its parts are shaded as one surface and not one by
    // one.
    const Vec3 normal = out * 0.7f + Axis::Up;
    // The leaf climbs with the sine of its rise and is pulled down by the square of t. At a rise
    // of 1.2 it peaks near t = 0.75 and its tip ends 0.31 of the length above the root; at -0.35
    // the tip hangs 0.96 of the length below it.
    const auto spine = [&](float t) {
        return root + length * (out * t * std::cos(rise * 0.8f) + Axis::Up * (t * std::sin(rise) - 0.62f * t * t));
    };
    // The sine gives short leaflets at the root, the longest a little before the middle and the
    // shortest at the tip. Its argument stays between 0.12 and 0.97 of Pi, so none shrinks to
    // nothing.
    const auto wing = [&](float t, float side) {
        return (aside * side * 0.8f - Axis::Up * 0.75f) * length * 0.2f * std::sin(Pi * (0.12f + 0.85f * t));
    };
    const std::vector<float> steps = Spaced(0, 1, prop.ByDetail(8, 3, 2));
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const float from = steps[i], to = steps[i + 1];
        if (!prop.IsNear()) {
            prop.Shaded({{spine(from), color},
                         {spine(from) + wing(from, 1) * 0.75f, tip},
                         {spine(to) + wing(to, 1) * 0.75f, tip},
                         {spine(to), color}},
                        normal);
            continue;
        }
        // Each leaflet is a triangle whose outer corner is set from a point further along the
        // spine, which sweeps it towards the tip. The extra 0.02 makes neighbours overlap at the
        // base.
        for (float side : BothSides)
            prop.Shaded({{spine(from), color},
                         {spine(to + 0.02f), color},
                         {spine(to + 0.07f) + wing((from + to) / 2, side), tip}},
                        normal);
    }
}

void Crown(Prop& prop, Vec3 at, int fronds, float length, Vec2 rises) {
    const int seed = prop.Seed();
    for (int i = 0; i < fronds; ++i) {
        // Age runs from 0 for the first frond to 1 for the last, which also sets the rise, so
        // later fronds stand higher when rises.y is the larger. Dividing by fronds - 1 calls for
        // at least two fronds, or none.
        const float age = Share(i, fronds - 1);
        Frond(prop, at, static_cast<float>(i) * GoldenAngle + Hash(seed) * FullTurn, mix(rises.x, rises.y, age),
              length * (0.88f + 0.26f * Hash(seed, i)), prop.Paint * (0.55f + 0.55f * age * Hash(i, seed)));
    }
}

void Palm(Prop& prop) {
    const Vec3 lean{prop.Between(-2.2f, 1), 0, prop.Between(-1, 1)};
    std::vector<Vec4> trunk;
    // The lean grows with the square of t, so the trunk leaves the ground upright and bends more
    // towards the top. Its radius falls from 0.28 to 0.14.
    for (float t : Spaced(0, 1, prop.ByDetail(7, 3, 2)))
        trunk.emplace_back(lean * t * t + Axis::Up * (prop.Size * t - 0.3f), 0.14f + 0.14f * Square(1 - t));
    prop.Tube(trunk, prop.ByDetail(5, 3, 3), Matte(0x9A6A54), prop.IsNear() ? 0.18f : 0);
    // The last trunk point holds its radius as a fourth component, which is dropped here, and the
    // crown sits exactly where the trunk ends. Fronds are 3.5 long whatever the Size.
    Crown(prop, trunk.back(), prop.ByDetail(14, 10, 6), 3.5f, {-0.35f, 1.2f});
}

void Fern(Prop& prop) {
    if (!prop.IsFar()) Crown(prop, {}, prop.ByDetail(6, 4, 0), prop.Size * 1.5f, {0.9f, 1.5f});
}

void Blades(Prop& prop, int count, float breadth) {
    const int seed = prop.Seed();
    const Vec3 dark = prop.Paint * Vec3(0.3f, 0.45f, 0.5f);
    for (int i = 0; i < count; ++i) {
        const float bearing = static_cast<float>(i) * GoldenAngle + Hash(seed) * FullTurn;
        // Share stops short of 1, so blades run from nearly flat to just under 1.45, almost
        // upright. A count of zero draws nothing, which is how callers leave the plant out at
        // lower detail.
        const float rise = mix(0.35f, 1.45f, Share(i, count));
        const Vec3 tip =
            (Around(bearing) * std::cos(rise) + Axis::Up * std::sin(rise)) * prop.Size * (0.75f + 0.4f * Hash(seed, i));
        // The waist is lifted above the straight line from root to tip, so the blade arches. One
        // of its edges is darkened below, which reads as a fold.
        const Vec3 waist = tip * 0.55f + Axis::Up * prop.Size * 0.14f,
                   aside = Around(bearing + Pi / 2) * prop.Size * breadth;
        const Vec3 color = prop.Paint * (0.75f + 0.3f * Hash(i, seed)), middle = mix(dark, color, 0.55f);
        prop.Shaded({{{}, dark}, {waist - aside, middle * 0.85f}, {tip, color}, {waist + aside, middle}},
                    tip + Axis::Up);
    }
}

void Shrub(Prop& prop) {
    Blades(prop, prop.ByDetail(18, 5, 0), prop.IsNear() ? 0.14f : 0.28f);
}

void Grass(Prop& prop) {
    if (!prop.IsSnowy) Blades(prop, prop.ByDetail(14, 0, 0), 0.06f);
}

void Cactus(Prop& prop) {
    const float height = prop.Size, girth = height * 0.06f;
    const int sides = prop.ByDetail(6, 4, 3);
    prop.Tube({{0, -0.4f, 0, girth},
               {0, height * 0.93f, 0, girth * 1.05f},
               {0, height * 0.985f, 0, girth * 0.7f},
               {0, height, 0, 0.01f}},
              sides, Matte(prop.Paint));
    for (float side : BothSides) {
        // The highest an arm can end is 0.52 + 0.36 = 0.88 of the height, plus a tip of about
        // 0.04, so it stays below the top of the stem.
        const float fork = height * prop.Between(0.3f, 0.52f), top = fork + height * prop.Between(0.25f, 0.36f);
        const float x = side * height * 0.22f, arm = girth * 0.74f;
        if (!prop.IsFar())
            prop.Tube({{0, fork, 0, arm},
                       {x * 0.75f, fork + 0.03f * height, 0, arm},
                       {x, fork + 0.11f * height, 0, arm},
                       {x, top, 0, arm},
                       {x, top + arm, 0, 0.02f}},
                      sides, Matte(prop.Paint));
    }
}

/// Tiers of boughs with ragged hems. Their upper sides face up enough to hold snow.
void Pine(Prop& prop) {
    const int seed = prop.Seed(), tiers = prop.ByDetail(7, 4, 3), points = prop.ByDetail(14, 8, 4);
    const float height = prop.Size, spread = height * prop.Between(0.2f, 0.26f), clear = height * 0.14f;
    if (!prop.IsFar())
        prop.Tube({{0, -1, 0, height * 0.024f}, {0, clear * 2, 0, height * 0.018f}}, prop.ByDetail(5, 3, 3), Bark);
    for (int tier = 0; tier < tiers; ++tier) {
        const float share = Share(tier, tiers), step = (height - clear) / static_cast<float>(tiers);
        const float hem = mix(clear, height, share);
        // A tier reaches 2.1 steps up, under the hems of those above, so no bare trunk shows
        // between them. With a height of 10 and 7 tiers a step is about 1.23: the first tier runs
        // from 1.4 to 3.98, and the last would pass the top but for the clamp.
        const Vertex apex{.Position = {0, std::min(hem + step * 2.1f, height), 0}, .Tint = Vec3(0.5f)};
        // Even points are tips, odd ones are notches that lie higher, closer in and darker. The
        // number of points must be even: the last one then repeats point 0, with the same hash
        // through the modulo, and the hem closes. From afar all points are tips.
        const auto rim = [&](int point) {
            const bool isTip = point % 2 == 0 || prop.IsFar();
            const Vec3 out = Around(FullTurn * (Share(point, points) + Hash(seed, tier)));
            const float reach =
                spread * (1 - share * 0.9f) * (isTip ? 0.9f + 0.3f * Hash(seed + tier, point % points) : 0.66f);
            return Vertex{.Position = out * reach + Axis::Up * (hem + (isTip ? 0 : step * 0.35f)),
                          .Normal = normalize(out + Axis::Up * (isTip ? 0.42f : 0.2f)),
                          .Tint = Vec3(isTip ? 1.05f + 0.2f * share : 0.7f)};
        };
        for (int point = 0; point < points; ++point)
            prop.Drawn.Solids.Add(apex, rim(point), rim(point + 1), Matte(prop.Paint));
    }
}

/// A faceted mass of leaves, dark underneath.
void Foliage(Prop& prop, Vec3 at, Vec3 radii, int seed) {
    const glm::ivec2 cells(prop.ByDetail(7, 5, 4), prop.ByDetail(4, 3, 2));
    const auto point = [&](int i, int j) {
        const float rise = Pi * (Share(j, cells.y) - 0.5f);
        // Each row is turned by half a cell against the one below, which staggers the corners.
        const float bearing =
            FullTurn * (static_cast<float>(i) + 0.5f * static_cast<float>(j)) / static_cast<float>(cells.x);
        // The poles get a fixed swell, so all their corners meet in one point instead of tearing
        // apart. The modulo gives the last column the same hash as the first and closes the seam.
        const float swell = j % cells.y == 0 ? 0.9f : 0.82f + 0.36f * Hash(seed + j, i % cells.x);
        return at + radii * swell * (Around(bearing) * std::cos(rise) + Axis::Up * std::sin(rise));
    };
    const Vec3 color = prop.Paint * (0.85f + 0.3f * Hash(seed));
    prop.Closed([&] {
        prop.Faceted(
            cells, point, [&](Vec3 centre, int) { return color * (0.88f + 0.26f * (centre.y - at.y) / radii.y); },
            [&](Vec3) { return at; });
    });
}

/// A trunk that forks into limbs, each of which carries a mass of leaves, or in winter twigs.
void Branching(Prop& prop, float fork, Vec3 mass, float girth) {
    const int seed = prop.Seed(), limbs = prop.ByDetail(5, 3, 2);
    // The top mass is centred mass.y below the full height. Its pole lies 1.15 * 0.9 = 1.035 times
    // mass.y above that, so the tree ends almost exactly at Size.
    const Vec3 crotch{prop.Between(-0.5f, 0.5f), fork, prop.Between(-0.5f, 0.5f)},
        top = Axis::Up * (prop.Size - mass.y);
    std::vector<Vec4> trunk = {
        {0, -1, 0, girth * 1.9f}, {crotch * 0.2f, girth * 1.1f}, {crotch, girth * 0.8f}, {top, girth * 0.2f}};
    if (prop.IsFar()) trunk = {{0, -1, 0, girth * 1.3f}, {top, girth * 0.6f}};
    prop.Tube(trunk, prop.ByDetail(6, 3, 3), Bark);
    if (!prop.IsSnowy) Foliage(prop, top, mass * 1.15f, seed);
    for (int limb = 0; limb < limbs; ++limb) {
        const Vec3 out = Around(static_cast<float>(limb) * GoldenAngle + Hash(seed) * FullTurn);
        const Vec3 end = mix(crotch, top, 0.35f + 0.5f * Hash(seed, limb)) + out * mass.x * 1.05f;
        // Away from close range the leaves stand in for the limbs, but a snowy tree has no leaves
        // and needs its limbs at any distance.
        if (prop.IsNear() || prop.IsSnowy) prop.Tube({{crotch, girth * 0.55f}, {end, girth * 0.25f}}, 3, Bark);
        if (!prop.IsSnowy) Foliage(prop, end, mass * (prop.IsNear() ? 0.8f : 0.92f), seed + limb + 1);
        for (int twig = 0; prop.IsSnowy && twig < prop.ByDetail(4, 2, 0); ++twig) {
            // Twigs start at the limb's end and step back along it by 0.17: at 1, 0.83, 0.66 and
            // 0.49 of its length.
            const Vec3 root = mix(crotch, end, 1 - 0.17f * static_cast<float>(twig));
            const Vec3 reach = Around(Hash(seed + limb, twig) * FullTurn) * 0.6f + out * 0.3f + Axis::Up;
            prop.Tube({{root, girth * 0.24f}, {root + reach * mass.y, 0.01f}}, 3, Matte(0xC8C8E0));
        }
    }
}

void Broadleaf(Prop& prop) {
    Branching(prop, prop.Size * 0.34f, Vec3(0.23f, 0.2f, 0.23f) * prop.Size, prop.Size * 0.026f);
}

/// A giant of the rain forest: a bare trunk, a flat crown and hanging vines.
void CanopyTree(Prop& prop) {
    const Vec3 mass = Vec3(0.27f, 0.1f, 0.27f) * prop.Size;
    Branching(prop, prop.Size * 0.58f, mass, prop.Size * 0.028f);
    // Vines start at 0.78 of the height and hang at most 0.4 of it, so they end well above the
    // ground.
    for (int vine = 0; vine < prop.ByDetail(6, 2, 0); ++vine) {
        const Vec3 top =
            Around(prop.Between(0, FullTurn)) * mass.x * prop.Between(0.5f, 1.2f) + Axis::Up * prop.Size * 0.78f;
        prop.Tube({{top, 0.1f}, {top - Axis::Up * prop.Size * prop.Between(0.18f, 0.4f), 0.03f}}, 3,
                  Matte(prop.Paint * 0.7f));
    }
}

void Bush(Prop& prop) {
    // The centre is lower than the vertical radius, so the underside sinks into the ground and
    // leaves no gap.
    if (!prop.IsFar()) Foliage(prop, Axis::Up * prop.Size * 0.3f, Vec3(0.9f, 0.7f, 1.1f) * prop.Size, prop.Seed());
}

/// A pine hung with lights.
void FestiveTree(Prop& prop) {
    constexpr int Bulbs = 36;
    const Vec3 colors[] = {{1, 0.75f, 0.3f}, {1, 0.25f, 0.25f}, {0.4f, 0.7f, 1}};
    Pine(prop);
    for (int bulb = 0; bulb < Bulbs; ++bulb) {
        // The bulbs wind up a cone that narrows from a quarter of the height to nearly nothing,
        // close to the spread of the pine. Share never reaches 1, so the very top is left for the
        // larger light below.
        const float share = static_cast<float>(bulb) / Bulbs;
        const Vec3 at =
            (Around(static_cast<float>(bulb) * GoldenAngle) * 0.25f * (1 - share) + Axis::Up * mix(0.16f, 1.f, share)) *
            prop.Size;
        prop.Turned(at, {{0, -0.3f}, {0.3f, 0}, {0, 0.3f}}, 4, Glowing(colors[bulb % 3]));
        // Bulbs are not thinned with distance: the tree carries 37 lights at each level of detail.
        prop.Light(at, colors[bulb % 3] * 0.6f, 1.3f);
    }
    prop.Light(Axis::Up * prop.Size, colors[0], 3.5f);
}

const RegisterProps props({{"Palm", Palm},
                           {"Fern", Fern},
                           {"Shrub", Shrub},
                           {"Grass", Grass},
                           {"Cactus", Cactus},
                           {"Pine", Pine},
                           {"Broadleaf", Broadleaf},
                           {"CanopyTree", CanopyTree},
                           {"Bush", Bush},
                           {"FestiveTree", FestiveTree}});

}  // namespace
}  // namespace vx::bake
