/*
 * Builds a car as its right half and mirrors it at the end. BuildCar gathers body, cabin and
 * decals in a HalfCar, and the helpers then cut, stamp and add to its mesh. Several of them mark
 * fresh triangles with the Housing tag, find them again by it and take it off, so each must leave
 * no such tag behind for the next.
 */
#include "tools/bake/cars/model/CarBuilder.h"

#include "tools/bake/cars/model/Aerodynamics.h"
#include "tools/bake/cars/model/Finishes.h"
#include "tools/bake/cars/model/Fittings.h"
#include "tools/bake/cars/model/Views.h"

namespace vx::bake {
namespace {

// Both how deep the arches are cut and, in AddWheelWells, how far in the wall behind them stands.
constexpr float ArchDepth = 0.36f;

/// Traffic has its arches painted on, which takes a tenth of the triangles.
void PaintArch(HalfCar& car, Vec2 hub) {
    const float radius = car.Body.ArchRadius + 0.02f;
    Stamp{Ellipse(hub, Vec2(radius), 10), finishes::Void, -0.006f, tags::Body}.Apply(car.Vehicle.Mesh, views::Side());
}

// Stamps a lip wider than the arch and then cuts the hole through it, which leaves a ring: 6 cm
// wide for black arches, 2.4 cm for painted ones.
void CutArch(HalfCar& car, Vec2 hub) {
    Mesh& mesh = car.Vehicle.Mesh;
    const int sides = ByDetail(car.Detail, 10, 14, 36);
    const bool black = car.Design.Has(Fitting::BlackArches);
    if (black || car.Detail == Detail::Showroom) {
        const float lip = car.Body.ArchRadius + (black ? 0.06f : 0.024f);
        Stamp{Ellipse(hub, Vec2(lip), sides), black ? finishes::Carbon : finishes::Paint, -0.005f, tags::Body,
              tags::Housing}
            .Apply(mesh, views::Side());
    }
    // Turns the ring's normals outwards and a little up, so that it catches the light as a flared
    // edge without extra triangles.
    for (Triangle& triangle : mesh.Triangles) {
        if (triangle.Tags != tags::Housing) continue;
        for (Vertex& corner : triangle.Corners) corner.Normal = normalize(corner.Normal * 0.35f + Vec3(1, 0.12f, 0));
    }
    Stamp{.Outline = Ellipse(hub, Vec2(car.Body.ArchRadius), sides),
          .Finish = finishes::Void,
          .Depth = ArchDepth,
          .Hollow = true}
        .Apply(mesh, views::Side());
    // Without this, the call for the second arch would find the first one's ring by its tag and
    // tilt it again.
    for (Triangle& triangle : mesh.Triangles) triangle.Tags &= ~tags::Housing;
}

// Adds the two wheels of the right-hand side, opens or paints their arches, and closes the space
// behind with a dark wall and floor.
void AddWheelWells(HalfCar& car) {
    const BodyShape& body = car.Body;
    const float radius = body.Design.WheelRadius;
    // Race wheels stand further out, where the chase camera can see them.
    const float proud = car.Detail == Detail::Race ? 0.035f : 0.014f;
    // Comes before the return for Distant, as a car needs its wheels at any detail.
    for (float z : {body.Axle, -body.Axle})
        car.Vehicle.Wheels.push_back({{body.HalfWidth(z) + proud, radius, z}, radius});
    // Far off the wheel covers all but a rim of the arch, and the well behind it cannot be seen.
    if (car.Detail == Detail::Distant) return;
    for (float z : {body.Axle, -body.Axle}) (car.Detail == Detail::Traffic ? PaintArch : CutArch)(car, {z, radius});
    // One centimetre further in than the arches are deep at the widest part: a HalfWidth of 0.9
    // gives 0.53.
    const float x = body.Design.HalfWidth - ArchDepth - 0.01f;
    const float floor = body.Design.Floor;
    const float reach = body.Axle + body.ArchRadius;
    // Kept 4 cm below the body at the wall's front end, or the wall would poke through a low nose.
    // If wheel and arch add up to 0.71 and the body there is 0.7 high, the wall stops at 0.66.
    const float top = std::min(radius + body.ArchRadius, body.Top(reach) - 0.04f);
    Mesh& mesh = car.Vehicle.Mesh;
    mesh.AddFace({{x, floor, -reach}, {x, floor, reach}, {x, top, reach}, {x, radius + body.ArchRadius, -reach}},
                 Axis::Right, finishes::Void);
    mesh.AddFace({{0, floor, -reach}, {x, floor, -reach}, {x, floor, reach}, {0, floor, body.NoseEnd - 0.2f}},
                 -Axis::Up, finishes::Void);
}

// Stamps leg by leg, and onto triangles tagged Body, so a line does not run over the lamps and
// vents that decals have already put there.
void DrawLine(HalfCar& car, const View& view, const Outline& line) {
    constexpr float GapWidth = 0.007f;
    for (const Outline& leg : Stroke(line, GapWidth))
        Stamp{leg, finishes::Void, -0.001f, tags::Body}.Apply(car.Vehicle.Mesh, view);
}

/// The rear edge of a door, and its handle.
void DrawDoorEnd(HalfCar& car, float z, float footZ) {
    // The line starts 10 cm above the shoulder, to be sure of reaching it. The handle sits just
    // ahead of the line and is lifted further, 7 mm against 1 mm.
    const float top = car.Body.WingTop(z);
    DrawLine(car, views::Side(), {{z - 0.04f, top + 0.1f}, {z, top - 0.25f}, {footZ, car.Body.Design.Floor + 0.08f}});
    const Outline handle = Rounded(Rectangle({z + 0.06f, top - 0.16f}, {z + 0.22f, top - 0.134f}), 0.012f);
    const bool chrome = car.Design.Has(Fitting::ChromeBumpers);
    Stamp{handle, chrome ? finishes::Chrome : finishes::GlossBlack, -0.007f, tags::Body}.Apply(car.Vehicle.Mesh,
                                                                                               views::Side());
}

void DrawShutLines(HalfCar& car) {
    const BodyShape& body = car.Body;
    const CabinDesign& cabin = car.Design.Cabin;
    // Whichever lies further back: 9 cm behind the front arch, or 10 cm behind the windscreen's
    // foot.
    const float front = std::min(body.Axle - body.ArchRadius - 0.09f, cabin.Front - 0.1f);
    // The z of the rear arch's front edge, as the rear wheel is at -Axle: 0.38 - 1.3 = -0.92.
    const float rearArch = body.ArchRadius - body.Axle;
    DrawLine(car, views::Side(), {{front - 0.04f, 1.4f}, {front, 0.55f}, {front - 0.04f, body.Design.Floor + 0.08f}});
    // The limit keeps the door 20 cm clear of the rear arch. With front at 0.83 and two doors it
    // ends at -0.32, well ahead of the limit at -0.72.
    const float frontDoorEnd = std::max(front - (cabin.Doors > 2 ? 1.02f : 1.15f), rearArch + 0.2f);
    DrawDoorEnd(car, frontDoorEnd, frontDoorEnd + (cabin.Doors > 2 ? 0.02f : 0.16f));
    // The foot lies 25 cm ahead of the upper part, so that the line passes in front of the wheel
    // arch.
    if (cabin.Doors > 2) DrawDoorEnd(car, rearArch - 0.03f, rearArch + 0.22f);

    const float width = body.Design.HalfWidth;
    const float lip = body.NoseEnd - 0.22f;
    DrawLine(car, views::Top(),
             {{0.66f * width, cabin.Front - 0.1f},
              {0.6f * width, body.Axle + 0.3f},
              {0.42f * width, lip},
              {0, lip + 0.02f}});
}

/// A ledge under the tail lamps. Sculpting one would blotch the reflections, so it is a strip with tilted normals.
void DrawBumperLedge(HalfCar& car) {
    constexpr float Foot = -0.175f;
    constexpr float Height = 0.055f;
    const FramePlacement tail = car.Body.Place(Frame::Tail);
    const float y = tail.Origin.y + Foot;
    const float corner = tail.Scale.x;
    const Outline strip = {{-1, y}, {corner - 0.2f, y}, {corner - 0.05f, y + Height}, {-1, y + Height}};
    Stamp{strip, finishes::Paint, -0.002f, tags::Body, tags::Housing}.Apply(car.Vehicle.Mesh, tail.View);
    // At the foot the normals tilt up and the shade is bright; at the top they tilt down and it is
    // dark. This relies on no other triangle still being tagged Housing, which Decal::Apply and
    // CutArch see to.
    for (Triangle& triangle : car.Vehicle.Mesh.Triangles) {
        if (triangle.Tags != tags::Housing) continue;
        triangle.Tags = 0;
        for (Vertex& vertex : triangle.Corners) {
            const float up = (vertex.Rest.y - y) / Height;
            vertex.Normal = normalize(normalize(vertex.Normal) + Axis::Up * mix(1.5f, -0.5f, up));
            vertex.Shade = mix(1.15f, 0.45f, up);
        }
    }
}

// Covers the stretch from 5 to 10 percent of the way down the rear screen, 34 cm wide once
// mirrored. An open car has no Screen triangles there to take it.
void AddHighBrakeLight(HalfCar& car) {
    const float z = car.Cabin.RearScreenTop();
    const float depth = 0.05f * (z - car.Cabin.RearScreenFoot());
    Stamp{Rectangle({-1, z - 2 * depth}, {0.17f, z - depth}), finishes::TailLamp, -0.004f, tags::Screen}.Apply(
        car.Vehicle.Mesh, views::Top());
}

}  // namespace

// Stamps need the surfaces they land on, so body and cabin come first. Mirroring comes last, as
// the steps before it work on the right half; it is given the mesh alone, so the lists of wheels
// and lamps still hold one side.
Vehicle BuildCar(const CarDesign& design, Detail detail) {
    const BodyShape body(design);
    const CabinShape cabin(design, body);
    // Holds references to body and cabin, so they have to be declared before it.
    HalfCar car{design, body, cabin, detail, {}};
    car.Add(body.Build(detail));
    car.Add(cabin.Build(detail));
    for (const Decal& decal : design.Decals) decal.Apply(car.Vehicle, body.Place(decal.GetFrame()), detail);
    AddWheelWells(car);
    if (detail == Detail::Showroom) DrawShutLines(car);
    if (detail > Detail::Traffic) {
        DrawBumperLedge(car);
        AddHighBrakeLight(car);
    }
    AddAerodynamics(car);
    AddFittings(car);
    ShadeAndMirror(car.Vehicle.Mesh);
    // A member of a local is not moved by itself on return, so without std::move the whole mesh
    // would be copied.
    return std::move(car.Vehicle);
}

}  // namespace vx::bake
