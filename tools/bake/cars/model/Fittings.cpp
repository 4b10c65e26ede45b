/*
 * Builds the parts that sit on a finished half body, on the side x > 0. `AddFittings` decides by
 * detail and roof what is needed, and `AddFitting` sends each fitting in the design's list to its
 * builder. Builders take their positions from the shapes of the body and cabin, so a part follows
 * whatever car it is put on. Most add new geometry through `car.Add`, but louvres and wells are
 * stamped into triangles already in `car.Vehicle.Mesh`, which must therefore hold the tagged body
 * by then. Pipes and the light bar also record places for effects on the vehicle.
 */
#include "tools/bake/cars/model/Fittings.h"

#include "tools/bake/cars/model/Finishes.h"
#include "tools/bake/cars/model/Views.h"
#include "tools/bake/mesh/Shapes.h"

namespace vx::bake {
namespace {

// Puts the mirror a little behind the foot of the windscreen. With Front 0.9 and RoofFront 0.1, z
// is 0.9 - 0.2 - 0.32 * 0.8 = 0.444.
void AddMirror(HalfCar& car) {
    const CabinDesign& cabin = car.Design.Cabin;
    const float z = cabin.Front - 0.2f - 0.32f * (cabin.Front - cabin.RoofFront);
    const Vec3 shell(car.Body.HalfWidth(z), car.Body.WingTop(z) + 0.075f, z);
    const Vec3 size(0.088f, 0.046f, 0.052f);
    // The plain box has no bracket, so it reaches further inwards, 1.6 * 0.088 = 0.14 m against
    // 0.088 m outwards, to meet the body by itself.
    if (car.Detail == Detail::Traffic)
        return car.Add(Box(shell - size * Vec3(1.6f, 1, 1), shell + size, finishes::Trim));
    const bool chrome = car.Design.Has(Fitting::ChromeBumpers);
    Mesh mirror = Blob(size, ByDetail(car.Detail, 2, 3, 7), chrome ? finishes::Chrome : finishes::Paint, 0.75f);
    // Faces that point roughly backwards become the glass. This must come before the placement
    // below, which tilts the mirror and would shift the faces that pass the test.
    for (Triangle& triangle : mirror.Triangles)
        if (triangle.Facing().z < -0.7f) triangle.Finish = finishes::Glass;
    car.Add(mirror, Placed(shell, {0, 14, 5}));
    car.Add(
        Box(shell - Vec3(0.13f, 0.105f, 0.02f), shell + Vec3(-0.08f, -0.02f, 0.03f), finishes::Trim, {0.07f, 0, 0}));
}

// Adds one pipe whose `at` is metres from the middle and metres above the body's floor. The half
// turn makes the profile's +z point backwards, so the pipe runs from 0.2 m inside the car to its
// mouth, 0.015 m beyond the tail. `stretch` widens it sideways only.
void AddPipe(HalfCar& car, Vec2 at, float radius, float stretch) {
    const Vec3 mouth = car.Body.Sweep({at.x, car.Body.Design.Floor + at.y, car.Body.TailEnd - 0.015f});
    const Mat4 placement = Placed(mouth, {0, 180, 0}, {stretch, 1, 1});
    const int sides = ByDetail(car.Detail, 6, 8, 18);
    car.Add(Lathe({{radius, -0.2f}, {radius, 0}, {radius * 0.8f, 0}}, About::Z, sides, finishes::Chrome), placement);
    // A dark disc, dished 5 mm inwards, closes the opening left by the chrome lip at 0.8 of the
    // radius, so the pipe needs no inner wall.
    car.Add(Lathe({{radius * 0.8f, 0}, {0, -0.005f}}, About::Z, sides, finishes::Void), placement);
    car.Vehicle.Exhausts.push_back(mouth);
}

// Every style describes one side, and mirroring doubles it: Single ends as a pipe on each side,
// Twin as a pair on each. Centre sets x to 0.085 with radius 0.062, which before the sweep leaves
// 2 * 0.023 = 0.046 m between the two pipes.
void AddExhaust(HalfCar& car) {
    const float x = car.Body.Design.HalfWidth * 0.52f;
    switch (car.Design.Exhaust) {
        case ExhaustStyle::None: break;
        case ExhaustStyle::Single: AddPipe(car, {x, 0.14f}, 0.044f, 1); break;
        case ExhaustStyle::Oval: AddPipe(car, {x, 0.18f}, 0.052f, 1.6f); break;
        case ExhaustStyle::Centre: AddPipe(car, {0.085f, 0.15f}, 0.062f, 1); break;
        case ExhaustStyle::Twin:
            AddPipe(car, {x - 0.06f, 0.18f}, 0.046f, 1);
            AddPipe(car, {x + 0.05f, 0.18f}, 0.046f, 1);
            break;
    }
}

/// A chrome blade that follows one end of the body round its corner.
void AddBumper(HalfCar& car, float end, float height) {
    constexpr float CornerRadius = 0.14f;
    constexpr float Thickness = 0.036f;
    const float outwards = Sign(end);
    const float straight = car.Body.HalfWidth(end - outwards * CornerRadius) - CornerRadius;
    // `along` runs from 0 to 1 across the end, and from 1 to 2 round the corner, where the blade tapers away.
    const auto point = [&](float along, float round) {
        // The turn reaches 0.6 of pi, or 108 degrees, so the tip points slightly in towards the
        // body's side instead of ending parallel to it.
        const float turn = std::max(along - 1, 0.f) * Pi * 0.6f;
        const Vec3 away(std::sin(turn), 0, outwards * std::cos(turn));
        const Vec3 pivot(straight * std::min(along, 1.f), height, end - outwards * (CornerRadius - 0.015f));
        // The ramp ends at 2.05, beyond the last value of `along`, so the tip stays a little open
        // and its triangles don't collapse to a point.
        const float radius = Thickness * Ramp(2.05f, 1.75f, along);
        // `away` flips in z between nose and tail, which alone would turn the tube inside out at
        // one of them. Flipping the sine as well keeps both facing outwards.
        return pivot + away * (CornerRadius + radius * std::cos(round)) +
               Axis::Up * radius * std::sin(round * outwards);
    };
    car.Add(Surface{
        Spaced(0, 2, ByDetail(car.Detail, 4, 8, 20)), Spaced(0, FullTurn, ByDetail(car.Detail, 4, 5, 10)),
        [&](float along, float round) { return point(along, -round); }, [](float, float) { return finishes::Chrome; },
        [&](Vec3 at) {
            // The blade is laid out against the straight body and swept afterwards, so it bends
            // with the corners as the body does.
            return car.Body.Sweep(at);
        }}.Build());
}

void AddRoofRails(HalfCar& car) {
    const CabinDesign& cabin = car.Design.Cabin;
    std::vector<Vec3> rail;
    for (float z : Spaced(cabin.RoofFront - 0.1f, cabin.RoofRear + 0.08f, ByDetail(car.Detail, 3, 6, 10)))
        rail.push_back(car.Cabin.RoofEdge(z) + Vec3(-0.03f, 0.06f, 0));
    // The rail runs 0.06 m above the roof's edge, and dropping its ends by 0.07 m sinks them 0.01
    // m below it, so no open end shows.
    rail.front().y -= 0.07f;
    rail.back().y -= 0.07f;
    for (size_t i = 0; i + 1 < rail.size(); ++i)
        car.Add(Rod(rail[i], rail[i + 1], 0.02f, ByDetail(car.Detail, 3, 4, 8), finishes::Chrome));
}

void AddLouvres(HalfCar& car) {
    constexpr int Count = 5;
    // Each slat fills 55% of its pitch: a screen 0.5 m long gives a pitch of 0.1 with slats of
    // 0.055 m. The outline is far wider than the car, so the `Screen` tag alone limits the slats
    // sideways.
    const float pitch = (car.Cabin.RearScreenTop() - car.Cabin.RearScreenFoot()) / Count;
    for (int i = 0; i < Count; ++i) {
        const float z = car.Cabin.RearScreenFoot() + pitch * static_cast<float>(i);
        Stamp{Rectangle({-1, z}, {1, z + pitch * 0.55f}), finishes::Carbon, -0.014f, tags::Screen}.Apply(
            car.Vehicle.Mesh, views::Top());
    }
}

// Two lamps on this half make a row of four. With a radius of 0.095 the inner one stops 0.015 m
// short of the middle, so it doesn't run into its mirror image, and 0.02 m remain between
// neighbours.
void AddRallyLamps(HalfCar& car) {
    const int sides = ByDetail(car.Detail, 6, 8, 18);
    for (float x : {0.11f, 0.32f}) {
        const Mat4 placement = Placed(car.Body.Sweep({x, car.Body.Design.Nose - 0.1f, car.Body.NoseEnd + 0.08f}));
        car.Add(Lathe({{0, -0.14f}, {0.092f, -0.07f}, {0.095f, 0}, {0.078f, 0}}, About::Z, sides, finishes::Trim),
                placement);
        car.Add(Lathe({{0.078f, 0}, {0, 0.012f}}, About::Z, sides, {{1, 0.8f, 0.35f}, 0.5f, 0, 2}), placement);
    }
}

void AddSpareWheel(HalfCar& car) {
    const Vec3 hub(0, car.Body.Design.Tail - 0.06f, car.Body.TailEnd + 0.05f);
    const int sides = ByDetail(car.Detail, 8, 12, 32);
    Mesh wheel = Lathe({{0.31f, 0}, {0.31f, 0.15f}, {0.27f, 0.2f}, {0.2f, 0.19f}}, About::Z, sides, finishes::Rubber,
                       Edges::Smooth);
    wheel.Append(Lathe({{0.2f, 0.19f}, {0.17f, 0.21f}, {0, 0.23f}}, About::Z, sides, finishes::Chrome, Edges::Smooth));
    // The wheel sits on the middle line, so only half of it may stay, or mirroring would lay a
    // second wheel over it. The half at x > 0 goes because the half turn below swaps the sides and
    // brings the rest to the right.
    std::erase_if(wheel.Triangles, [](const Triangle& triangle) { return triangle.Centre().x > 0; });
    car.Add(wheel, Placed(hub, {0, 180, 0}));
}

// Sinks a well into the body from above. The outline starts at x = -1, far across the middle, so
// that its rounded inner corners miss this half and the two halves join into one opening.
void CutWell(HalfCar& car, float front, float back, float halfWidth, float depth) {
    const Outline well = Rectangle({-1, back}, {halfWidth, front});
    Stamp{car.Detail == Detail::Showroom ? Rounded(well, 0.12f) : well, finishes::Carbon, depth, tags::Body}.Apply(
        car.Vehicle.Mesh, views::Top());
}

/// The seats of an open car, each with a fairing behind it.
void AddCockpit(HalfCar& car) {
    const CabinDesign& cabin = car.Design.Cabin;
    const float back = cabin.RoofRear;
    const float seat = car.Body.Design.HalfWidth * 0.36f;
    const float belt = car.Body.Top(back);
    const int rings = ByDetail(car.Detail, 2, 4, 9);
    CutWell(car, cabin.Front - 0.3f, back, car.Body.Design.HalfWidth - car.Body.Design.Waist - 0.2f, 0.3f);
    car.Add(Blob({0.22f, 0.27f, 0.07f}, rings, finishes::Leather, 0.6f),
            Placed({seat, belt - 0.18f, back + 0.17f}, {-14, 0, 0}));
    car.Add(Blob({0.11f, 0.1f, 0.055f}, rings, finishes::Leather, 0.7f),
            Placed({seat, belt + 0.13f, back + 0.08f}, {-10, 0, 0}));
    const float length = back - cabin.Rear;
    // Gives a point on the hump behind the seat: `along` runs from the cabin's `RoofRear` at 0 to
    // its `Rear` at 1, and `round` over the arch. The base lies 0.04 m below the body, which hides
    // the open tail end: at 0.99 the arch is only 0.24 * 0.141 * 0.604 = 0.02 m high and stays
    // buried.
    const auto fairing = [&](float along, float round) {
        const float z = back - along * length;
        const float size = std::sqrt(std::max(1 - Square(along), 0.f)) * Ramp(-0.06f, 0.06f, along);
        return Vec3(seat + 0.21f * size * std::cos(round),
                    car.Body.Top(z) - 0.04f + 0.24f * size * (1 - along * 0.4f) * std::sin(round), z);
    };
    std::vector<float> stations = Spaced(0.06f, 0.99f, rings);
    // These extra stations crowd the blunt front, where the ramp swells the hump from almost
    // nothing within 0.12 of its length. They must stay in rising order ahead of 0.06.
    stations.insert(stations.begin(), {-0.055f, -0.02f, 0.02f});
    Mesh hump = Surface{
        stations, Spaced(0, Pi, rings + 1), [&](float along, float round) { return fairing(along, Pi - round); },
        [](float along, float) {
            return along < 0.02f ? finishes::Trim : finishes::Paint;
        }}.Build();
    // The hump takes its uv from the body's own mapping from above, so the two line up where they
    // meet.
    hump.ForEachVertex([&](Vertex& vertex, const Finish&) { vertex.Uv = car.Body.TopUv(vertex.Rest); });
    car.Add(hump);
}

// Builds the right half of a box on the roof, from the middle line outwards. `size` holds half the
// width, the full height and half the length; the bottom is sunk 0.05 m so that a curved roof
// leaves less of a gap.
void AddRoofBox(HalfCar& car, Vec3 size, const Finish& finish) {
    const float z = mix(car.Cabin.Design.RoofFront, car.Cabin.Design.RoofRear, 0.4f);
    const float roof = car.Cabin.Top(z);
    car.Add(Box({0, roof - 0.05f, z - size.z}, {size.x, roof + size.y, z + size.z}, finish));
}

void AddLightBar(HalfCar& car) {
    const Vec3 size(0.56f, 0.05f, 0.13f);
    AddRoofBox(car, size, finishes::Trim);
    // This repeats the z of `AddRoofBox` and must change with it, or the beacon drifts off the
    // bar.
    const float z = mix(car.Cabin.Design.RoofFront, car.Cabin.Design.RoofRear, 0.4f);
    car.Vehicle.Beacon = Vec3(0.32f, car.Cabin.Top(z) + size.y + 0.05f, z);
}

// A fitting without a case adds nothing here. `ChromeBumpers` also has an effect elsewhere, since
// `AddMirror` checks it to choose the mirror's finish.
void AddFitting(HalfCar& car, Fitting fitting) {
    const BodyShape& body = car.Body;
    switch (fitting) {
        case Fitting::ChromeBumpers:
            AddBumper(car, body.NoseEnd, body.Design.Floor + 0.2f);
            AddBumper(car, body.TailEnd, body.Design.Floor + 0.27f);
            break;
        case Fitting::LoadBed:
            CutWell(car, car.Design.Cabin.Rear - 0.06f, body.TailEnd + 0.16f, body.Design.HalfWidth - 0.22f, 0.25f);
            break;
        case Fitting::RoofRails: AddRoofRails(car); break;
        case Fitting::Louvres: AddLouvres(car); break;
        case Fitting::RallyLamps: AddRallyLamps(car); break;
        case Fitting::SpareWheel: AddSpareWheel(car); break;
        case Fitting::TaxiSign: AddRoofBox(car, {0.24f, 0.13f, 0.07f}, {{1, 0.8f, 0.3f}, 0, 0, 1.2f}); break;
        case Fitting::LightBar: AddLightBar(car); break;
        default: break;
    }
}

}  // namespace

void AddFittings(HalfCar& car) {
    // Far off, mirrors, pipes and rails are too thin to see, so they are left out.
    const bool distant = car.Detail == Detail::Distant;
    if (!distant) {
        AddMirror(car);
        AddExhaust(car);
    }
    if (car.Design.Cabin.Roof == RoofStyle::Open) AddCockpit(car);
    for (Fitting fitting : car.Design.Fittings)
        if (!distant || fitting != Fitting::RoofRails) AddFitting(car, fitting);
}

}  // namespace vx::bake
