/// One player's tables in memory, as the server last sent them. The local player's profile derives from it; for
/// opponents, clan members and leaderboard entries it is filled only as far as their badges need.
#pragma once

#include <string>

#include "player/tables/ProgressTables.h"
#include "player/tables/SocialTables.h"
#include "server/protocol/DbTables.h"

namespace vx {

struct ServerResponse;

class UserData : public Object {
public:
    UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;
    ~UserData() override;

    const Ref<DBTableData_User> UserSaveData;
    const Ref<DBTableData_BannedUsers> BannedUser;
    const Ref<DBTableData_FreeCoinVideos> FreeCoinVideos;
    const Ref<DBTableData_MonthlyCard> MonthlyCard;

    DBTableData_Currencies Currencies;
    DBTableData_Vehicles Vehicles;
    DBTableData_VehicleItems VehicleItems;
    DBTableData_Arenas Arenas;
    DBTableData_LastRaceInfos LastRaceInfos;
    DBTableData_Chests Chests;
    DBTableData_Purchase Purchases;
    DBTableData_Shop ShopPurchases;
    DBTableData_WeeklyRewards WeeklyRewards;
    DBTableData_BattlePass BattlePass;
    DBTableData_DailyMissions DailyMissions;
    DBTableData_VehicleMissions VehicleMissions;
    DBTableData_CarSeriesEvent CarSeriesEvents;
    DBTableData_CarSeriesEventArena CarSeriesEventArenas;

    DBTableData_League LeagueMembers;
    DBTableData_GlobalLeaderboard GlobalLeaderboard;
    DBTableData_FriendLeaderboard FriendLeaderboard;
    DBTableData_Clan Clans;
    DBTableData_ClanSearch ClanSearches;
    DBTableData_ClanMembers ClanMembers;
    DBTableData_ClanLeague ClanLeagueClans;
    DBTableData_ClanLeagueActivity ClanLeagueActivity;
    DBTableData_ClanLeagueResults ClanLeagueResults;
    DBTableData_Messages Messages;
    DBTableData_MessageReward MessageRewards;
    DBTableData_ReadMessage ReadMessageSaveData;

    /// Null for the tables that only the server keeps.
    IDBTable_Data* operator[](DbTables table);

    /// Applies all changes, in the response's order, and then all deletions.
    virtual void UpdateChanges(const ServerResponse& response);
    /// Applies the response's rows of another player.
    void SetUserInfo(const ServerResponse& response);

    int64_t Id() const { return UserSaveData->Id; }

    // Each gives the table's own row, which later responses change in place. A miss adds a default row.
    Ref<CurrencySaveData> GetCurrency(CurrencyType type) { return Currencies.Get(Id(), type); }
    Ref<VehicleSaveData> GetVehicle(VehicleType type) { return Vehicles.Get(Id(), type); }
    Ref<ArenaSaveData> GetArena(ArenaType type) { return Arenas.Get(Id(), type); }
    Ref<ChestSaveData> GetChest(ChestSlot slot) { return Chests.Get(Id(), slot); }
    Ref<ShopSaveData> GetShopPurchase(IAPType offer) { return ShopPurchases.Get(Id(), offer); }
    Ref<MonthlyCardSaveData> GetMonthlyCard();
    Ref<WeeklyRewardSaveData> GetWeeklyRewardSaveData(const std::string& seed, DateTime serverTime);
    Ref<VehicleItemSaveData> GetVehicleItemSaveData(VehicleType vehicle, VehicleItemType kind, int32_t itemId);
    Ref<BattlePassSaveData> GetBattlePassSaveData(const std::string& seed);
    Ref<DailyMissionSaveData> GetDailyMissionSaveData(const std::string& seed, int32_t index);
    Ref<VehicleMissionSaveData> GetVehicleMissionSaveData(VehicleType vehicle);
    Ref<CarSeriesEventArenaSaveData> GetCarSeriesEventArenaSaveData(const std::string& seed,
                                                                    VehicleClassType vehicleClass, ArenaType arena);
    Ref<LeagueSaveData> GetLeagueSaveData(const std::string& seed);
    Ref<GlobalLeaderboardSaveData> GetGlobalLeaderboardSaveData();
    /// Of the player's own clan.
    Ref<ClanLeagueSaveData> GetClanLeagueSaveData(const std::string& seed);
    Ref<ClanLeagueSaveData> GetClanLeagueSaveData(int64_t clanId, const std::string& seed);
    Ref<ClanLeagueActivitySaveData> GetClanLeagueActivitySaveData(int64_t clanId, int64_t userId, ClanLeagueTier tier,
                                                                  const std::string& seed);

    // These two are empty on a miss.
    Ref<ClanSaveData> GetMyClan() const;
    Ref<ClanSaveData> GetClan(int64_t clanId) const;

    int GetXPLevel();
    float GetXPLevelProgress();
    /// At most the level cap.
    static int GetXPLevelByXP(int xp);
    /// The share of the current level that is earned; 1 at the last level.
    static float GetXPLevelProgressByXP(int xp);

    const ArenaData* GetHighestArenaData() const;
    bool IsArenaUnlocked(const ArenaSaveData& arena) const { return arena.IsUnlockedAt(UserSaveData->MaxTrophy); }
    bool IsArenaUnlocked(const Ref<ArenaSaveData>& arena) const { return IsArenaUnlocked(*arena); }

private:
    SerializableDictionary<DbTables, IDBTable_Data*> tables;
};

/// Another player for display, from the one row that the server sent about them.
Ref<UserData> CreateUserData(const RaceInfoSaveData& racer, DateTime serverTime);
Ref<UserData> CreateUserData(const LeagueSaveDataBase& entry, DateTime serverTime);
Ref<UserData> CreateUserData(const ClanMemberSaveData& member);

}  // namespace vx
