/*
 * Builds the painted shell of half a car from a few curves along z, and tells decals and other
 * parts where its surfaces lie. Build chooses stations along the car, and BuildStrip makes one
 * surface for each strip of the cross-section. For each vertex, Point takes the outline from
 * Section, which rests on Top, HalfWidth and WingTop, and rolls it over past the ends of the loft;
 * Sweep then bends the result into plan. Texture coordinates and the test for the closing tips use
 * the position before Sweep. Place reads the same curves, so frames move with the design.
 */
#include "tools/bake/cars/model/BodyShape.h"

#include "tools/bake/cars/model/Finishes.h"
#include "tools/bake/cars/model/Views.h"
#include "tools/bake/mesh/Shapes.h"

namespace vx::bake {
namespace {

/// How deep the loft's ends roll over.
constexpr float NoseRoll = 0.13f;
constexpr float TailRoll = 0.07f;
constexpr float ArchGap = 0.028f;
// The shoulder's depth below the wing's crest. Section, SideUv and the side frames in Place share
// it, and so agree on where the side ends.
constexpr float ShoulderDrop = 0.072f;
constexpr float TailLampDrop = 0.16f;
constexpr float VinylHalfWidth = 1.05f;

/// The values of `u` at which the body has a cross-section. None lies on a joint, where the normal is undefined.
std::vector<float> Stations(Detail detail) {
    std::vector<float> end = {1.004f, 1.45f, 1.9999f};
    // Far off each end closes straight from the loft, which spares the thin spans where it starts to roll.
    if (detail == Detail::Distant) end = {1.9999f};
    if (detail == Detail::Race) end = {0.33f, 0.66f, 1.004f, 1.5f, 1.9999f};
    if (detail == Detail::Showroom) end = {0.2f, 0.4f, 0.6f, 0.8f, 1.004f, 1.2f, 1.4f, 1.6f, 1.8f, 1.9999f};
    std::vector<float> stations = Spaced(0.0031f, 0.9969f, ByDetail(detail, 3, 5, 18, 48));
    // Each distance is used at both ends: 0.33 gives u = -0.33 and u = 1.33. The distances have to
    // ascend, because Build searches the finished list as a sorted one.
    for (float beyond : end) {
        stations.insert(stations.begin(), -beyond);
        stations.push_back(1 + beyond);
    }
    return stations;
}

}  // namespace

// Design refers into `car`, which has to outlive this object. The members are set in the order of
// their declaration, and the later ones use Axle, NoseEnd and TailEnd.
BodyShape::BodyShape(const CarDesign& car)
    : Design(car.Body),
      Axle(Design.Wheelbase / 2),
      NoseEnd(Axle + Design.FrontOverhang),
      TailEnd(-Axle - Design.RearOverhang),
      ArchRadius(Design.WheelRadius + ArchGap),
      cowl(car.Cabin.Front),
      loftFront(NoseEnd - NoseRoll),
      loftRear(TailEnd + TailRoll) {}

float BodyShape::Top(float z) const {
    // Starts 0.3 behind the cowl and reaches 1 at the front of the loft, where the height has come
    // down to Design.Nose. The powers keep the bonnet flat for long: halfway along, only about 17%
    // of the drop is used up.
    const float alongBonnet = Square(std::max((z - cowl + 0.3f) / (loftFront - cowl + 0.3f), 0.f));
    const float fall = (Design.Cowl - Design.Nose) * (0.55f * alongBonnet + 0.45f * Square(alongBonnet));
    const float towardsTail = (Design.Tail - Design.Deck) * Square(Clamp01((-Axle - z) / Design.RearOverhang));
    // A lip that rises over the last 0.32 of the loft and reaches its full height at the rear end.
    const float ducktail = Design.Ducktail * Square(std::max(0.f, 1 - (z - loftRear) / 0.32f));
    return mix(Design.Cowl, Design.Deck, Ramp(cowl, -Axle, z)) - fall + towardsTail + ducktail;
}

float BodyShape::HalfWidth(float z) const {
    // The bells cancel the waist around the axles, 0.85 of it at the front and all of it at the
    // rear, so the body is drawn in between the wheels and widest over the rear ones.
    const float waist = Design.Waist * (1 - 0.85f * Bell(z - Axle, 0.62f) - Bell(z + Axle, 0.72f));
    const float noseTaper = 0.2f * Design.FrontSweep * Square(std::max(0.f, (z - Axle) / Design.FrontOverhang));
    const float tailTaper = 0.25f * Design.RearSweep * Square(std::max(0.f, (-z - Axle) / Design.RearOverhang));
    return Design.HalfWidth - waist - noseTaper - tailTaper;
}

float BodyShape::WingTop(float z) const {
    constexpr float Blend = 0.04f;
    // Twice the radius is the top of a wheel that stands on the ground, so the crest clears it by
    // 0.128.
    const float frontCrest = 2 * Design.WheelRadius + 0.128f;
    const float rearCrest = 2 * Design.WheelRadius + 0.09f + Design.Hip;
    // Beyond its axle each wing falls steeply enough to meet the end of the body.
    const float toNose = (frontCrest + 0.022f - Design.Nose) / Square(loftFront - Axle);
    const float toTail = (rearCrest + 0.03f - Design.Tail) / Square(loftRear + Axle);
    // With a crest of 0.768, a nose at 0.6 and 0.7 from axle to loft end, toNose is 0.19 / 0.49,
    // or about 0.39. The wing then arrives at 0.578, which is 0.022 below the nose. The 0.17 is
    // the least curvature, and holds on the cabin's side of the axle.
    const float front = frontCrest - Square(z - Axle) * std::max(0.17f, z > Axle ? toNose : 0);
    const float rear = rearCrest - Square(z + Axle) * std::max(0.14f, z < -Axle ? toTail : 0);
    // Grows from 0.5 ahead of the rear axle to its full height at the loft's rear end. It is added
    // after the blend, so it lifts whichever curve is highest there.
    const float fin = Design.Fins * Square(Clamp01((0.5f - Axle - z) / (0.5f - Axle - loftRear)));
    return SmoothMax(SmoothMax(Top(z) - Blend, front, Blend), rear, Blend) - 0.008f + fin;
}

Vec2 BodyShape::Section(float z, Strip strip, float t) const {
    const float width = HalfWidth(z);
    const float top = Top(z);
    const float floor = Design.Floor;
    // Fades the scoop out before it reaches either wheel. With Axle at 1.3 it is complete from z =
    // 0.5 back to z = -0.65, and gone at 1.05 and -1.2.
    const float betweenWheels = Ramp(Axle - 0.25f, Axle - 0.8f, z) * Ramp(0.1f - Axle, 0.65f - Axle, z);
    const float scoop = Design.Scoop * betweenWheels;

    // These points are the joints between strips. Each strip has to end, at t = 1, exactly where
    // the next begins at t = 0, or the shell opens along its length.
    const Vec2 underside(width - 0.035f, floor);
    const Vec2 sill(width - 0.012f, floor + 0.075f);
    const Vec2 wing(width - 0.17f, WingTop(z));
    const Vec2 shoulder(width - 0.022f, wing.y - ShoulderDrop);
    const Vec2 crease(sill.x - scoop, mix(floor + 0.09f, shoulder.y, 0.3f + 0.2f * Ramp(Axle, -Axle, z)));
    const Vec2 bonnet(Design.HalfWidth * mix(0.5f, 0.3f, Ramp(cowl, NoseEnd, z)), top - 0.02f);
    switch (strip) {
        case Strip::Floor: return mix(Vec2(0, floor), underside, t);
        case Strip::Sill: return mix(underside, sill, t);
        case Strip::Hollow: return Bezier(sill, {sill.x - scoop * 1.25f, mix(sill.y, crease.y, 0.35f)}, crease, t);
        case Strip::Flank: return Bezier(crease, {width + 0.016f, mix(crease.y, shoulder.y, 0.72f)}, shoulder, t);
        case Strip::Shoulder: return Bezier(shoulder, {width - 0.06f, wing.y - 0.002f}, wing, t);
        // The last term hollows the valley by at most 0.0065, at t = 2/3. It is zero at both ends,
        // so the joints stay closed.
        case Strip::Valley:
            return {mix(wing.x, bonnet.x, t), mix(wing.y, bonnet.y, t * t * (3 - 2 * t)) - 0.044f * t * t * (1 - t)};
        case Strip::Bonnet: break;
    }
    // The slope is zero at t = 1, so the bonnet crosses the centre line without a ridge.
    return {bonnet.x * (1 - t), top - 0.02f * Square(1 - t)};
}

Vec3 BodyShape::Point(float u, Strip strip, float t) const {
    // Past either end z stays at the end of the loft, and the code below deforms that last
    // section.
    const float z = mix(loftRear, loftFront, Clamp01(u));
    Vec2 section = Section(z, strip, t);
    if (u >= 0 && u <= 1) return {section, z};

    const bool front = u > 1;
    const float beyond = front ? u - 1 : -u;
    const float outwards = front ? 1.f : -1.f;
    const float roll = front ? NoseRoll : TailRoll;
    const float angle = std::min(beyond, 1.f) * Pi / 2;
    // The roll starts along the slope at which the loft arrives.
    const Vec2 slope = (section - Section(z - outwards * 0.02f, strip, t)) / 0.02f;
    // The shift follows the slope fully at first and levels out at the end of the roll, after half
    // of slope times roll. A nose that falls by 0.2 per metre drops another 0.013.
    section += slope * roll * std::sin(angle) * (1 - std::sin(angle) / 2);

    const float halfHeight = (Top(z) - Design.Floor) / 2;
    const Vec2 centre(0, Design.Floor + halfHeight);
    // A full roll narrows the nose by 11%, but lowers its top and raises its floor by a fixed 0.06
    // whatever the height, hence the division.
    const Vec2 tuck = front ? Vec2(0.11f, 0.06f / halfHeight) : Vec2(0.07f, 0.028f / halfHeight);
    // In the second unit the depth no longer changes and the outline shrinks evenly to the centre:
    // half size at u = 2.5, a point at u = 3.
    const Vec2 shrink = (1.f - tuck * (1 - std::cos(angle))) * std::min(2 - beyond, 1.f);
    return {centre + (section - centre) * shrink, z + outwards * roll * std::sin(angle)};
}

Vec3 BodyShape::Sweep(Vec3 point) const {
    const float across = std::abs(point.x) / Design.HalfWidth;
    const float corner = 0.55f * Square(across) + 0.45f * Square(Square(across));
    // Zero until 0.1 behind the front axle and 1 at NoseEnd; the next line does the same for the
    // tail. Both are taken before z moves. Points further inside the wheelbase pass through Sweep
    // unchanged.
    const float nearNose = Square(Clamp01((point.z - Axle + 0.1f) / (Design.FrontOverhang + 0.1f)));
    const float nearTail = Square(Clamp01((0.1f - point.z - Axle) / (Design.RearOverhang + 0.1f)));
    const float upNose = (point.y - Design.Floor) / (Design.Nose - Design.Floor);
    const float tailTuck = 0.13f * Square(Ramp(0.52f, 0.05f, point.y)) + 0.03f * Ramp(0.4f, 1, point.y);
    point.z -= nearNose * (Design.FrontSweep * corner + 0.8f * Design.Rake * Square(upNose));
    point.z += nearTail * (Design.RearSweep * corner + tailTuck);
    // A low tail would hide the tyres from the chase camera, and the car would seem to hover.
    const float behindWheel = Clamp01((-point.z - Axle - 0.25f) / (Design.RearOverhang - 0.3f));
    // At floor level the full lift is 0.07 near the centre and 0.2 from 80% of the half width
    // outwards. It fades to nothing 0.5 above the floor.
    point.y +=
        behindWheel * (0.07f + 0.13f * Ramp(0.45f, 0.8f, across)) * Ramp(Design.Floor + 0.5f, Design.Floor, point.y);
    return point;
}

Vec2 BodyShape::TopUv(Vec3 rest) const {
    return {(rest.z - TailEnd) / (NoseEnd - TailEnd), 0.5f * rest.x / VinylHalfWidth};
}

Vec2 BodyShape::SideUv(Vec3 rest) const {
    // Everything from this height up gets v = 0.51. The top stays below 0.5 while x is under
    // VinylHalfWidth, so side and top never share a part of the vinyl.
    const float belt = std::max(Design.Cowl, Design.Deck) - ShoulderDrop;
    return {TopUv(rest).x, mix(1.f, 0.51f, Clamp01((rest.y - Design.Floor) / (belt - Design.Floor)))};
}

Mesh BodyShape::BuildStrip(Strip strip, const std::vector<float>& stations, int segments) const {
    const auto finishAt = [&](float u, float) {
        return strip == Strip::Sill && u > 0.2f && u < 0.8f ? finishes::Carbon : finishes::Paint;
    };
    Mesh mesh = Surface{stations,
                        Spaced(0, 1, segments),
                        [&](float u, float t) { return Point(u, strip, t); },
                        finishAt,
                        [&](Vec3 point) { return Sweep(point); },
                        tags::Body}
                    .Build();
    mesh.ForEachVertex([&](Vertex& vertex, const Finish&) {
        // On the centre line a normal that leans sideways would show as a seam against the
        // mirrored half.
        if (vertex.Position.x < 1e-4f) vertex.Normal.x = 0;
        // Relies on the order of Strip: everything before Shoulder belongs to the side.
        vertex.Uv = strip < Strip::Shoulder ? SideUv(vertex.Rest) : TopUv(vertex.Rest);
        // Each end closes in a point, where the surface has no normal of its own.
        const Vec3 tip = Point(vertex.Rest.z > 0 ? 3 : -2, strip, 0);
        // The last station, 1.9999 past the end, leaves the outline at a ten-thousandth of its
        // size, so its whole ring falls within this distance and faces straight ahead or back.
        if (distance(vertex.Rest, tip) < 1e-3f) vertex.Normal = {0, 0, Sign(tip.z)};
    });
    return mesh;
}

Mesh BodyShape::Build(Detail detail) const {
    const std::vector<float> stations = Stations(detail);
    // The two searches find the first and the last stretch of the floor. Each stretch includes one
    // station on the loft, so that the turned-up piece begins under the body. Neither search can
    // fail, as Stations always returns values between 0 and 1 and above 1.
    const auto loft = std::ranges::find_if(stations, [](float u) { return u > 0; });
    const auto nose = std::ranges::find_if(stations, [](float u) { return u > 1; });
    Mesh mesh;
    // The floor is never seen, except where it turns up into the two ends.
    mesh.Append(BuildStrip(Strip::Floor, {stations.begin(), loft + 1}, ByDetail(detail, 1, 2, 3)));
    mesh.Append(BuildStrip(Strip::Floor, {nose - 1, stations.end()}, ByDetail(detail, 1, 2, 3)));
    // All strips take the same stations, so their shared edges meet vertex for vertex. Their
    // segment counts run across the strip and can differ.
    mesh.Append(BuildStrip(Strip::Sill, stations, 1));
    mesh.Append(BuildStrip(Strip::Hollow, stations, ByDetail(detail, 1, 1, 3)));
    mesh.Append(BuildStrip(Strip::Flank, stations, ByDetail(detail, 1, 2, 5)));
    mesh.Append(BuildStrip(Strip::Shoulder, stations, ByDetail(detail, 1, 2, 5)));
    mesh.Append(BuildStrip(Strip::Valley, stations, ByDetail(detail, 1, 2, 5)));
    mesh.Append(BuildStrip(Strip::Bonnet, stations, ByDetail(detail, 1, 2, 3)));
    return mesh;
}

FramePlacement BodyShape::Place(Frame frame) const {
    const float front = HalfWidth(loftFront) * 0.97f;
    const float rear = HalfWidth(loftRear) * 0.97f;
    const float lampLine = Design.Tail + Design.Ducktail / 2 - TailLampDrop;
    // Measures metres along the car, but height as a share: 0 is the floor and 1 the shoulder at
    // that z. Wing starts at the rear edge of the front arch, Quarter at the front edge of the
    // rear arch.
    const auto flank = [&](float z) {
        return FramePlacement{views::Side(), {z, Design.Floor}, {1, WingTop(z) - ShoulderDrop - Design.Floor}};
    };
    switch (frame) {
        case Frame::Fascia: return {views::Front(Axle), {0, Design.Floor}, {front, Design.Nose - Design.Floor}};
        case Frame::Face: return {views::Front(Axle), {0, Design.Nose}, {front, 1}};
        case Frame::Nose: return {views::OverNose(NoseEnd), {0, Design.Nose}, {front, 1}};
        case Frame::Tail: return {views::Rear(-Axle), {0, lampLine}, {rear, 1}};
        case Frame::Valance: return {views::Rear(-Axle), {0, Design.Floor}, {rear, 1}};
        case Frame::Bonnet: return {views::Top(), {0, Axle}};
        case Frame::Deck: return {views::Top(), {0, -Axle}};
        case Frame::Wing: return flank(Axle - ArchRadius);
        case Frame::Quarter: return flank(ArchRadius - Axle);
        case Frame::Front: return {views::Front(Axle)};
        case Frame::Rear: return {views::Rear(-Axle)};
        case Frame::Side: break;
    }
    return {views::Side()};
}

}  // namespace vx::bake
