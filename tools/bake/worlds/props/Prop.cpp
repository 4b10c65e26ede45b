/*
 * Turns calls such as Box, Tube or Roof into triangles, lamps and ribbons, all gathered in Drawn.
 * Plain shapes go to its Solids, while the upright walls with windows go to a mesh of their own,
 * textured by window coordinates. Compound shapes are built from simpler ones: Box from Pane and
 * Face, Beam from Tube, Neon from Beam. Detail and IsNight must be set before anything is drawn,
 * since the shapes read them as they go. Apart from that, a map from name to maker is filled by
 * RegisterProps objects and read by FindProp.
 */
#include "tools/bake/worlds/props/Prop.h"

namespace vx::bake {
namespace {

/// No camera rises above this, or sinks below that.
constexpr float HighestEye = 11, LowestEye = 0.3f;
constexpr float FootShade = 0.84f;

// Built on the first call, so RegisterProps objects in other source files can use it during
// start-up, whatever order they are constructed in.
std::map<std::string, PropMaker>& KnownProps() {
    static std::map<std::string, PropMaker> props;
    return props;
}

// A wish rather than an exact width, as Walls rounds to whole bays. A Sash side 10 long gives 10 /
// 2.7 = 3.7, so 4 bays of 2.5 each.
float BayWidth(WindowStyle style) {
    return style == WindowStyle::Office ? 2 : style == WindowStyle::Glass ? 2.2f : 2.7f;
}

Vertex Tinted(Vec3 position, Vec3 normal, Vec3 tint, Vec2 uv = Vec2(0)) {
    return {.Position = position, .Normal = normal, .Uv = uv, .Tint = tint};
}

}  // namespace

// Only positions go through the transform. The radii of lamps and the widths of ribbons stay as
// they are, even if it scales.
void Scenery::Append(const Scenery& other, const Mat4& transform) {
    Solids.Append(other.Solids, transform);
    Walls.Append(other.Walls, transform);
    for (const Lamp& lamp : other.Lamps) Lamps.emplace_back(lamp).Position = MultiplyPoint(transform, lamp.Position);
    for (const auto& [from, to, color, width] : other.Ribbons)
        Ribbons.push_back({MultiplyPoint(transform, from), MultiplyPoint(transform, to), color, width});
}

void Prop::Closed(const std::function<void()>& draw) {
    // An index, not an iterator, because drawing may reallocate the triangles. Whatever lies past
    // it afterwards is new. Only Solids is tagged, so window walls drawn inside are unaffected.
    const size_t first = Drawn.Solids.Triangles.size();
    draw();
    for (Triangle& triangle : std::span(Drawn.Solids.Triangles).subspan(first)) triangle.Tags = OneSided;
}

void Prop::Box(Vec3 from, Vec3 to, const Finish& finish) {
    // The two corners may come in any order.
    const Vec3 a = min(from, to), b = max(from, to);
    Finish foot = finish;
    // A glowing box keeps one even colour, as only unlit ones are shaded at the foot.
    if (finish.Glow == 0) foot.Color *= FootShade;
    Closed([&] {
        Pane(a, {b.x, b.y, a.z}, Oncoming, foot, finish);
        Pane({a.x, a.y, b.z}, b, -Oncoming, foot, finish);
        Pane(a, {a.x, b.y, b.z}, Roadward, foot, finish);
        Pane({b.x, a.y, a.z}, b, -Roadward, foot, finish);
        // A top at or above the highest eye shows to nobody. Further off the limit drops to 4, so
        // a lid at 8.85 is drawn only when near. Heights are the prop's own, before it is placed.
        if (b.y < (IsNear() ? HighestEye : 4))
            Face({{a.x, b.y, a.z}, {b.x, b.y, a.z}, b, {a.x, b.y, b.z}}, Axis::Up, finish);
        if (a.y > (IsNear() ? LowestEye + 1 : 3))
            Face({a, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}}, -Axis::Up, finish);
    });
}

void Prop::Face(const std::vector<Vec3>& corners, Vec3 outward, const Finish& finish) {
    Drawn.Solids.AddFace(corners, outward, finish);
}

// The colours travel as vertex tints and the finish carries only the glow. The normal need not be
// of unit length, but must not be zero.
void Prop::Shaded(const std::vector<std::pair<Vec3, Vec3>>& corners, Vec3 normal, float glow) {
    std::vector<Vertex> vertices;
    for (const auto& [position, color] : corners) vertices.push_back(Tinted(position, normalize(normal), color));
    Drawn.Solids.AddFan(vertices, {.Glow = glow});
}

// Only the glow of `top` counts; that of `bottom` is ignored.
void Prop::Pane(Vec3 from, Vec3 to, Vec3 outward, const Finish& bottom, const Finish& top) {
    Shaded({{from, bottom.Color},
            {{to.x, from.y, to.z}, bottom.Color},
            {to, top.Color},
            {{from.x, to.y, from.z}, top.Color}},
           outward, top.Glow);
}

