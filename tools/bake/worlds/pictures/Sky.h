/// A world's sky, and the pictures that are made of it.
#pragma once

#include "tools/bake/mesh/Picture.h"
#include "tools/bake/worlds/design/Look.h"

namespace vx::bake {

/// The bare gradient with the sun's halo, into which distant things fade.
Vec3 HazeColor(const SkyLook& sky, Vec3 direction);

/// With clouds, stars, the sun's disc and the skyline, laid out as sky.glsl reads it.
Picture PaintPanorama(const Look& look, int width);
/// Where a direction lies in the panorama.
Vec2 PanoramaPlace(Vec3 direction);
/// The haze seen from above, with the zenith in the middle and the horizon round the rim.
Picture PaintHazeMap(const SkyLook& sky);
/// What the cars mirror: the square root of an eighth of the light, with its blurred brightness in alpha.
Picture PaintCarCube(const Look& look);

}  // namespace vx::bake
