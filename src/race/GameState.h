#pragma once

#include "base/Enum.h"

namespace vx {

/// The phases of a race. `Pause` and `Ended` are never entered: pausing is a flag of its own.
VX_ENUM(GameState, Intro = 0, Ingame = 1, Pause = 2, Ended = 3, Outro = 4);

}  // namespace vx
