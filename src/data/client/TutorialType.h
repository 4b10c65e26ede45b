/// The guided tutorials.
#pragma once

#include "base/Enum.h"

namespace vx {

VX_ENUM(TutorialType, None = 0, Ingame = 1, OpenChest = 2, FirstPlay = 3, CarUpgrade = 4, BattlePass = 5,
        General_MAX = 6);

}  // namespace vx