void Prop::Tube(const std::vector<Vec4>& path, int sides, const Finish& finish, float banding) {
    // Needs two points or more. The first stretch is added so that a path which ends where it
    // began still has a direction.
    const Vec3 chord = abs(Vec3(path.back() - path.front())) + abs(Vec3(path[1] - path[0]));
    // The axis along which the path moves least, so that it is not parallel to a straight tube and
    // the cross product below does not vanish. One axis serves the whole path, which keeps the
    // rings in step. A chord of (2.7, 17.8, 0) picks Forward.
    const Vec3 aside = chord.z <= std::min(chord.x, chord.y) ? Axis::Forward
                       : chord.x <= chord.y                  ? Axis::Right
                                                             : Axis::Up;
    const auto vertex = [&](size_t point, int side, float shade) {
        // Inner points take the direction between their two neighbours, so adjoining stretches
        // share a ring; the clamps leave the end points with their one stretch.
        const Vec3 along =
            normalize(Vec3(path[std::min(point + 1, path.size() - 1)] - path[point == 0 ? 0 : point - 1]));
        const Vec3 across = normalize(cross(along, aside));
        // The modulo brings the last corner exactly onto the first and closes the seam.
        const Vec3 turn = Around(FullTurn * (static_cast<float>(side % sides) + 0.5f) / static_cast<float>(sides));
        const Vec3 normal = across * turn.x + cross(along, across) * turn.z;
        return Tinted(Vec3(path[point]) + normal * path[point].w, normal, Vec3(shade));
    };
    // The ends stay open, so hide them in the ground or in another shape.
    for (size_t point = 0; point + 1 < path.size(); ++point)
        for (int side = 0; side < sides; ++side)
            Drawn.Solids.AddFan({vertex(point, side, 1 - banding), vertex(point, side + 1, 1 - banding),
                                 vertex(point + 1, side + 1, 1), vertex(point + 1, side, 1)},
                                finish, OneSided);
}

// The ends must differ, or the tube has no direction.
void Prop::Beam(Vec3 from, Vec3 to, float radius, const Finish& finish) {
    Tube({{from, radius}, {to, radius}}, IsNear() ? 4 : 3, finish);
}

void Prop::Turned(Vec3 at, const Outline& profile, int sides, const Finish& finish) {
    // Half a side of turn: 45 degrees for 4 sides, 60 for 3.
    Drawn.Solids.Append(Lathe(profile, About::Y, sides, finish), Placed(at, {0, 180.f / static_cast<float>(sides), 0}));
}

void Prop::Extruded(const Outline& profile, float fromZ, float toZ, const Finish& finish) {
    // Short enough to follow the bend of the road.
    const std::vector<float> stations = Spaced(fromZ, toZ, CeilToInt((toZ - fromZ) / (IsNear() ? 10 : 20)));
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        for (size_t j = 0; j + 1 < profile.size(); ++j) {
            const Vec2 a = profile[j], b = profile[j + 1];
            // The outward direction is the edge turned a quarter: one that climbs from (0, 0) to
            // (0, 1) gives (-1, 0), towards the road. Reversing the profile turns the surface
            // round.
            Face({{a, stations[i]}, {b, stations[i]}, {b, stations[i + 1]}, {a, stations[i + 1]}},
                 {a.y - b.y, b.x - a.x, 0}, finish);
        }
    }
}

void Prop::Faceted(glm::ivec2 cells, const std::function<Vec3(int, int)>& point,
                   const std::function<Vec3(Vec3, int)>& color, const std::function<Vec3(Vec3)>& inside) {
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            // Neighbouring cells ask for their shared corners again, so `point` must give the same
            // answer each time; a roll of the dice in it would tear the surface. To close a ring,
            // column cells.x must return the same as column 0.
            const Vec3 a = point(column, row), b = point(column + 1, row);
            const Vec3 c = point(column + 1, row + 1), d = point(column, row + 1);
            const Vec3 centre = (a + b + c + d) / 4.f, outward = centre - inside(centre);
            const Finish finish = Matte(color(centre, row));
            // Four such corners seldom lie in one plane, hence two triangles, with one colour and
            // one outward direction between them.
            Face({a, b, c}, outward, finish);
            Face({a, c, d}, outward, finish);
        }
    }
}

void Prop::Roof(Vec3 from, Vec3 to, About ridge, const Finish& tiles, const Finish& gables) {
    constexpr float Overhang = 0.4f;
    const Vec3 half = (to - from) / 2.f;
    // from.y is the height of the eaves and to.y that of the ridge.
    const Vec3 middle(from.x + half.x, from.y, from.z + half.z), rise(0, to.y - from.y, 0);
    const Vec3 along = ridge == About::Z ? Vec3(0, 0, half.z) : Vec3(half.x, 0, 0);
    const Vec3 across = ridge == About::Z ? Vec3(half.x, 0, 0) : Vec3(0, 0, half.z);
    const Vec3 reach = along + normalize(along) * Overhang;
    for (float side : BothSides) {
        const Vec3 end = middle + along * side, top = middle + rise;
        // The overhang follows the slope, so the eaves also drop. With a half width of 4 and a
        // rise of 3 they move 0.32 out and 0.24 down.
        const Vec3 eaves = middle + across * side + normalize(across * side - rise) * Overhang;
        Face({end - across, end + across, end + rise}, along * side, gables);
        Face({eaves - reach, eaves + reach, top + reach, top - reach}, across * side + rise, tiles);
    }
}

