#pragma once

#include "base/Enum.h"

namespace vx {

/// The programme of shots that opens a race.
VX_ENUM(IntroType, focusOnCar = 0, randomFollowCars = 1, worldView = 2, birdOverview = 3);

}  // namespace vx
