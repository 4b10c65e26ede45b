/// The weekly league. Each person races in a group of rivals, whose scores follow from the group and the clock; so only
/// the person's own row is stored, and a past week's table never changes.
#pragma once

#include "backend/game/Player.h"

namespace vx::backend::League {

/// This week's row, made if need be, and sent.
LeagueSaveData Enter(Player& player);
void AddRace(Player& player, int32_t coinsWon);
/// Once the week entered last is over, makes its rank final and moves the player up or down.
void SettleFinishedWeek(Player& player);

/// Sends the row with its present rank.
void SendOwn(Player& player, const LeagueSaveData& own);
void SendGroup(Player& player, const LeagueSaveData& own);

}  // namespace vx::backend::League
