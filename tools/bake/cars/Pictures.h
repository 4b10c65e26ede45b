/// The baked pictures of cars and of what can be fitted to them.
#pragma once

#include "tools/bake/cars/model/CarDesign.h"
#include "tools/bake/cars/model/Wheel.h"
#include "tools/bake/mesh/Picture.h"

namespace vx::bake::pictures {

/// Framed as the game's own picture rig frames a car.
Picture Card(const CarDesign& car, const WheelDesign& wheel, Vec3 paint, const Picture* vinyl);
Picture WheelIcon(const WheelDesign& wheel);
/// The vinyl as a car wears it.
Picture VinylIcon(const CarDesign& car, const WheelDesign& wheel, const Picture& vinyl);
Picture FlameIcon(Vec3 color);
/// A glossy white drop, for the interface to tint.
Picture PaintIcon();

}  // namespace vx::bake::pictures
