/// Where each kind of row is kept: its table, its owner and its key under that owner.
#pragma once

#include <fmt/format.h>

#include <string>

#include "player/rows/ArenaSaveData.h"
#include "player/rows/BattlePassSaveData.h"
#include "player/rows/CarSeriesEventSaveData.h"
#include "player/rows/ChestSaveData.h"
#include "player/rows/ClanLeagueSaveData.h"
#include "player/rows/ClanSaveData.h"
#include "player/rows/CurrencySaveData.h"
#include "player/rows/LeagueSaveData.h"
#include "player/rows/MessageSaveData.h"
#include "player/rows/MissionSaveData.h"
#include "player/rows/ShopSaveData.h"
#include "player/rows/UserSaveData.h"
#include "player/rows/VehicleSaveData.h"
#include "server/protocol/DbTables.h"

namespace vx::backend {

struct RowPlace {
    DbTables Table = DbTables::None;
    int64_t Owner = 0;  ///< A player or a clan.
    std::string Key;
    std::string Board;  ///< Rows of different owners that are ranked together name the same board.
    int64_t Score = 0;
};

/// The board of all players by their trophies.
inline const std::string TrophyBoard = "trophies";
/// The board of all clans by their total score.
inline const std::string ClanBoard = "clans";

/// Joins the parts so that keys sort as their parts do, and the key of the leading parts is a prefix.
template <class... Parts>
std::string KeyOf(const Parts&... parts) {
    const auto text = []<class Part>(const Part& part) {
        if constexpr (std::is_same_v<Part, std::string>)
            return part + '/';
        else
            return fmt::format("{:010}/", static_cast<int64_t>(part));
    };
    return (text(parts) + ...);
}

RowPlace PlaceOf(const UserSaveData& row);
RowPlace PlaceOf(const BannedUsersSaveData& row);
RowPlace PlaceOf(const CurrencySaveData& row);
RowPlace PlaceOf(const VehicleSaveData& row);
RowPlace PlaceOf(const VehicleItemSaveData& row);
RowPlace PlaceOf(const ArenaSaveData& row);
RowPlace PlaceOf(const ChestSaveData& row);
RowPlace PlaceOf(const ShopSaveData& row);
RowPlace PlaceOf(const PurchaseSaveData& row);
RowPlace PlaceOf(const WeeklyRewardSaveData& row);
RowPlace PlaceOf(const MonthlyCardSaveData& row);
RowPlace PlaceOf(const FreeCoinVideoSaveData& row);
RowPlace PlaceOf(const BattlePassSaveData& row);
RowPlace PlaceOf(const DailyMissionSaveData& row);
RowPlace PlaceOf(const VehicleMissionSaveData& row);
RowPlace PlaceOf(const CarSeriesEventSaveData& row);
RowPlace PlaceOf(const CarSeriesEventArenaSaveData& row);
RowPlace PlaceOf(const MessageSaveData& row);
RowPlace PlaceOf(const MessageRewardSaveData& row);
RowPlace PlaceOf(const ReadMessageSaveData& row);
RowPlace PlaceOf(const LeagueSaveData& row);
RowPlace PlaceOf(const GlobalLeaderboardSaveData& row);
RowPlace PlaceOf(const FriendLeaderboardSaveData& row);
RowPlace PlaceOf(const ClanSaveData& row);
RowPlace PlaceOf(const ClanMemberSaveData& row);
RowPlace PlaceOf(const ClanLeagueSaveData& row);
RowPlace PlaceOf(const ClanLeagueActivitySaveData& row);
RowPlace PlaceOf(const ClanLeagueResultSaveData& row);

}  // namespace vx::backend
