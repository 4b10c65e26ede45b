/// Draws a solid mesh without any graphics driver, so that baked cards and icons are the same on every machine.
#pragma once

#include "tools/bake/mesh/Mesh.h"
#include "tools/bake/mesh/Picture.h"

namespace vx::bake {

struct Photograph {
    int Width = 256;
    int Height = 256;
    Vec3 Eye{0};
    Vec3 Target{0};
    /// Vertical, in degrees.
    float FieldOfView = 30;
    /// The colour on screen of a point of the mesh.
    std::function<Vec3(const Vertex&, const Finish&)> Shade;
    /// The colour where the ray from the eye in a direction meets no triangle.
    std::function<Vec4(Vec3 direction)> Backdrop = [](Vec3) { return Vec4(0); };
    /// Samples along each side of a pixel.
    int Samples = 3;

    /// Triangles that reach behind the eye are left out.
    Picture Take(const Mesh& mesh) const;
};

}  // namespace vx::bake
