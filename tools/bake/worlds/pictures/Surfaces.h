/// The repeating textures of a world, each as its colour at a place between (0, 0) and (1, 1).
#pragma once

#include "tools/bake/worlds/design/Layout.h"
#include "tools/bake/worlds/design/Look.h"

namespace vx::bake {

/// The whole width of the road. Alpha is its shine.
Vec4 RoadSurface(const Look& look, Vec2 at);
/// Multiplies the ground's own colours.
Vec4 GroundSurface(const Look& look, const Layout& layout, Vec2 at);
/// Swell in red, and glints in green.
Vec4 WaterSurface(Vec2 at);
/// The windows' own colour is added to the wall's, of which alpha is the share that shows.
Vec4 WallSurface(const Look& look, Vec2 at);
/// The light that plays over the cars as they drive; mid grey changes nothing.
Vec4 CarLight(const Look& look, Vec2 at);

}  // namespace vx::bake
