/*
 * Adds wings, a splitter, a diffuser, a fin and scoops to half a car, on the side where x is zero
 * or more. AddAerodynamics reads the design's wing style and fittings and passes control to a
 * helper for each. The helpers ask `car.Body` and `car.Cabin` for heights and widths, so the parts
 * follow the curves of the design, and then add their faces to the car. An Aerofoil is the common
 * measure from which a blade, its end plate and its strut are placed. Parts that stand on a
 * surface are sunk a little into it, which leaves no gap.
 */
#include "tools/bake/cars/model/Aerodynamics.h"

#include "tools/bake/cars/model/Finishes.h"
#include "tools/bake/mesh/Shapes.h"

namespace vx::bake {
namespace {

/// A wing in the body's colour vanishes from behind.
const Finish WingFinish{{0.012f, 0.012f, 0.015f}, 0.45f, 0.2f};

struct Aerofoil {
    /// The middle of its root, on the centre line.
    Vec3 Root;
    // From the centre line to the tip, so half of the whole wing's width.
    float Span;
    float HalfChord;
    /// How far the tip hangs below the root.
    float Droop = 0.012f;
    bake::Finish Finish = WingFinish;

    // Has to match the point that AddAerofoil reaches at `out` = 1, or end plates and uprights
    // come away from the blade.
    Vec3 Tip() const { return Root + Vec3(Span, -Droop, 0.07f); }
};

// The section is a flat ellipse tilted nose down: with a HalfChord of 0.19 the leading edge lies
// 0.019 below the root and the trailing edge 0.019 above it. Droop and forward sweep grow with the
// square of `out`, so the blade leaves the centre line level and the two halves meet without a
// kink.
void AddAerofoil(HalfCar& car, const Aerofoil& foil) {
    const auto point = [&](float out, float round) {
        const Vec3 section(0, 0.017f * std::sin(round) - 0.1f * foil.HalfChord * std::cos(round),
                           foil.HalfChord * std::cos(round));
        return foil.Root + Vec3(out * foil.Span, -foil.Droop * Square(out), 0.07f * Square(out)) + section;
    };
    car.Add(Surface{
        Spaced(0, 1, ByDetail(car.Detail, 1, 3, 8)), Spaced(0, FullTurn, ByDetail(car.Detail, 4, 6, 14)),
        [&](float out, float round) { return point(out, -round); },
        [&](float, float) {
            return foil.Finish;
        }}.Build());
}

// `below` and `above` are measured from the tip. The plate starts 0.005 inside the tip, so that it
// overlaps the blade.
void AddEndPlate(HalfCar& car, const Aerofoil& foil, float below, float above, const Finish& finish) {
    const Vec3 tip = foil.Tip();
    car.Add(Box(tip - Vec3(0.005f, below, foil.HalfChord - 0.02f), tip + Vec3(0.01f, above, foil.HalfChord + 0.02f),
                finish, {0, 0, -0.05f}));
}

void AddStrut(HalfCar& car, const Aerofoil& foil, float x) {
    // The deck's height is taken only here, at the strut's rear edge. Sinking the foot by 0.06
    // leaves room for the deck to slope along the strut.
    const float z = foil.Root.z + 0.1f;
    car.Add(Box({x, car.Body.Top(z) - 0.06f, z}, {x + 0.02f, foil.Root.y, z + 0.14f}, finishes::GlossBlack,
                {0, 0, -0.15f}));
}

void AddWing(HalfCar& car) {
    const float z = car.Body.TailEnd + 0.26f;
    const float width = car.Body.Design.HalfWidth;
    const auto overDeck = [&](float height) { return Vec3(0, car.Body.Top(z) + height, z); };
    const auto onStruts = [&](const Aerofoil& foil, float plate) {
        AddAerofoil(car, foil);
        AddEndPlate(car, foil, plate, plate * 0.8f, finishes::Paint);
        AddStrut(car, foil, 0.42f * width);
    };
    switch (car.Design.Wing) {
        case WingStyle::None: break;
        case WingStyle::Low: onStruts({overDeck(0.11f), width - 0.2f, 0.13f}, 0.035f); break;
        case WingStyle::Tall: onStruts({overDeck(0.23f), width - 0.1f, 0.18f}, 0.055f); break;
        // Both blades share one end plate. It reaches from 0.158 to 0.392 above the deck (0.3 -
        // 0.012 - 0.13 and 0.3 - 0.012 + 0.104), and the upper blade's tip is at 0.358, between
        // the two.
        case WingStyle::Racing:
            onStruts({overDeck(0.3f), width - 0.04f, 0.19f}, 0.13f);
            AddAerofoil(car, {overDeck(0.37f) - Vec3(0, 0, 0.19f), width - 0.04f, 0.07f});
            break;
        case WingStyle::Hoop: {
            // The span ends 0.17 inside the body's side, which is where BodyShape puts the crest
            // of the wing. The upright below can therefore stand on that crest, and needs no strut
            // on the deck.
            const Aerofoil foil{overDeck(0.21f), car.Body.HalfWidth(z) - 0.17f, 0.16f, 0.02f};
            const Vec3 tip = foil.Tip();
            AddAerofoil(car, foil);
            car.Add(Box({tip.x - 0.02f, car.Body.WingTop(z) - 0.08f, tip.z + 0.02f},
                        {tip.x + 0.025f, tip.y + 0.03f, tip.z + 0.36f}, finishes::Paint, {0, 0, -0.19f}));
            break;
        }
        case WingStyle::Roof: {
            const float edge = car.Cabin.Design.RoofRear;
            // The root is 0.1 behind the roof's edge and the half chord is 0.19, so the blade
            // overlaps the roof by 0.09. Its tilt puts the leading edge 0.019 below the roof's
            // height there, which hides the joint.
            const Aerofoil foil{
                {0, car.Cabin.Top(edge), edge - 0.1f}, car.Cabin.RoofEdge(edge).x + 0.04f, 0.19f, 0.035f};
            AddAerofoil(car, foil);
            AddEndPlate(car, foil, 0.06f, 0.01f, finishes::GlossBlack);
            break;
        }
    }
}

/// A blade under the nose, and skirts between the wheels.
void AddSplitter(HalfCar& car) {
    const BodyShape& body = car.Body;
    const float floor = body.Design.Floor;
    const float width = body.Place(Frame::Fascia).Scale.x + 0.02f;
    const float arch = body.Axle + body.ArchRadius;
    std::vector<Vec3> edge;
    // Even steps of angle crowd the points towards the corner, where the eighth power bends the
    // edge back: 0.0003 at half the width, but 0.08 at the full width. Sweep then gives the edge
    // the same plan as the nose above it.
    for (float angle : Spaced(0, Pi / 2, ByDetail(car.Detail, 2, 4, 12))) {
        const float out = std::sin(angle);
        edge.push_back(body.Sweep({out * width, floor, body.NoseEnd + 0.04f - 0.08f * std::pow(out, 8.f)}));
    }
    // The last point carries the blade round to the body's side, just ahead of the front wheel
    // arch.
    edge.emplace_back(body.HalfWidth(arch) + 0.015f, floor, arch + 0.02f);
    const Vec3 thickness(0, -0.028f, 0);
    const auto inner = [](Vec3 point) { return Vec3(point.x * 0.8f, point.y + 0.012f, point.z - 0.2f); };
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        const Vec3 a = edge[i];
        const Vec3 b = edge[i + 1];
        car.Vehicle.Mesh.AddFace({a, b, inner(b), inner(a)}, Axis::Up, finishes::Carbon);
        car.Vehicle.Mesh.AddFace({a, b, b + thickness, a + thickness}, {a.x, 0, 1}, finishes::Carbon);
    }
    // Stops 0.02 short of both arches. The axles lie at equal distances from z = 0, so one value
    // serves both ends.
    const float reach = body.Axle - body.ArchRadius - 0.02f;
    car.Add(Box({body.Design.HalfWidth - 0.25f, floor - 0.025f, -reach},
                {body.Design.HalfWidth - body.Design.Waist * 0.45f, floor + 0.005f, reach}, finishes::Carbon));
}

void AddDiffuser(HalfCar& car) {
    const float floor = car.Body.Design.Floor;
    const float tail = car.Body.TailEnd;
    const float start = -car.Body.Axle - 0.3f;
    const float top = floor + 0.24f;
    // Corners run rear inner, rear outer, front outer, front inner, first for the bottom and then
    // for the top. AddScoop and AddFin list theirs in the same order. The underside climbs from
    // the floor to 0.085 above it at the tail.
    car.Add(Hexahedron({{{0, floor + 0.085f, tail + 0.09f},
                         {0.36f, floor + 0.09f, tail + 0.11f},
                         {0.5f, floor, start},
                         {0, floor, start},
                         {0, top, tail + 0.13f},
                         {0.42f, top, tail + 0.17f},
                         {0.5f, top, start},
                         {0, top, start}}},
                       finishes::Carbon));
    // The vanes reach down to 0.06 above the floor, about 0.025 lower than the ramp's rear edge,
    // so their ends show beneath it.
    for (float x : {0.085f, 0.255f})
        car.Add(Box({x - 0.009f, floor + 0.06f, tail + 0.055f + x * 0.08f}, {x + 0.009f, floor + 0.2f, tail + 0.4f},
                    finishes::Grey));
}

/// An air intake that opens forwards at `mouth` and fades into the surface `length` behind it.
void AddScoop(HalfCar& car, Vec3 mouth, float length, float tailHeight, const Finish& finish) {
    const float rise = 0.085f;
    const float back = mouth.z - length;
    const float foot = mouth.y - 0.04f;
    // `mouth.x` is the half width of the opening, not a position: the scoop always starts on the
    // centre line.
    const float w = mouth.x;
    car.Add(Hexahedron({{{0, foot, back},
                         {w, foot, back},
                         {w, foot, mouth.z},
                         {0, foot, mouth.z},
                         {0, tailHeight + 0.01f, back},
                         {w * 0.6f, tailHeight, back},
                         {w * 0.8f, mouth.y + rise - 0.01f, mouth.z},
                         {0, mouth.y + rise, mouth.z}}},
                       finish));
    // Held 0.003 ahead of the front face, since two faces in one plane would flicker.
    const float z = mouth.z + 0.003f;
    car.Vehicle.Mesh.AddFace({{0, mouth.y, z},
                              {w * 0.82f, mouth.y, z},
                              {w * 0.72f, mouth.y + rise - 0.025f, z},
                              {0, mouth.y + rise - 0.016f, z}},
                             Axis::Forward, finishes::Void);
}

void AddFin(HalfCar& car) {
    const float front = car.Cabin.Design.RoofRear;
    const float back = car.Body.TailEnd + 0.22f;
    const float top = car.Cabin.Top(front);
    const float deck = car.Body.Top(back) - 0.05f;
    // Only the half beside the centre line, so the whole fin is 0.032 thick.
    const float thick = 0.016f;
    car.Add(Hexahedron({{{0, deck, back},
                         {thick, deck, back},
                         {thick, deck, front},
                         {0, deck, front},
                         {0, top + 0.02f, back - 0.06f},
                         {thick / 2, top + 0.02f, back - 0.06f},
                         {thick, top, front},
                         {0, top, front}}},
                       finishes::Paint));
}

}  // namespace

void AddAerodynamics(HalfCar& car) {
    AddWing(car);
    if (car.Design.Has(Fitting::Splitter)) AddSplitter(car);
    if (car.Design.Has(Fitting::Diffuser)) AddDiffuser(car);
    if (car.Design.Has(Fitting::Fin)) AddFin(car);
    if (car.Design.Has(Fitting::BonnetScoop)) {
        const float z = car.Body.Axle + 0.16f;
        // Ends the scoop at least 0.05 ahead of the cabin. With the axle at 1.3 and the cabin's
        // front at 0.8, the mouth is at 1.46 and the length 0.61, so it fades out at 0.85.
        const float length = std::min(0.75f, z - car.Cabin.Design.Front - 0.05f);
        AddScoop(car, {0.28f, car.Body.Top(z) - 0.005f, z}, length, car.Body.Top(z - length), finishes::GlossBlack);
    }
    if (car.Design.Has(Fitting::RoofScoop)) {
        const float z = car.Cabin.Design.RoofFront - 0.15f;
        const float length = 0.6f;
        AddScoop(car, {0.16f, car.Cabin.Top(z) - 0.005f, z}, length, car.Cabin.Top(z - length), finishes::Carbon);
    }
}

}  // namespace vx::bake
