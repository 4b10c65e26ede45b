/*
 * Models the right half of a car's cabin as three strips that run from tail to nose, and turns
 * them into a mesh. Top gives the profile along the centre line, Point hangs the strips from it
 * and sets their feet just below the body's surface, and FinishAt chooses glass or paint for a
 * place on them. Build samples these at the z values from Stations, bows the result, and then
 * stamps the window frames on, or keeps just the windscreen of an open car. z falls from the
 * windscreen's foot at Front to Rear.
 */
#include "tools/bake/cars/model/CabinShape.h"

#include "tools/bake/cars/model/Finishes.h"
#include "tools/bake/cars/model/Views.h"
#include "tools/bake/mesh/Shapes.h"

namespace vx::bake {
namespace {

/// How far the ends of the cabin lie under the body's surface.
constexpr float Sunk = 0.035f;
// Point adds this to the roof's half width and takes it off again at the crown's edge, so the
// rail's width lies outside RoofHalfWidth.
constexpr float RailWidth = 0.05f;
/// The share of the rear screen's width that is frame.
constexpr float ScreenFrame = 0.12f;

}  // namespace

// Keeps references to the car's cabin design and to the body, so both must outlive this object.
// Design is declared before windscreenTop and so is ready when that is worked out.
CabinShape::CabinShape(const CarDesign& car, const BodyShape& body)
    : Design(car.Cabin), body(body), windscreenTop(Design.RoofFront + 0.03f) {}

// Three curves are worked out for any z and the lowest wins, with the corners between them
// rounded. Each must therefore stay high outside its own stretch, or it would cut into its
// neighbours.
float CabinShape::Top(float z) const {
    // 0 at the windscreen's foot, 1 at its top and more behind that. Ahead of the foot it is
    // negative, which takes the profile down into the body.
    const float up = (Design.Front - z) / (Design.Front - Design.RoofFront);
    // The factor bulges the screen: it is 0 at the foot and 1 at the top, but 0.535 halfway.
    // Without the cap at 2 the parabola would turn down again from about 4 and pull the roof
    // behind it down.
    const float windscreen =
        mix(body.Top(Design.Front) - Sunk, Design.Height, up * (1.14f - 0.14f * std::min(up, 2.f)));

    const float rearHeight = Design.Height - Design.RoofDrop;
    // As for the windscreen, but counted forwards from the foot of the rear slope, and with a
    // stronger bulge.
    const float down = (z - Design.Rear) / (Design.RoofRear - Design.Rear);
    const float slope = mix(body.Top(Design.Rear) - Sunk, rearHeight, down * (1.22f - 0.22f * std::min(down, 2.f)));

    const float length = Design.RoofFront - Design.RoofRear;
    const float along = (z - Design.RoofRear) / length;
    // Highest in the middle: a roof 1.5 m long or longer gains 0.063 * 1.5 / 4, about 24 mm.
    const float arch = 0.063f * std::min(length, 1.5f) * along * (1 - along);
    // Far beyond its ends the arch must not dip under the two slopes.
    const float relief = 0.1f * Square(std::max(std::abs(along - 0.5f) - 1.1f, 0.f));
    const float roof = mix(rearHeight, Design.Height, along) + arch + relief;
    return SmoothMin(SmoothMin(windscreen, roof, 0.05f), slope, 0.05f) + 0.018f;
}

// Neighbouring strips share their end points: the glass runs from foot to eaves, the rail from
// eaves to edge, and the crown from edge to centre line. Changing one of those points for a single
// strip would open a gap.
Vec3 CabinShape::Point(float z, Strip strip, float t) const {
    const float belt = std::min(body.WingTop(z), body.Top(z)) - 0.03f;
    const float rearwards = Square(Clamp01((Design.RoofFront - z) / (Design.RoofFront - Design.Rear)));
    const float forwards = Square(Clamp01((z - Design.RoofFront) / (Design.Front - Design.RoofFront)));
    const float beltWidth =
        body.Design.HalfWidth - body.Design.Waist - 0.1f - Design.Taper * rearwards - 0.04f * forwards;
    // Held above zero, so that where the profile drops below the belt the glass shrinks to almost
    // nothing instead of turning over.
    const float height = SmoothMax(Top(z) - RailWidth - belt, 0, 0.01f);
    // About 0 at the belt and 1 at full height. ReadCabin's limits put Height at least 0.1 over
    // Cowl, which keeps the divisor at 0.11 or more.
    const float share = height / (Design.Height - body.Design.Cowl + 0.01f);
    // At full height the rail lies at least 3 cm inside the belt, even for a roof as wide as the
    // body.
    const float railWidth = mix(beltWidth, std::min(Design.RoofHalfWidth + RailWidth, beltWidth - 0.03f), share);

    const Vec2 foot(beltWidth, belt);
    const Vec2 eaves(railWidth + 0.012f, belt + height - 0.02f);
    const Vec2 edge(railWidth - RailWidth, belt + height + 0.018f);
    switch (strip) {
        // The middle control point moves out by 28 mm at full height, which bulges the glass by
        // half of that, 14 mm.
        case Strip::SideGlass: return {Bezier(foot, (foot + eaves) / 2.f + Vec2(0.028f * share, 0), eaves, t), z};
        case Strip::Rail: return {Bezier(eaves, {railWidth - 0.006f, edge.y - 0.008f}, edge, t), z};
        case Strip::Crown: break;
    }
    // The crown rises 4 cm from edge to centre and is level at t = 1, so the mirrored half joins
    // it without a crease.
    return {edge.x * (1 - t), edge.y + 0.04f * (1 - Square(1 - t)), z};
}

// The shift grows with the square of x, so the centre line stays put. At Front a point 0.75 m out
// moves back by 0.2 m; at Rear it moves forward by 0.12 m.
Vec3 CabinShape::Bow(Vec3 point) const {
    const float front = 0.2f * Ramp(Design.RoofFront - 0.5f, Design.Front, point.z);
    const float rear = 0.12f * Ramp(Design.RoofRear + 0.3f, Design.Rear, point.z);
    point.z -= Square(point.x / 0.75f) * (front - rear);
    return point;
}

// Takes the same Bow as the mesh in Build, so near the screens the z of the result differs from
// the z asked for.
Vec3 CabinShape::RoofEdge(float z) const {
    return Bow(Point(z, Strip::Crown, 0));
}

// With RoofRear at -0.5 and Rear at -1.5 the screen's top is at -0.59 and its foot at -1.28.
float CabinShape::RearScreenTop() const {
    return mix(Design.RoofRear, Design.Rear, 0.09f);
}

float CabinShape::RearScreenFoot() const {
    return mix(Design.Rear, Design.RoofRear, 0.22f);
}

// The order of the tests matters: glass is settled first, then everything behind the roof is
// paint, so a roof style reaches no further back than the top of the rear screen.
Finish CabinShape::FinishAt(float z, Strip strip, float t) const {
    const bool behindRoof = z < RearScreenTop();
    if (strip == Strip::SideGlass) return finishes::Glass;
    if (strip == Strip::Crown && z > windscreenTop) return finishes::Glass;
    if (strip == Strip::Crown && behindRoof && z > RearScreenFoot() && t > ScreenFrame) return finishes::Glass;
    if (behindRoof) return finishes::Paint;
    switch (Design.Roof) {
        case RoofStyle::Canopy: return strip == Strip::Crown ? finishes::Glass : finishes::GlossBlack;
        case RoofStyle::Black: return strip == Strip::Crown ? finishes::GlossBlack : finishes::Paint;
        // The crown ahead of windscreenTop has already returned as glass, so the black here falls
        // on the rails beside the windscreen.
        case RoofStyle::White: return z < windscreenTop ? finishes::White : finishes::GlossBlack;
        default: return finishes::Paint;
    }
}

// The inner joints are the z values at which FinishAt changes its answer, so a change of finish
// falls on a station and not inside a cell. The outer two lie beyond the cabin's ends, where the
// profile has sunk into the body.
std::vector<float> CabinShape::Stations(Detail detail) const {
    const float joints[] = {Design.Rear - 0.03f, RearScreenFoot(), RearScreenTop(), windscreenTop,
                            Design.Front + 0.06f};
    const int steps[] = {ByDetail(detail, 1, 1, 3), ByDetail(detail, 1, 3, 9), ByDetail(detail, 1, 2, 4, 12),
                         ByDetail(detail, 1, 3, 9)};
    std::vector<float> stations = {joints[0]};
    for (size_t span = 0; span < std::size(steps); ++span) {
        // Closer together near the joints, where the profile bends most.
        for (float t : Spaced(0, 1, steps[span]))
            if (t > 0) stations.push_back(mix(joints[span], joints[span + 1], mix(t, Ramp(0, 1, t), 0.6f)));
    }
    return stations;
}

// The outlines reach well past the glass, as the SideGlass tag confines them to it. The quarter
// panel is lifted further than the pillars and so covers them where they meet.
void CabinShape::FrameSideGlass(Mesh& mesh, Detail detail) const {
    View side = views::Side();
    side.Sees = [](const Triangle&) { return true; };
    const float lift = detail <= Detail::Traffic ? -0.01f : -0.004f;
    const float low = body.Design.Cowl - 0.15f;
    const float high = Design.Height + 0.1f;
    // With GlassEnd at -0.9 and a lean of 0.4, the panel's front edge runs from -1.1 at the bottom
    // to -0.7 at the top.
    const Outline quarter = {{Design.Rear - 0.3f, low},
                             {Design.GlassEnd - Design.GlassEndLean / 2, low},
                             {Design.GlassEnd + Design.GlassEndLean / 2, high},
                             {Design.Rear - 0.3f, high}};
    Stamp{quarter, finishes::Paint, lift, tags::SideGlass}.Apply(mesh, side);
    // Far off the pillars between the side windows are too thin to see.
    if (detail == Detail::Distant) return;
    for (float z : Design.Pillars)
        Stamp{Stroke({{z + 0.04f, low}, {z - 0.05f, high}}, 0.075f)[0],
              detail <= Detail::Traffic ? finishes::Paint : finishes::Trim, lift * 0.75f, tags::SideGlass}
            .Apply(mesh, side);
}

// Drops what lies behind the windscreen's top. The 1 mm of slack spares the triangles that start
// right on that station from rounding errors.
Mesh CabinShape::OpenWindscreen(const Mesh& closedCabin) const {
    constexpr float HeaderDepth = 0.04f;
    Mesh screen = closedCabin;
    std::erase_if(screen.Triangles, [&](const Triangle& triangle) {
        return std::ranges::any_of(triangle.Corners, [&](const Vertex& v) { return v.Rest.z < windscreenTop - 1e-3f; });
    });
    // Glass is not transparent, so from behind it takes the colour of a dim view.
    const Finish seenThrough{{0.04f, 0.07f, 0.11f}, 0.7f, 0, 0.8f};
    // Copied before the header is stamped on and appended after it, so the painted strip goes on
    // the outer face alone.
    Mesh inside;
    for (Triangle triangle : screen.Triangles) {
        for (Vertex& corner : triangle.Corners) corner.Normal = -corner.Normal;
        inside.AddFan({triangle.Corners.begin(), triangle.Corners.end()},
                      triangle.Finish == finishes::Glass ? seenThrough : finishes::Trim);
    }
    Stamp{Rectangle({-1, windscreenTop - 1}, {1, windscreenTop + HeaderDepth}), finishes::Paint, -0.004f, tags::Screen}
        .Apply(screen, views::Top());
    screen.Append(inside);
    return screen;
}

Mesh CabinShape::Build(Detail detail) const {
    // Putting 0 in front of a row that starts at ScreenFrame makes a column edge at 0.12, just
    // where FinishAt turns from frame to glass.
    std::vector<float> crown = Spaced(ScreenFrame, 1, ByDetail(detail, 1, 2, 5));
    crown.insert(crown.begin(), 0);
    Mesh mesh;
    for (Strip strip : {Strip::SideGlass, Strip::Rail, Strip::Crown}) {
        Mesh part = Surface{
            Stations(detail), strip == Strip::Crown ? crown : Spaced(0, 1, ByDetail(detail, 1, 2, 3)),
            [&](float z, float t) { return Point(z, strip, t); },
            [&](float z, float t) { return FinishAt(z, strip, t); },
            [&](Vec3 point) {
                return Bow(point);
            }}.Build();
        // Later stamps find their target by these tags. A Canopy's glass crown counts as Screen,
        // not Roof.
        for (Triangle& triangle : part.Triangles) {
            if (strip == Strip::SideGlass) triangle.Tags = tags::SideGlass;
            if (strip == Strip::Crown) triangle.Tags = triangle.Finish == finishes::Glass ? tags::Screen : tags::Roof;
        }
        mesh.Append(part);
    }
    mesh.ForEachVertex([&](Vertex& vertex, const Finish&) { vertex.Uv = body.TopUv(vertex.Rest); });
    if (detail == Detail::Showroom) {
        const Outline wiperTray = Rectangle({-1, Design.Front - 0.09f}, {1, Design.Front + 0.2f});
        Stamp{wiperTray, finishes::Trim, -0.003f, tags::Screen}.Apply(mesh, views::Top());
    }
    // Must come before FrameSideGlass, as an open car has no window frames.
    if (Design.Roof == RoofStyle::Open) return OpenWindscreen(mesh);
    FrameSideGlass(mesh, detail);
    return mesh;
}

}  // namespace vx::bake
