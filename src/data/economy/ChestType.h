/// The kinds of chest and the slots that hold them.
#pragma once

#include "base/Enum.h"

namespace vx {

VX_ENUM(ChestType, None = 0, Bronze = 1, Silver = 2, Gold = 3, Premium = 4, Champion = 5);

VX_ENUM(ChestSlot, None = 0, PlaySlot1 = 1, PlaySlot2 = 2, PlaySlot3 = 3, PlaySlot4 = 4, PlaySlotMax = 5,
        DailyLoginPremium = 101, Free1 = 201, Free2 = 202);

}  // namespace vx
