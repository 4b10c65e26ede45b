/// The photographer's studio that the showroom's cars reflect, and the portraits taken in it for cards and icons.
#pragma once

#include "tools/bake/cars/model/Vehicle.h"
#include "tools/bake/mesh/Picture.h"

namespace vx::bake {

/// The studio as a cube map for shaders/carStudio.glsl.
Picture StudioCubeMap();

struct Portrait {
    int Width = 256;
    int Height = 256;
    Vec3 Eye;
    Vec3 Target;
    float FieldOfView = 20;
    /// As it shows on screen.
    Vec3 Paint{1};
    const Picture* Vinyl = nullptr;
    /// The half width and half length of a shadow on the ground; none if zero.
    Vec2 Shadow{0};

    /// On a transparent background, lit as the showroom lights it.
    Picture Take(const Mesh& mesh) const;
};

}  // namespace vx::bake
