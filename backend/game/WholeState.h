/// Lets time pass for one account, and sends all that its client mirrors.
#pragma once

#include "backend/game/Player.h"

namespace vx::backend {

/// Settles a finished league week, posts the monthly card's days, drops expired messages, and notes when next to do so.
void CatchUp(Player& player);

void SendWholeState(Player& player);

}  // namespace vx::backend
