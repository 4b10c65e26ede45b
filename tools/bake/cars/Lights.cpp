/*
 * Builds the light and shadow around a vehicle from the bounds of its body and the places of its
 * lamps. Shadow and Beam are sheets just above the road that fade through the `Shade` of their
 * vertices, while the other glows are quads made by Halo, one to a lamp. Lamps are given for the
 * right side, where x is positive, and the left ones are found by negating x. The vehicle is only
 * read, so the functions can be called in any order once it is built.
 */
#include "tools/bake/cars/Lights.h"

#include "tools/bake/mesh/Shapes.h"

namespace vx::bake::lights {
namespace {

// Lifts the sheets clear of the road, so that they do not fight with it for depth. The beam lies
// at twice this height, above the shadow.
constexpr float AboveRoad = 0.02f;
const Vec3 HeadlampColor(0.7f, 0.82f, 1);
const Vec3 Red(1, 0.05f, 0.04f);
const Vec3 Blue(0.08f, 0.25f, 1);
const Vec3 Amber(1, 0.55f, 0.05f);

// One glowing quad. Its color, rate and phase travel in the first three values of the mesh's
// finish, so a mesh of halos must be written with its finishes.
struct Halo {
    Vec3 Color;
    Vec2 Radii;
    Vec3 Shines = Axis::Up;
    float FlashesPerSecond = 0;
    // A share of one flash: 0.5 puts a lamp half a period behind one at 0, which makes a pair take
    // turns.
    float Phase = 0;

    // The quad stands in the x-y plane whichever way the lamp shines; `Shines` goes into the
    // normal only as data. The uv is the offset from the lamp, so radii of 0.75 and 0.55 give a u
    // from -0.75 to 0.75.
    void AddAt(Mesh& mesh, Vec3 lamp) const {
        std::vector<Vertex> corners;
        for (Vec2 offset : Rectangle(-Radii, Radii))
            corners.push_back({.Position = lamp + Vec3(offset, 0), .Normal = Shines, .Uv = offset});
        mesh.AddFan(corners, {Color, FlashesPerSecond, Phase});
    }