void Prop::Walls(Vec3 from, Vec3 to, Vec3 color, WindowStyle style) {
    Walls(Rectangle({from.x, from.z}, {to.x, to.z}), from.y, to.y, color, style);
}

void Prop::Walls(const Outline& plan, float bottom, float top, Vec3 color, WindowStyle style) {
    // Whole floors, stretched to fit: a height of 20 gives 6.25, so 6 floors of 3.33.
    const int floors = std::max(RoundToInt((top - bottom) / FloorHeight), 1);
    const auto heightOf = [&](int floor) { return mix(bottom, top, Share(floor, floors)); };
    const auto tintAt = [&](float y) { return color * mix(FootShade, 1.f, InverseLerp(bottom, top, y)); };
    Vec2 centre(0);
    for (Vec2 corner : plan) centre += corner / static_cast<float>(plan.size());

    for (size_t i = 0; i < plan.size(); ++i) {
        const Vec2 a = plan[i], b = plan[(i + 1) % plan.size()];
        const Vec2 square = normalize(Vec2(a.y - b.y, b.x - a.x));
        // The centre of a convex plan lies inside it, so the sign turns the normal outwards
        // whichever way the corners run.
        const Vec3 normal = Vec3(square.x, 0, square.y) * Sign(dot(square, a - centre));
        const float bays = std::max(std::round(distance(a, b) / BayWidth(style)), 1.f);
        // The texture has only WindowFloors rows for each style, so taller walls are stacked: 20
        // floors become 8, 8 and 4.
        for (int first = 0; first < floors; first += WindowFloors) {
            const int count = std::min(floors - first, WindowFloors);
            // Starts at a random row that leaves room for the whole stack, or it would run into
            // the next style. Flats with 4 floors start between row 16 and row 20 and end by 24.
            const int firstRow = static_cast<int>(style) * WindowFloors + Below(WindowFloors - count + 1);
            // May run past the right edge, so the texture has to repeat sideways. These rolls
            // depend on the plan and the height; a plan with fewer corners at a distance would
            // shift all later dice.
            const auto firstBay = static_cast<float>(Below(WindowBays));
            const auto vertex = [&](Vec2 at, float bay, int floor) {
                const float y = heightOf(first + floor);
                const Vec2 uv = Vec2(firstBay + bay, firstRow + floor) / Vec2(WindowBays, WindowFloors * WindowStyles);
                return Tinted({at.x, y, at.y}, normal, tintAt(y), uv);
            };
            Drawn.Walls.AddFan({vertex(a, 0, 0), vertex(b, bays, 0), vertex(b, bays, count), vertex(a, 0, count)}, {});
        }
    }
}

void Prop::Chevron(Vec3 at, float size, Vec3 pointing, const Finish& finish) {
    const Vec3 ahead = pointing * size;
    for (float side : BothSides) {
        // `pointing` must be at right angles to z, or the wings shrink. The tip lies 0.6 sizes
        // ahead, the wing ends trail 0.6 behind, and the whole is two sizes wide.
        const Vec3 wing = cross(ahead, Axis::Forward) * side;
        Face({at + ahead * 0.6f, at + ahead * 0.1f, at + wing - ahead * 0.6f, at + wing - ahead * 0.1f}, Oncoming,
             finish);
    }
}

void Prop::Light(Vec3 at, Vec3 color, float halo, float reach) {
    Drawn.Lamps.push_back({at, color, halo, reach});
}

void Prop::Neon(Vec3 from, Vec3 to, Vec3 color, float radius) {
    constexpr float HaloWidth = 8;
    // At night the tube itself is nearly half way to white, while its halo keeps the hue.
    Beam(from, to, radius, IsNight ? Glowing(mix(color, Vec3(1), 0.45f)) : Matte(color));
    if (IsNight) Drawn.Ribbons.push_back({from, to, color * 0.62f, radius * HaloWidth});
}

RegisterProps::RegisterProps(std::initializer_list<std::pair<const std::string, PropMaker>> props) {
    // If a name is already taken, insert keeps the earlier maker and drops the new one silently.
    KnownProps().insert(props);
}

PropMaker FindProp(const std::string& name) {
    // A lookup with find, since indexing would add a null entry for each unknown name.
    const auto found = KnownProps().find(name);
    return found != KnownProps().end() ? found->second : nullptr;
}

}  // namespace vx::bake
