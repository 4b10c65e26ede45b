/// Where the things of a race are seen on the canvas.
#pragma once

#include "base/Math.h"

namespace vx {

/// For a place on the straight road, which is drawn bent. z is its distance ahead of the camera, negative behind it.
/// Zero outside a race.
Vec3 ProjectToCanvas(Vec3 roadPosition);

}  // namespace vx