    void AddOnBothSides(Mesh& mesh, const std::vector<Vec3>& lamps) const {
        for (Vec3 lamp : lamps)
            for (float side : {1.f, -1.f}) AddAt(mesh, lamp * Vec3(side, 1, 1));
    }
};

/// A grid on the road, whose `Shade` is its opacity.
Mesh OnRoad(const std::vector<float>& across, const std::vector<float>& along, Vec3 color,
            const std::function<Vertex(float, float)>& vertex) {
    Mesh mesh;
    for (size_t i = 0; i + 1 < across.size(); ++i)
        for (size_t j = 0; j + 1 < along.size(); ++j)
            mesh.AddFan({vertex(across[i], along[j]), vertex(across[i + 1], along[j]),
                         vertex(across[i + 1], along[j + 1]), vertex(across[i], along[j + 1])},
                        {color});
    return mesh;
}

}  // namespace

Mesh Shadow(const Vehicle& vehicle) {
    // Rings round a rectangle that lies inside the body: how far out each is, and how dark.
    constexpr float Inset = 0.42f;
    const Vec2 rings[] = {{0.12f, 0.9f}, {0.38f, 0.62f}, {0.58f, 0.2f}, {0.85f, 0}};
    const Bounds bounds = vehicle.Mesh.Measure();
    // A body 0.95 wide to each side has a core of 0.53, so the last ring, at 0.85, ends 0.43
    // outside the body, where the shade is 0. The lower limit keeps a narrow body from turning the
    // rectangle inside out.
    const Vec2 core = max(Vec2(bounds.Extents().x, bounds.Extents().z) - Inset, 0.02f);
    std::vector<std::vector<Vertex>> loops;
    for (Vec2 ring : rings) {
        std::vector<Vertex>& loop = loops.emplace_back();
        for (Vec2 direction : Ellipse(Vec2(0), Vec2(1), 12)) {
            // A twenty-fourth of a turn on, so that each corner gets three points.
            const Vec3 out = Euler(0, 15, 0) * Vec3(direction.x, 0, direction.y);
            // The signs send a point to the corner of its own quadrant, which stretches a circle
            // into a rounded rectangle. Only z is shifted by the centre, as the body is taken to
            // be even about x = 0.
            const Vec3 corner(Sign(out.x) * core.x, AboveRoad, Sign(out.z) * core.y + bounds.Center().z);
            loop.push_back({.Position = corner + out * ring.x, .Shade = ring.y});
        }
    }
    Mesh mesh;
    // The innermost loop is filled as one fan, and the loops after it are joined by bands. All
    // loops use the same directions, so equal indices lie next to each other.
    mesh.AddFan(loops[0], {Vec3(0)});
    for (size_t ring = 1; ring < loops.size(); ++ring) {
        for (size_t i = 0; i < loops[ring].size(); ++i) {
            const size_t next = (i + 1) % loops[ring].size();
            mesh.AddFan({loops[ring - 1][i], loops[ring - 1][next], loops[ring][next], loops[ring][i]}, {Vec3(0)});
        }
    }
    return mesh;
}

Mesh Beam(const Vehicle& vehicle) {
    constexpr float Reach = 22;
    const float nose = vehicle.Mesh.Measure().Max.z;
    // The beam is 1.2 wide to each side at the nose and 4.5 at its far end. Shade is held at
    // vertices and blended between them, so the grid has lines where the ramps below bend, at 0.4
    // across and 0.12 along. On the middle line it is 0 at the nose, 0.42 * 0.88 * 0.88, about
    // 0.33, at 0.12, and 0 again at the end.
    return OnRoad({-1, -0.4f, 0.4f, 1}, {0, 0.12f, 0.35f, 0.65f, 1}, {0.95f, 0.92f, 0.8f}, [&](float x, float along) {
        return Vertex{.Position = {x * mix(1.2f, 4.5f, along), 2 * AboveRoad, nose + along * Reach},
                      .Shade = 0.42f * Ramp(1, 0.4f, std::abs(x)) * Ramp(0, 0.12f, along) * Square(1 - along)};
    });
}

Mesh Halos(const Vehicle& vehicle) {
    Mesh mesh;
    Halo{HeadlampColor, {0.75f, 0.55f}, Axis::Forward}.AddOnBothSides(mesh, vehicle.Headlamps);
    Halo{Red * 0.55f, {0.48f, 0.3f}, -Axis::Forward}.AddOnBothSides(mesh, vehicle.TailLamps);
    return mesh;
}

Mesh Glints(const Vehicle& vehicle) {
    Mesh mesh;
    Halo{HeadlampColor * 0.4f, {0.36f, 0.24f}, Axis::Forward}.AddOnBothSides(mesh, vehicle.Headlamps);
    Halo{HeadlampColor * 0.3f, {0.55f, 0.018f}, Axis::Forward}.AddOnBothSides(mesh, vehicle.Headlamps);
    Halo{Red * 0.35f, {0.36f, 0.2f}, -Axis::Forward}.AddOnBothSides(mesh, vehicle.TailLamps);
    return mesh;
}

Mesh Brake(const Vehicle& vehicle) {
    Mesh mesh;
    Halo{Red, {0.62f, 0.42f}, -Axis::Forward}.AddOnBothSides(mesh, vehicle.TailLamps);
    return mesh;
}

Mesh Blinkers(const Vehicle& vehicle, float side) {
    constexpr float Rate = 2.5f;
    // Moves outwards before mirroring: a lamp at x = 0.6 blinks at 0.75 on the right and at -0.75
    // on the left.
    const auto besideLamp = [&](Vec3 lamp) { return Vec3(side * (lamp.x + 0.15f), lamp.y, lamp.z); };
    Mesh mesh;
    // `at` throws on an empty list. WriteTraffic asks for blinkers only on vehicles with wheels,
    // whose lamps RequireLamps has checked.
    Halo{Amber, Vec2(0.65f), Axis::Forward, Rate}.AddAt(mesh, besideLamp(vehicle.Headlamps.at(0)));
    Halo{Amber, Vec2(0.65f), -Axis::Forward, Rate}.AddAt(mesh, besideLamp(vehicle.TailLamps.at(0)));
    return mesh;
}

Mesh Beacons(const Vehicle& vehicle) {
    const Vec3 left(-1, 1, 1);
    Mesh mesh;
    if (vehicle.Beacon) {
        Halo{Blue, {1.5f, 1}, Axis::Up, 3}.AddAt(mesh, *vehicle.Beacon);
        Halo{Red, {1.5f, 1}, Axis::Up, 3, 0.5f}.AddAt(mesh, *vehicle.Beacon * left);
    } else if (vehicle.Wheels.empty()) {
        // A vehicle with neither beacon nor wheels is a barrier, and flashes where its tail lamps
        // are. Anything else leaves the mesh empty, which WriteTraffic takes as a sign to write no
        // beacons.
        Halo{Amber, Vec2(0.9f), Axis::Up, 1.5f}.AddAt(mesh, vehicle.TailLamps.at(0));
        Halo{Amber, Vec2(0.9f), Axis::Up, 1.5f, 0.5f}.AddAt(mesh, vehicle.TailLamps.at(0) * left);
    }
    return mesh;
}

Mesh BeaconLamps(const Vehicle& vehicle) {
    // Half sizes, so a lamp is 0.46 wide, 0.11 high and 0.22 long.
    const Vec3 size(0.23f, 0.055f, 0.11f);
    Mesh mesh;
    if (!vehicle.Beacon) return mesh;
    // These are solid and get merged into the body by BuildTraffic, so their colors are made
    // linear, unlike those of the halos.
    mesh.Append(Box(-size, size, {ToLinear(Blue), 0, 0, 2}), Placed(*vehicle.Beacon));
    mesh.Append(Box(-size, size, {ToLinear(Red), 0, 0, 2}), Placed(*vehicle.Beacon * Vec3(-1, 1, 1)));
    return mesh;
}

}  // namespace vx::bake::lights
