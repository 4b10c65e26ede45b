/// The weekly league. The people of a tier share the week's groups, whose other seats rivals take; a rival's score
/// follows from the group and the clock. So only people's rows are stored, and a past week's table never changes.
#pragma once

#include "backend/game/Player.h"

namespace vx::backend::League {

/// This week's row, made if need be, and sent.
LeagueSaveData Enter(Player& player);
void AddRace(Player& player, int32_t coinsWon);
/// Makes the rank of each week that is over final, and moves the player up or down.
void SettleFinishedWeeks(Player& player);
/// A row is stored with a rank only once that is final.
inline bool IsSettled(const LeagueSaveData& stored) {
    return stored.Rank > 0;
}

/// Sends the row with its present rank.
void SendOwn(Player& player, const LeagueSaveData& own);
void SendGroup(Player& player, const LeagueSaveData& own);

}  // namespace vx::backend::League
