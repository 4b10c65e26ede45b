/// Draws SVG pictures.
#pragma once

#include <string_view>

#include "base/Bitmap.h"

namespace vx::bake {

/// Draws at `scale` pixels to a unit of the picture's own width and height, or smaller if a side would pass `maxSide`.
/// Throws a FileError that names the file.
Bitmap RenderSvg(std::string_view svg, const Path& file, float scale, int maxSide);

}  // namespace vx::bake
