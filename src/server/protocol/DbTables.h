/// The player's tables: the key of a response's row changes.
#pragma once

#include "base/Enum.h"

namespace vx {

// Gives each table a fixed number and serves as the key under which `DatabaseChanges` groups its
// row texts. The numbers are written out, so a name added in the middle shifts none of the others.
VX_ENUM(DbTables, None = 0, Currencies = 1, User = 2, Vehicles = 3, Arenas = 4, Chests = 5, RaceInfos = 6,
        LastRaceInfos = 7, Purchase = 8, Shop = 9, League = 10, GlobalLeaderboard = 11, FreeCoinVideo = 12,
        MonthlyCard = 13, Messages = 14, MessageRewards = 15, ReadMessage = 16, BannedUsers = 17, WeeklyReward = 18,
        FriendLeaderboard = 19, VehicleItems = 20, RaceResult = 21, Clans = 22, ClanMembers = 23,
        ClanLeagueActivity = 24, DailyMission = 25, ClanSearch = 26, ClanLeague = 27, ClanLeagueResults = 28,
        BattlePass = 29, VehicleMission = 30, CarSeriesEvent = 31, CarSeriesEventArena = 32);

}  // namespace vx
