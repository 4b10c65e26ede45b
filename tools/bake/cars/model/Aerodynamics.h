/// Wings, splitters, diffusers, fins and scoops.
#pragma once

#include "tools/bake/cars/model/CarBuilder.h"

namespace vx::bake {

void AddAerodynamics(HalfCar& car);

}  // namespace vx::bake
