/// Turns what happened in a race into progress in the day's missions and the car's.
#pragma once

#include "backend/game/Player.h"
#include "backend/game/RaceCheck.h"
#include "data/missions/ServerMissionSaveData.h"

namespace vx::backend::Missions {

/// Of the scores that a client reports, those that only it can know, within sane bounds.
ServerMissionSaveDataList KeepCredible(const ServerMissionSaveDataList& reported);
/// Of the scores that a client reports with a head-to-head race, those that only it can know, each cut to what that
/// race could give.
ServerMissionSaveDataList KeepPossible(const ServerMissionSaveDataList& reported, const RaceLimits& race);

void AddRace(Player& player, ArenaType arena, const VehicleData& vehicle, const ServerMissionSaveDataList& scores);

bool HasSkippedToday(Player& player);
/// Not skipped, and not the replacement while that waits for a skip.
bool IsInPlay(Player& player, const DailyMissionSaveData& row, const MissionData& mission);

}  // namespace vx::backend::Missions
