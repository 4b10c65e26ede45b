/// Finds the opponents of a race.
#pragma once

#include <vector>

#include "backend/game/Player.h"
#include "player/rows/RaceInfoSaveData.h"

namespace vx::backend {

inline constexpr int OpponentCount = 3;

/// On one seed and in distinct lanes: others' recordings of about the player's pace, and bots where a lane has none.
std::vector<Ref<RaceInfoSaveData>> FindOpponents(Player& player, const ArenaData& arena);

}  // namespace vx::backend
