/*
 * Builds wheels by turning profiles round the x axis and laying flat blades over them. `Load`
 * reads a design, `Build` makes its mesh at a given detail, and `BuildBlur` makes the disc shown
 * in place of turning spokes. `AddTrafficWheels` needs no design and makes one simple wheel that
 * it copies to every mount. Profiles are lists of (radius, x), and a smaller x lies deeper in the
 * wheel. `OnMount` turns and scales a finished wheel for its place on a vehicle.
 */
#include "tools/bake/cars/model/Wheel.h"

#include "tools/bake/cars/model/Finishes.h"
#include "tools/bake/mesh/Shapes.h"

namespace vx::bake {
namespace {

constexpr float TyreWidth = 0.3f;
constexpr float LipWidth = 0.016f;
/// How far behind their outer ends the spokes meet the hub.
constexpr float Concavity = 0.028f;
constexpr int RaceSides = 14;

Finish Alloy(Vec3 color) {
    return {color, 0.8f, 0.5f, 0.14f};
}

// Angles start at +z and rise towards +y, so 90 degrees is the top of the wheel.
Vec3 OnFace(float radius, float degrees, float x) {
    return {x, radius * std::sin(degrees * Deg2Rad), radius * std::cos(degrees * Deg2Rad)};
}

// Overwrites the shade of every vertex, so it suits a single part before it is appended, not a
// mesh that already mixes several.
Mesh Shaded(Mesh mesh, float shade) {
    mesh.ForEachVertex([&](Vertex& vertex, const Finish&) { vertex.Shade = shade; });
    return mesh;
}

// Adds one blade, given in shares of the rim and degrees. The depth follows the share: at the rim
// the blade lies at -Dish, and at share 0.5 it lies 0.014 m deeper. The two ends must differ,
// since the blade's direction comes from the line between them.
void AddBlade(Mesh& mesh, const WheelDesign& wheel, const WheelDesign::Blade& blade, float spokeAngle, Detail detail) {
    const float rim = wheel.Rim * WheelDesign::Radius;
    const auto place = [&](Vec2 at) {
        return OnFace(at.x * (rim - LipWidth / 2), spokeAngle + at.y, -wheel.Dish - Concavity * (1 - at.x));
    };
    const Vec3 from = place(blade.From);
    const Vec3 to = place(blade.To);
    // Half a unit long, so that a width counts in full: 0.04 puts the edges 0.02 m to either side.
    const Vec3 across = normalize(cross(Axis::Right, to - from)) / 2.f;
    const Finish alloy = Alloy(wheel.SpokeColor);
    if (detail != Detail::Showroom) {
        mesh.AddFace({from - across * blade.Width.x, from + across * blade.Width.x, to + across * blade.Width.y,
                      to - across * blade.Width.y},
                     Axis::Right, alloy);
        return;
    }
    // A ridge down the middle gives each half its own highlight.
    const Vec3 ridge(0.004f, 0, 0);
    // Side walls 0.035 m deep, in a much darker colour, make the blade look solid; its back stays
    // open.
    const Vec3 depth(-0.035f, 0, 0);
    for (Vec3 side : {across, -across}) {
        const Vec3 inner = from + side * blade.Width.x;
        const Vec3 outer = to + side * blade.Width.y;
        mesh.AddFace({from + ridge, inner, outer, to + ridge}, Axis::Right, alloy);
        mesh.AddFace({inner, outer, outer + depth, inner + depth}, side, {wheel.SpokeColor * 0.15f, 0.3f, 0.5f});
    }
}

void AddCaliper(Mesh& mesh, const WheelDesign& wheel) {
    // The caliper must lie between the brake disc at -0.11 and the front of the spokes. With the
    // largest Dish, 0.05, these reach back to -0.05 - 0.028 = -0.078 and still clear it.
    constexpr float Face = -0.085f;
    const float inner = wheel.Rim * WheelDesign::Radius * 0.55f;
    const float outer = wheel.Rim * WheelDesign::Radius * 0.85f;
    const std::vector<float> angles = Spaced(138, 202, 4);
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        mesh.AddFace({OnFace(inner, angles[i], Face), OnFace(inner, angles[i + 1], Face),
                      OnFace(outer, angles[i + 1], Face), OnFace(outer, angles[i], Face)},
                     Axis::Right, {wheel.CaliperColor, 0.5f, 0, 0.15f});
}

}  // namespace

WheelDesign WheelDesign::Load(const Path& file) {
    const Parameters parameters = Parameters::Load(file);
    WheelDesign wheel{.Rim = parameters["Rim"].Number(0.5f, 0.88f),
                      .Dish = parameters["Dish"].Number(0, 0.05f),
                      .Hub = parameters["Hub"].Number(0.15f, 0.95f),
                      .Spokes = parameters["Spokes"].Integer(3, 24),
                      .SpokeColor = ToLinear(parameters["SpokeColor"].Color()),
                      .LipColor = ToLinear(parameters["LipColor"].Color()),
                      .CaliperColor = ToLinear(parameters["CaliperColor"].Color())};
    for (const Parameters& blade : parameters["Blades"].Elements())
        wheel.Blades.push_back({blade["From"].Pair(), blade["To"].Pair(), blade["Width"].Pair()});
    if (parameters.Has("TyreStripe")) wheel.TyreStripe = ToLinear(parameters["TyreStripe"].Color());
    // Must follow every read, the optional stripe included, or a field that is allowed would count
    // as unread.
    parameters.RejectUnread();
    return wheel;
}

Mesh WheelDesign::Build(Detail detail) const {
    const float rim = Rim * Radius;
    const float barrel = rim - LipWidth;
    const int sides = detail == Detail::Showroom ? 44 : RaceSides;
    // Puts the edge of the hub 5 mm in front of the spokes at the same radius, so that it covers
    // their inner ends. Dish 0.02 and Hub 0.3 give -0.02 - 0.0196 + 0.005 = -0.0346.
    const float hubFace = -Dish - Concavity * (1 - Hub) + 0.005f;
    Mesh mesh;
    const auto turn = [&](const Outline& profile, const Finish& finish, float shade, Edges edges = Edges::Sharp) {
        mesh.Append(Shaded(Lathe(profile, About::X, sides, finish, edges), shade));
    };
    if (detail == Detail::Showroom) {
        turn({{0, -TyreWidth}, {Radius, -TyreWidth}}, finishes::Void, 1);
        turn({{Radius, -TyreWidth},
              {Radius, -0.045f},
              {Radius - 0.012f, -0.01f},
              {mix(Radius, rim, 0.55f), 0.007f},
              {rim, -0.004f}},
             finishes::Rubber, 0.7f, Edges::Smooth);
        // The lip ends at the very point where the barrel's profile below begins, so no gap opens
        // between them. Both points must change together.
        turn({{rim + 0.004f, -0.006f}, {rim, 0.006f}, {barrel, 0.002f}, {barrel - 0.006f, -Dish - 0.004f}},
             Alloy(LipColor), 1);
        turn({{barrel - 0.006f, -Dish - 0.004f}, {barrel - 0.02f, -0.17f}, {0, -0.17f}}, finishes::Grey, 0.35f);
        // The brake disc, a flat ring between 0.42 and 0.78 of the rim, stands in front of the
        // barrel's floor at -0.17.
        turn({{rim * 0.78f, -0.11f}, {rim * 0.42f, -0.11f}}, {Vec3(0.22f), 0.3f, 0.7f}, 0.6f);
        turn({{Hub * rim, hubFace - 0.02f}, {Hub * rim - 0.006f, hubFace}, {0.03f, hubFace + 0.012f * Hub}},
             Alloy(SpokeColor), 1, Edges::Smooth);
        turn({{0.03f, hubFace + 0.012f * Hub}, {0, hubFace + 0.016f}}, finishes::GlossBlack, 1);
        AddCaliper(mesh, *this);
    } else {
        turn({{0, -TyreWidth}, {Radius, -TyreWidth}, {Radius, -0.03f}, {rim, 0}}, finishes::Rubber, 0.55f,
             Edges::Smooth);
        turn({{rim, 0}, {barrel - 0.006f, -Dish}}, Alloy(LipColor), 1);
        turn({{Hub * rim, hubFace}, {0, hubFace + 0.01f}}, Alloy(SpokeColor), 1);
    }
    // The stripe lies at 0.009, just in front of the showroom tyre's bulge at 0.007, so the rubber
    // doesn't swallow it.
    if (TyreStripe)
        turn({{mix(rim, Radius, 0.5f), 0.009f}, {mix(rim, Radius, 0.22f), 0.009f}}, {*TyreStripe, 0.1f, 0, 0.3f}, 1);
    // The first spoke points up and the others follow at equal steps: five spokes stand at 90,
    // 162, 234, 306 and 378 degrees.
    for (int spoke = 0; spoke < Spokes; ++spoke)
        for (const Blade& blade : Blades)
            AddBlade(mesh, *this, blade, 90 + 360.f * static_cast<float>(spoke) / static_cast<float>(Spokes), detail);
    return mesh;
}

Mesh WheelDesign::BuildBlur() const {
    // The disc stays behind the spokes throughout, by 0.004 m at its edge and 0.02 m at the
    // middle.
    return Lathe({{Rim * Radius - LipWidth, -Dish - 0.004f}, {0, -Dish - Concavity - 0.02f}}, About::X, RaceSides,
                 Alloy(SpokeColor * 0.16f));
}

void AddTrafficWheels(Vehicle& vehicle, Detail detail) {
    const int sides = ByDetail(detail, 6, 10, 10, 10);
    const float radius = WheelDesign::Radius;
    Mesh wheel;
    if (detail == Detail::Distant) {
        // Far off the body hides the inner side, and the wheel's face is a flat disc with the hub laid on it.
        wheel = Lathe({{radius, -0.26f}, {radius, 0.004f}, {0, 0.004f}}, About::X, sides, {Vec3(0.012f)});
        wheel.Append(Lathe({{radius * 0.64f, 0.01f}, {0, 0.02f}}, About::X, sides, Alloy(Vec3(0.36f))));
    } else {
        wheel = Lathe({{0, -0.26f}, {radius, -0.26f}, {radius, 0}, {radius * 0.64f, 0.004f}}, About::X, sides,
                      {Vec3(0.012f)});
        wheel.Append(Lathe({{radius * 0.64f, 0.004f}, {0, 0.02f}}, About::X, sides, Alloy(Vec3(0.36f))));
    }
    // Both sides are added here, so the body must already be mirrored; `ShadeAndMirror` run
    // afterwards would double the wheels and darken them.
    for (const WheelMount& mount : vehicle.Wheels)
        for (float side : {1.f, -1.f}) vehicle.Mesh.Append(wheel, OnMount(mount, side));
}

// The left wheel is turned half round, not mirrored, so its triangles keep their winding and its
// face still points outwards. A mount of radius 0.33 scales the wheel by 0.33 / 0.35 = 0.943.
Mat4 OnMount(const WheelMount& mount, float side, float steering) {
    return Placed(mount.Position * Vec3(side, 1, 1), {0, steering + (side < 0 ? 180 : 0), 0},
                  Vec3(mount.Radius / WheelDesign::Radius));
}

}  // namespace vx::bake
