/*
 * Composes the pictures for cards and icons. Cars, wheels and the paint drop are built as meshes
 * and photographed by a Portrait, which differs between them in camera, size and paint. The flame
 * has no mesh: its color is computed for each point of the picture. Card and VinylIcon share
 * OnWheels, so a car stands on its wheels in the same way in both.
 */
#include "tools/bake/cars/Pictures.h"

#include "tools/bake/cars/Studio.h"
#include "tools/bake/cars/model/CarBuilder.h"
#include "tools/bake/cars/model/Finishes.h"
#include "tools/bake/mesh/Shapes.h"

namespace vx::bake::pictures {
namespace {

constexpr int CardSize = 384;
constexpr int IconSize = 256;

// A built car only has mounts for its wheels, so the wheel is appended at both sides of each
// mount. Mounts with a positive z are at the front and are turned by 14 degrees; the rear ones
// stay straight.
Mesh OnWheels(const CarDesign& design, const WheelDesign& wheelDesign) {
    constexpr float Steering = -14;
    Vehicle car = BuildCar(design, Detail::Showroom);
    const Mesh wheel = wheelDesign.Build(Detail::Showroom);
    for (const WheelMount& mount : car.Wheels)
        for (float side : {1.f, -1.f})
            car.Mesh.Append(wheel, OnMount(mount, side, mount.Position.z > 0 ? Steering : 0));
    return car.Mesh;
}

/// How far inside a tongue of flame a point is, from 1 on its spine to 0 at its edge. It points along +x.
float InsideFlame(Vec2 point, float length, float width) {
    // The early return also keeps the square root and the division below valid. The factor 2.6 is
    // one over the peak of sqrt(t) * (1 - t), which is 0.385 at a third of the length, so `width`
    // is the greatest half width: 0.17 gives 0.17 there.
    const float along = point.x / length;
    if (along <= 0 || along >= 1) return 0;
    const float spine = 0.035f * along * std::sin(along * 9);
    return Clamp01(1 - std::abs(point.y - spine) / (width * 2.6f * std::sqrt(along) * (1 - along)));
}

}  // namespace

Picture Card(const CarDesign& car, const WheelDesign& wheel, Vec3 paint, const Picture* vinyl) {
    const Mesh mesh = OnWheels(car, wheel);
    // Measured with the wheels on, so the shadow follows the whole car and is drawn in a little
    // from its outline.
    const Vec3 extents = mesh.Measure().Extents();
    return Portrait{.Width = CardSize,
                    .Height = CardSize,
                    .Eye = {6.2f, 2.5f, 7.4f},
                    .Target = {0, 0.65f, 0.2f},
                    .FieldOfView = 28,
                    .Paint = paint,
                    .Vinyl = vinyl,
                    .Shadow = {extents.x - 0.15f, extents.z - 0.2f}}
        .Take(mesh);
}

Picture WheelIcon(const WheelDesign& wheel) {
    return Portrait{IconSize, IconSize, {2.4f, 0.25f, 0.8f}, {-0.14f, 0, 0}, 18.3f}.Take(wheel.Build(Detail::Showroom));
}

Picture VinylIcon(const CarDesign& car, const WheelDesign& wheel, const Picture& vinyl) {
    const Vec3 primer(0.2f, 0.42f, 0.56f);
    return Portrait{IconSize, IconSize, {6.6f, 5.6f, 5.6f}, {0, 0.5f, 0.15f}, 26, primer, &vinyl}.Take(
        OnWheels(car, wheel));
}

Picture FlameIcon(Vec3 color) {
    // Turned by 45 degrees about the root of the flame: the picture's point (0.66, 0.34) becomes
    // (0.707, 0), which is on the spine.
    const auto colorAt = [&](Vec2 at) {
        // It burns from the bottom left corner towards the top right.
        const Vec2 point = glm::mat2(0.7071f, 0.7071f, -0.7071f, 0.7071f) * (at - Vec2(0.16f, 0.84f));
        // The two side tongues start 0.1 further on and lean away from the spine as x grows.
        // Taking the greatest keeps overlaps from adding up.
        const float flame = std::max({InsideFlame(point, 1.08f, 0.17f),
                                      InsideFlame(point + Vec2(-0.1f, 0.1f + point.x * 0.12f), 0.68f, 0.07f),
                                      InsideFlame(point - Vec2(0.1f, 0.1f + point.x * 0.12f), 0.6f, 0.07f)});
        // The core whitens the color, while the glow only adds to the opacity, up to 0.45 outside
        // the tongues.
        const float core = Ramp(0, 0.6f, InsideFlame(point - Vec2(0.02f, 0), 0.66f, 0.1f));
        const float glow = 0.45f * Square(Clamp01(1 - length((point - Vec2(0.42f, 0)) / Vec2(0.6f, 0.44f))));
        return Vec4(mix(color, Vec3(1), std::max(core, 0.35f * flame)), std::max(Ramp(0, 0.3f, flame), glow));
    };
    return Picture::Paint(IconSize, IconSize, colorAt);
}

Picture PaintIcon() {
    // `up` runs from 0 at the bottom to Pi at the tip. The cosine of half of it falls to 0 at the
    // tip and draws the drop to a point, while the bottom stays round. Halfway up the radius is
    // about 0.65.
    const auto drop = [](float up, float round) {
        const float radius = std::sin(up) * std::pow(std::abs(std::cos(up / 2)), 1.1f) * 0.95f;
        return Vec3(radius * std::cos(round), -std::cos(up), -radius * std::sin(round));
    };
    const Finish white{Vec3(0.9f), 1, 0.3f, 0.25f};
    // The rows stop just short of both poles, where the radius is zero and a whole row would fall
    // into one point.
    const Mesh mesh = Surface{
        Spaced(0.01f, Pi - 0.01f, 40), Spaced(0, FullTurn, 48), drop, [&](float, float) {
            return white;
        }}.Build();
    return Portrait{IconSize, IconSize, {5, 1, 6}, Vec3(0), 16}.Take(mesh);
}

}  // namespace vx::bake::pictures
