/// A picture that a generator paints, as floats from 0 to 1 with straight alpha, top row first.
#pragma once

#include <functional>
#include "base/Bitmap.h"
#include "tools/bake/mesh/Curves.h"

namespace vx::bake {

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Vec4> Pixels;

    /// Asks for the colour at the middle of each pixel; (0, 0) is the top left corner and (1, 1) the bottom right.
    static Picture Paint(int width, int height, const std::function<Vec4(Vec2)>& colorAt);
    /// The faces +x, -x, +y, -y, +z, -z of a cube map, from top to bottom.
    static Picture PaintCube(int size, const std::function<Vec4(Vec3 direction)>& colorAt);

    static Picture From(const Bitmap& bitmap);

    /// The pixel under a point given as for `Paint`.
    Vec4 Sample(Vec2 at) const;
    /// The same between the four nearest pixels.
    Vec4 Blend(Vec2 at) const;
    /// Averages squares of `factor` pixels a side.
    Picture Shrunk(int factor) const;
    Bytes ToPng() const;
};

}  // namespace vx::bake
