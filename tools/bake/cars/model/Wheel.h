/// Wheels. One is built round the x axis with its outer face at x = 0, and scaled to the car that wears it.
#pragma once

#include "base/Files.h"
#include "tools/bake/cars/model/Vehicle.h"

namespace vx::bake {

struct WheelDesign {
    static constexpr float Radius = 0.35f;

    /// One blade of a spoke, from near the hub to the rim or to a fork.
    struct Blade {
        /// Each is (share of the rim's radius, degrees round from the spoke).
        Vec2 From, To;
        /// Metres across, at each end.
        Vec2 Width;
    };

    /// The rim's share of the radius.
    float Rim;
    /// How far behind the lip the spokes meet it.
    float Dish;
    /// The share of the rim that the solid centre covers.
    float Hub;
    int Spokes;
    std::vector<Blade> Blades;
    Vec3 SpokeColor, LipColor, CaliperColor;
    std::optional<Vec3> TyreStripe;

    static WheelDesign Load(const Path& file);

    /// Tyre, rim and spokes, and for the showroom the brake behind them.
    Mesh Build(Detail detail) const;
    /// What the spokes become at speed: a disc that lies just behind them.
    Mesh BuildBlur() const;
};

/// Puts a plain wheel of few triangles at every mount on the right side, and its mirror image on the left.
void AddTrafficWheels(Vehicle& vehicle, Detail detail);
/// Moves a wheel of `WheelDesign::Radius` onto a mount; `side` is 1 for the right and -1 for the left.
Mat4 OnMount(const WheelMount& mount, float side, float steering = 0);

}  // namespace vx::bake
