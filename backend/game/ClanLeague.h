/// The monthly clan league. Every clan has one entry a month, in one group.
#pragma once

#include "backend/game/World.h"

namespace vx::backend::ClanLeague {

struct Contribution {
    int64_t ClanId = 0;
    int64_t UserId = 0;
    int64_t Score = 0;
    int32_t Races = 0;
    DateTime Date;
};

/// The clan's entry of that month; a new one goes to the first group of its tier that has room.
ClanLeagueSaveData Enter(World& world, const ClanSaveData& clan, const std::string& seed);
/// There are too few clans for a full group in every tier, so a group with people in it draws the rivals' clans of the
/// nearest tiers out of the groups that have none.
void FillGroup(World& world, const ClanLeagueSaveData& entry);
void AddScore(World& world, const Contribution& contribution);

/// The entry with its rank and the clan's looks.
ClanLeagueSaveData Standing(World& world, const ClanSaveData& clan, const std::string& seed);
/// The standings of the entry's whole group.
std::vector<ClanLeagueSaveData> Table(World& world, const ClanLeagueSaveData& entry);

void OpenMonth(World& world, const std::string& seed);
/// Writes each clan's result and moves it up or down.
void CloseMonth(World& world, const std::string& seed);

}  // namespace vx::backend::ClanLeague
