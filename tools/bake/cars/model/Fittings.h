/// The parts that are bolted onto a finished body: mirrors, pipes, bumpers, rails, lamps and the like.
#pragma once

#include "tools/bake/cars/model/CarBuilder.h"

namespace vx::bake {

void AddFittings(HalfCar& car);

}  // namespace vx::bake
