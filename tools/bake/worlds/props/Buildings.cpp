/// Ordinary buildings. Their front faces the road at x = 0, the size is their height, and the paint is their walls'.

#include "tools/bake/worlds/props/Prop.h"

namespace vx::bake {
namespace {

// Walls start below the ground, so that no gap opens under them where it falls away.
constexpr float ShopHeight = 4.4f, Foundation = -5;
const Vec3 WarmLight{1, 0.72f, 0.42f};
// Neon colours for the night, and below them the awning colours for the day.
const Vec3 Accents[] = {{1, 0.16f, 0.62f}, {0.1f, 0.85f, 1}, {1, 0.6f, 0.15f}, {0.6f, 0.3f, 1}, {0.2f, 0.6f, 1}};
const Vec3 Canvases[] = {{0.86f, 0.2f, 0.22f}, {0.1f, 0.6f, 0.55f}, {1, 0.68f, 0.15f}, {0.2f, 0.4f, 0.8f}};

// Each call makes a new draw, so two calls in a row can give two colours. Adding or moving a call
// changes what later draws give the same building.
Vec3 Accent(Prop& prop) {
    return prop.IsNight ? Accents[prop.Below(std::size(Accents))] : Canvases[prop.Below(std::size(Canvases))];
}

// Whole floors keep the rows of windows from being cut off at the roof. A height of 2.4 floors
// gives 2, and a height below half a floor still gives 1.
float InWholeFloors(float height) {
    return std::max(std::round(height / FloorHeight), 1.f) * FloorHeight;
}

/// Display windows under awnings, along a wall that starts at `corner`.
void Shops(Prop& prop, Vec3 corner, Vec3 along, Vec3 outward, Vec3 awning) {
    constexpr float ShopWidth = 4.4f;
    // The shops are stretched to fill the wall: a length of 9 gives 2 shops of 4.5 each, and a
    // wall shorter than a shop still gets one. From far away there are no panes or awnings.
    const int shops = std::max(RoundToInt(length(along) / ShopWidth), 1), panes = prop.ByDetail(3, 1, 0);
    const bool isLit = prop.IsNight || prop.IsSnowy;
    for (int shop = 0; shop < shops; ++shop) {
        // The draw comes before the test for night, so it is used up by day as well. By day the
        // light is always the warm one.
        const Vec3 light =
            (prop.Chance(0.6f) || !prop.IsNight ? WarmLight : mix(awning, Vec3(1), 0.25f)) * prop.Between(0.78f, 1);
        // The sill colours the bottom of a pane and the lintel its top. Unlit windows by day get a
        // dark blue that brightens upwards, like a reflection.
        const Vec3 sill = prop.IsNight ? light * Vec3(0.42f, 0.26f, 0.45f)
                          : isLit      ? light * Vec3(0.85f, 0.65f, 0.55f)
                                       : DisplayColor(0x243050);
        const Vec3 lintel = isLit ? mix(light, Vec3(1, 1, 0.8f), prop.IsNight ? 0.1f : 0.45f) : DisplayColor(0x6890C0);
        // Turns a share of this shop's width, a height and a distance from the wall into a point,
        // so the same code serves walls in any direction.
        const auto at = [&](float share, float y, float out) {
            return corner + along * (Share(shop, shops) + share / static_cast<float>(shops)) + Axis::Up * y +
                   outward * out;
        };
        // The dark frame lies 0.08 off the wall and the panes 0.15, so that the surfaces do not
        // coincide.
        if (!prop.IsFar())
            prop.Pane(at(0.07f, 0.3f, 0.08f), at(0.93f, 2.95f, 0.08f), outward, Matte(0x383048), Matte(0x383048));
        // Each pane ends 0.02 short of the next, and the frame shows through as a bar. Three panes
        // run from 0.1 to 0.353, 0.373 to 0.627 and 0.647 to 0.9.
        for (int pane = 0; pane < panes; ++pane)
            prop.Pane(at(0.1f + 0.82f * Share(pane, panes), 0.5f, 0.15f),
                      at(0.08f + 0.82f * Share(pane + 1, panes), 2.8f, 0.15f), outward, Glowing(sill), Glowing(lintel));
        // With an odd number, both outer stripes have the awning's own colour; a single stripe is
        // all of that colour.
        const int stripes = prop.ByDetail(5, 1, 0);
        for (int stripe = 0; stripe < stripes; ++stripe) {
            const float from = 0.06f + 0.88f * Share(stripe, stripes), to = 0.06f + 0.88f * Share(stripe + 1, stripes);
            const Vec3 color = stripe % 2 == 0 ? awning : mix(awning, Vec3(1), prop.IsNight ? 0.2f : 0.85f);
            prop.Face({at(from, 2.8f, 1.2f), at(to, 2.8f, 1.2f), at(to, 3.8f, 0.1f), at(from, 3.8f, 0.1f)}, outward,
                      isLit ? Glowing(color * (prop.IsNight ? 0.42f : 0.85f)) : Matte(color));
        }
    }
}

/// A tall sign that juts out from a wall, with a column of emblems.
void BladeSign(Prop& prop, Vec3 foot, float height, Vec3 color) {
    const Finish emblem = Glowing(mix(color, Vec3(1), prop.IsNight ? 0.5f : 0.9f));
    prop.Box(foot + Vec3(-2.5f, 0, 0), foot + Vec3(-0.3f, height, 0.3f),
             prop.IsNight ? Glowing(mix(color, Vec3(1), 0.2f)) : Matte(0xF0F0F0));
    // The panel lies just in front of the box and the emblems a little further out, so each covers
    // the one behind.
    prop.Pane(foot + Vec3(-2.36f, 0.14f, -0.08f), foot + Vec3(-0.44f, height - 0.14f, -0.08f), Oncoming,
              Glowing(color * (prop.IsNight ? 0.16f : 0.75f)), Glowing(color * (prop.IsNight ? 0.3f : 0.9f)));
    if (prop.IsNight) prop.Light(foot + Vec3(-1.4f, height / 2, 0), color * 0.6f, height * 0.85f);
    // One seed is drawn whatever the detail, and the rows take their kind from a hash of it. The
    // number of draws therefore does not depend on the distance, and what is built after the sign
    // stays the same.
    const int seed = prop.Seed();
    // A row takes 1.35 of the height: a sign 6 tall holds 4 emblems, the highest centred at 5.05.
    for (int row = 0; !prop.IsFar() && row < FloorToInt((height - 0.4f) / 1.35f); ++row) {
        const Vec3 at = foot + Vec3(-1.4f, 1 + 1.35f * static_cast<float>(row), -0.16f), across(0.55f, 0, 0),
                   up(0, 0.55f, 0);
        if (const float kind = Hash(seed, row); kind < 0.33f)
            prop.Chevron(at, 0.5f, -Axis::Up, emblem);
        else if (kind < 0.66f)
            prop.Face({at - across, at - up, at + across, at + up}, Oncoming, emblem);
        else
            for (float y : {-0.8f, -0.15f, 0.5f})
                prop.Pane(at - across + up * y, at + across + up * (y + 0.3f), Oncoming, emblem, emblem);
    }
}

/// Offices or flats over a row of shops.
void Block(Prop& prop) {
    // The size counts only the floors above the shops. The block ends 1 to 3 short of its plot,
    // which leaves a gap before the next one.
    const float depth = prop.Between(14, 20), end = prop.Length - prop.Between(1, 3),
                top = ShopHeight + InWholeFloors(prop.Size);
    const Vec3 trim = Accent(prop), sign = Accent(prop);
    // The style is picked by number, so the result depends on the order of the enumerators.
    const auto style = static_cast<WindowStyle>(prop.Below(3));
    prop.Box({0, Foundation, 0}, {depth, ShopHeight, end}, Matte(prop.Paint * 0.8f));
    prop.Walls({0, ShopHeight, 0}, {depth, top, end}, prop.Paint, style);
    prop.Box({-0.4f, top, -0.4f}, {depth, top + 0.8f, end + 0.4f}, Matte(mix(prop.Paint, Vec3(1), 0.3f)));
    Shops(prop, {}, Axis::Forward * end, Roadward, sign);
    // The side that drivers see as they approach gets shops too, on its first 9 units; the depth
    // is at least 14, so they fit.
    Shops(prop, {}, Axis::Right * 9.f, Oncoming, sign);
    if (prop.Chance(prop.IsNight ? 0.85f : 0.45f))
        BladeSign(prop, {0, prop.Between(5.2f, 6.5f), prop.Between(1, 8)}, prop.Between(4, 7.5f), sign);
    if (prop.Chance(0.5f)) prop.Box({3, top, 3}, {9, top + 4, 9}, Matte(prop.Paint * 0.85f));
    // What follows the return is for the night only, and so are its draws.
    if (!prop.IsNight) {
        prop.Box({-0.5f, ShopHeight - 0.3f, -0.5f}, {depth, ShopHeight + 0.2f, end + 0.3f}, Matte(0xF0ECE8));
        return;
    }
    prop.Neon({-0.6f, 4.25f, -0.4f}, {-0.6f, 4.25f, end}, trim, 0.1f);
    prop.Neon({-0.6f, 4.25f, -0.4f}, {depth, 4.25f, -0.4f}, trim, 0.1f);
    prop.Light({-2.5f, 3.5f, end / 2}, trim * 0.55f, 0, 7);
    if (prop.Chance(0.6f)) prop.Neon({-0.6f, top + 0.6f, -0.5f}, {-0.6f, top + 0.6f, end}, sign, 0.18f);
    if (prop.Chance(0.4f)) prop.Neon({-0.3f, ShopHeight, -0.3f}, {-0.3f, top, -0.3f}, sign, 0.1f);
}

/// A skyscraper that narrows in steps, square or eight-sided.
void Tower(Prop& prop) {
    const float radius = prop.Between(11, 16);
    const int sides = prop.Chance(0.3f) ? 8 : 4, stages = 1 + prop.Below(3);
    // Glass is the rarer choice at night, when Office is picked seven times out of ten.
    const WindowStyle style = prop.Chance(prop.IsNight ? 0.3f : 0.7f) ? WindowStyle::Glass : WindowStyle::Office;
    const Vec3 centre(radius, 0, radius), crown = Accent(prop);
    float bottom = Foundation;
    for (int stage = 0; stage < stages; ++stage) {
        // Each stage is narrower than the one below, and the square root makes the lowest the
        // tallest: three stages end at 0.58, 0.82 and 1 of the size.
        const float reach = radius * (1.15f - 0.24f * static_cast<float>(stage)),
                    top = prop.Size * std::sqrt(Share(stage + 1, stages));
        Outline plan;
        for (int side = 0; side < sides; ++side) {
            // Corners sit at odd half steps, at 45 degrees for a square, so that a flat face and
            // not a corner points at the road.
            const Vec3 corner = centre + Around(FullTurn * Share(2 * side + 1, 2 * sides)) * reach;
            plan.emplace_back(corner.x, corner.z);
        }
        prop.Walls(plan, bottom, top, prop.Paint, style);
        prop.Turned(centre, {{reach + 0.4f, top}, {reach + 0.4f, top + 1}}, sides,
                    prop.IsNight ? Glowing(crown) : Matte(0xECECF4));
        // The next stage starts where this one ends. After the last one this is the roof, on which
        // the mast below stands.
        bottom = top;
    }
    if (prop.Chance(0.5f))
        prop.Turned(centre, {{radius * 0.4f, bottom}, {0.5f, bottom + 7}, {0.1f, bottom + 22}}, 4,
                    prop.IsNight ? Glowing(crown * 0.6f) : Matte(0xD8DCE8));
}

/// With a balcony round every floor, under a tiled roof.
void Hotel(Prop& prop) {
    const float depth = prop.Between(10, 14), end = prop.Between(11, 15), top = InWholeFloors(prop.Size);
    const Vec3 trim = Accent(prop);
    prop.Box({0, Foundation, 0}, {depth, 0, end}, Matte(prop.Paint * 0.8f));
    prop.Walls({}, {depth, top, end}, prop.Paint, WindowStyle::Flats);
    // The margin of 1 leaves out a balcony at the height of the roof, even if rounding errors in
    // the sum put y slightly below the top.
    for (float y = FloorHeight; y < top - 1 && !prop.IsFar(); y += FloorHeight)
        prop.Box({-1.1f, y - 0.2f, -0.9f}, {depth + 0.3f, y + 0.6f, end + 0.3f}, Matte(0xFFF8F0));
    prop.Box({-1.2f, top - 0.1f, -1}, {depth + 0.5f, top + 0.5f, end + 0.5f}, Matte(0xE07858));
    if (prop.Chance(0.6f))
        prop.Roof({-0.8f, top + 0.5f, -0.6f}, {depth, top + 3.2f, end}, About::Z, Matte(0xE07858), Matte(prop.Paint));
    if (!prop.IsNight) return;
    prop.Neon({-1.4f, top, -1.2f}, {-1.4f, top, end}, trim, 0.13f);
    prop.Neon({-1.4f, top, -1.2f}, {depth, top, -1.2f}, trim, 0.13f);
    prop.Light({-4, 2, -2}, mix(trim, WarmLight, 0.5f) * 0.8f, 0, 9);
}

/// A tall narrow house of the old town, with a steep roof and often a shop.
void Townhouse(Prop& prop) {
    constexpr float Depth = 11;
    // It fills its whole plot, so that neighbours stand wall to wall. The ridge is drawn here
    // because the roof, the chimney and the gable's trim all have to meet it.
    const float end = prop.Length, top = ShopHeight + InWholeFloors(prop.Size), ridge = top + prop.Between(4.5f, 6.5f);
    const Finish trim = Matte(0xF4ECE0);
    prop.Box({0, Foundation, 0}, {Depth, ShopHeight, end}, Matte(prop.Paint * 0.72f));
    prop.Walls({0, ShopHeight, 0}, {Depth, top, end}, prop.Paint, WindowStyle::Sash);
    // With the ridge along x the triangle of the roof faces the road, and only then are there trim
    // and an attic window on it.
    const bool gableToRoad = prop.Chance(0.6f);
    prop.Roof({0, top, 0}, {Depth, ridge, end}, gableToRoad ? About::X : About::Z, Matte(0xA85448),
              Matte(prop.Paint * 0.86f));
    Shops(prop, {}, Axis::Forward * end, Roadward, Accent(prop));
    prop.Box({3, top, 1.5f}, {4.2f, ridge + 0.8f, 2.7f}, Matte(0x9C5C50));
    prop.Light({-1.5f, 2, end / 2}, WarmLight * 0.22f, 0, 4.5f);
    // All draws are made above, so the far version has the same roof and colours as the near one.
    if (prop.IsFar()) return;
    for (float y : {ShopHeight, top}) prop.Box({-0.35f, y - 0.25f, -0.2f}, {Depth, y + 0.15f, end}, trim);
    if (!gableToRoad) return;
    for (float z : {0.f, end}) prop.Beam({-0.4f, top, z}, {-0.4f, ridge, end / 2}, 0.3f, trim);
    prop.Pane({-0.15f, top + 1, end / 2 - 0.6f}, {-0.15f, top + 2.6f, end / 2 + 0.6f}, Roadward,
              Glowing(WarmLight * 0.8f), Glowing(WarmLight));
}

/// A log house, or on the beach a bathing hut.
void Cabin(Prop& prop) {
    // All proportions follow from the size: a size of 5 gives a house 5.75 deep and 7 long, with
    // eaves at 2.75.
    const float width = prop.Size * 1.15f, end = prop.Size * 1.4f, eaves = prop.Size * 0.55f;
    const int logs = prop.ByDetail(6, 3, 1);
    prop.Box({0, Foundation / 2, 0}, {width, 0, end}, Matte(0x888490));
    for (int log = 0; log < logs; ++log)
        prop.Box({0, eaves * Share(log, logs), 0}, {width, eaves * Share(log + 1, logs), end}, Matte(prop.Paint));
    prop.Roof({-0.3f, eaves, 0}, {width + 0.3f, prop.Size, end}, About::Z, Matte(0x8C4040), Matte(prop.Paint * 0.85f));
    const Finish glass = prop.IsNight || prop.IsSnowy ? Glowing(WarmLight) : Matte(0xD8ECF8);
    // Two windows on each visible wall, from 0.18 to 0.4 and from 0.6 to 0.82 of its length, set
    // slightly off the wall so that it does not hide them.
    for (float share : {0.18f, 0.6f}) {
        prop.Pane({width * share, eaves * 0.35f, -0.12f}, {width * (share + 0.22f), eaves * 0.8f, -0.12f}, Oncoming,
                  glass, glass);
        prop.Pane({-0.12f, eaves * 0.35f, end * share}, {-0.12f, eaves * 0.8f, end * (share + 0.22f)}, Roadward, glass,
                  glass);
    }
}

/// A market stall under a striped roof.
void Stall(Prop& prop) {
    // The dimensions are fixed and the size is not used. Both walls are short enough to get a
    // single shop each.
    prop.Box({0, -1, 0}, {3, 3, 4.4f}, Matte(0x8C5C3C));
    prop.Roof({-0.2f, 3, 0}, {3.2f, 4.6f, 4.4f}, About::Z, Matte(prop.Paint), Matte(prop.Paint));
    Shops(prop, {}, Axis::Forward * 4.4f, Roadward, prop.Paint);
    Shops(prop, {}, Axis::Right * 3.f, Oncoming, prop.Paint);
    prop.Light({-1, 2.6f, 2.2f}, WarmLight * 0.45f, 2.2f, 4);
}

/// A filling station with its canopy and its sign.
void FuelStation(Prop& prop) {
    const Finish white = Matte(0xF4F0EC), brand = prop.IsNight ? Glowing(prop.Paint) : Matte(prop.Paint);
    // The slab stands 0.12 above the ground and reaches past the canopy and the shop, under the
    // sign as well.
    prop.Box({-3, -1, -8}, {24, 0.12f, 26}, Matte(0x8C8890));
    prop.Box({0, 5, 0}, {11, 5.5f, 18}, white);
    prop.Box({-0.1f, 5.5f, -0.1f}, {11.1f, 6.4f, 18.1f}, brand);
    for (float z : {4.f, 14.f}) {
        prop.Beam({5.5f, 0, z}, {5.5f, 5, z}, 0.35f, white);
        prop.Box({4.9f, 0, z - 2}, {6.1f, 2, z - 1.2f}, brand);
    }
    prop.Box({14, 0, 0}, {23, 4.4f, 18}, white);
    // The shop stands behind the canopy, so its windows start from its own corner at x = 14: four
    // along the front and two on the side.
    Shops(prop, {14, 0, 0}, Axis::Forward * 18.f, Roadward, prop.Paint);
    Shops(prop, {14, 0, 0}, Axis::Right * 9.f, Oncoming, prop.Paint);
    // The pole ends at the sign's foot and stands under the middle of the sign, which spans x from
    // -2.5 to -0.3.
    prop.Beam({-1.4f, 0, -6.6f}, {-1.4f, 8, -6.6f}, 0.25f, white);
    BladeSign(prop, {0, 8, -7}, 6, prop.Paint);
}

// A building is found by the name given here, so renaming an entry also means changing the places
// that ask for it.
const RegisterProps props({{"Block", Block},
                           {"Tower", Tower},
                           {"Hotel", Hotel},
                           {"Townhouse", Townhouse},
                           {"Cabin", Cabin},
                           {"Stall", Stall},
                           {"FuelStation", FuelStation}});

}  // namespace
}  // namespace vx::bake
