/*
 * Server responses come in as JSON texts grouped by table, and a lookup map sends each text to the
 * table that holds its rows. The typed getters then find rows in those tables, mostly under the
 * player's own id, so that id has to be set before they are used. Experience levels are worked out
 * on demand from the currency row and the static level data. The free functions at the end build
 * partly filled players from a single row of somebody else's.
 */
#include "player/UserData.h"

#include <algorithm>

#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/XPSystemData.h"
#include "server/protocol/ServerResponse.h"

namespace vx {
namespace {

constexpr int32_t FirstMonthlyCard = 1;

// The member pointer lets updates and deletions share one walk. Texts for a table that has no
// entry in the map are skipped without an error.
void Apply(UserData& player, const SerializableJson& texts, void (IDBTable_Data::*operation)(std::string_view)) {
    for (const auto& [id, list] : texts)
        if (IDBTable_Data* table = player[id])
            for (const std::string& json : list.L) (table->*operation)(json);
}

// Accepts any row type that has these four fields, so a race opponent, a league entry and a clan
// member can share it.
Ref<UserData> CreateNamedPlayer(const auto& row) {
    auto player = MakeRef<UserData>();
    UserSaveData& user = *player->UserSaveData;
    user.Id = row.UserId;
    user.ClanId = row.ClanId;
    user.Name = row.UserName;
    user.FacebookID = row.FBID;
    return player;
}

// The pass is filed under the season that serverTime falls in; a lookup with another season's seed
// will not find it.
Ref<UserData> CreatePlayerWithPass(const auto& row, DateTime serverTime) {
    auto player = CreateNamedPlayer(row);
    player->BattlePass.AddBattlePass(row.UserId, BattlePassData::GetActualSeed(serverTime), row.HasBattlePass);
    return player;
}

}  // namespace

// The map holds plain addresses of this object's own tables, which is why the class cannot be
// copied. It is declared last in the class, so the four tables held by Ref already exist when
// their addresses are taken. A new table needs an entry here, or its rows in responses are
// dropped.
UserData::UserData()
    : UserSaveData(MakeRef<DBTableData_User>()),
      BannedUser(MakeRef<DBTableData_BannedUsers>()),
      FreeCoinVideos(MakeRef<DBTableData_FreeCoinVideos>()),
      MonthlyCard(MakeRef<DBTableData_MonthlyCard>()),
      tables{
          {DbTables::Currencies, &Currencies},
          {DbTables::User, UserSaveData.Get()},
          {DbTables::Vehicles, &Vehicles},
          {DbTables::Arenas, &Arenas},
          {DbTables::Chests, &Chests},
          {DbTables::LastRaceInfos, &LastRaceInfos},
          {DbTables::Purchase, &Purchases},
          {DbTables::Shop, &ShopPurchases},
          {DbTables::League, &LeagueMembers},
          {DbTables::GlobalLeaderboard, &GlobalLeaderboard},
          {DbTables::FreeCoinVideo, FreeCoinVideos.Get()},
          {DbTables::MonthlyCard, MonthlyCard.Get()},
          {DbTables::Messages, &Messages},
          {DbTables::MessageRewards, &MessageRewards},
          {DbTables::ReadMessage, &ReadMessageSaveData},
          {DbTables::BannedUsers, BannedUser.Get()},
          {DbTables::WeeklyReward, &WeeklyRewards},
          {DbTables::FriendLeaderboard, &FriendLeaderboard},
          {DbTables::VehicleItems, &VehicleItems},
          {DbTables::Clans, &Clans},
          {DbTables::ClanMembers, &ClanMembers},
          {DbTables::ClanLeagueActivity, &ClanLeagueActivity},
          {DbTables::DailyMission, &DailyMissions},
          {DbTables::ClanSearch, &ClanSearches},
          {DbTables::ClanLeague, &ClanLeagueClans},
          {DbTables::ClanLeagueResults, &ClanLeagueResults},
          {DbTables::BattlePass, &BattlePass},
          {DbTables::VehicleMission, &VehicleMissions},
          {DbTables::CarSeriesEvent, &CarSeriesEvents},
          {DbTables::CarSeriesEventArena, &CarSeriesEventArenas},
      } {}

UserData::~UserData() = default;

// Find gives a pointer to the stored pointer, hence the second dereference.
IDBTable_Data* UserData::operator[](DbTables table) {
    IDBTable_Data* const* found = tables.Find(table);
    return found ? *found : nullptr;
}

// Since deletions run last, a row that is both changed and deleted in one response ends up
// deleted.
void UserData::UpdateChanges(const ServerResponse& response) {
    Apply(*this, response.DatabaseChanges->Changes, &IDBTable_Data::Update);
    Apply(*this, response.DatabaseChanges->Deleted, &IDBTable_Data::Delete);
}

void UserData::SetUserInfo(const ServerResponse& response) {
    Apply(*this, response.DatabaseChanges->UserInfo, &IDBTable_Data::Update);
    // Has to follow the rows, which could otherwise fill the token in again.
    UserSaveData->FacebookToken.clear();
}

Ref<MonthlyCardSaveData> UserData::GetMonthlyCard() {
    // An Id of 0 means that no card has arrived; the one shared object is then given its keys in
    // place, and a card that has arrived is returned untouched.
    if (MonthlyCard->Id == 0) {
        MonthlyCard->Id = FirstMonthlyCard;
        MonthlyCard->UserId = Id();
    }
    return MonthlyCard;
}

Ref<WeeklyRewardSaveData> UserData::GetWeeklyRewardSaveData(const std::string& seed, DateTime serverTime) {
    return WeeklyRewards.Get(Id(), seed, serverTime);
}

Ref<VehicleItemSaveData> UserData::GetVehicleItemSaveData(VehicleType vehicle, VehicleItemType kind, int32_t itemId) {
    return VehicleItems.Get(Id(), vehicle, kind, itemId);
}

Ref<BattlePassSaveData> UserData::GetBattlePassSaveData(const std::string& seed) {
    return BattlePass.Get(Id(), seed);
}

Ref<DailyMissionSaveData> UserData::GetDailyMissionSaveData(const std::string& seed, int32_t index) {
    return DailyMissions.Get(Id(), seed, index);
}

Ref<VehicleMissionSaveData> UserData::GetVehicleMissionSaveData(VehicleType vehicle) {
    return VehicleMissions.Get(Id(), vehicle);
}

Ref<CarSeriesEventArenaSaveData> UserData::GetCarSeriesEventArenaSaveData(const std::string& seed,
                                                                          VehicleClassType vehicleClass,
                                                                          ArenaType arena) {
    return CarSeriesEventArenas.Get(Id(), seed, vehicleClass, arena);
}

Ref<LeagueSaveData> UserData::GetLeagueSaveData(const std::string& seed) {
    return LeagueMembers.Get(Id(), seed);
}

Ref<GlobalLeaderboardSaveData> UserData::GetGlobalLeaderboardSaveData() {
    return GlobalLeaderboard.Get(Id());
}

// The clan id is read on each call, so after a change of clan the same seed leads to the new
// clan's row.
Ref<ClanLeagueSaveData> UserData::GetClanLeagueSaveData(const std::string& seed) {
    return GetClanLeagueSaveData(UserSaveData->ClanId, seed);
}

Ref<ClanLeagueSaveData> UserData::GetClanLeagueSaveData(int64_t clanId, const std::string& seed) {
    return ClanLeagueClans.Get(clanId, seed);
}

Ref<ClanLeagueActivitySaveData> UserData::GetClanLeagueActivitySaveData(int64_t clanId, int64_t userId,
                                                                        ClanLeagueTier tier, const std::string& seed) {
    return ClanLeagueActivity.Get(clanId, userId, tier, seed);
}

Ref<ClanSaveData> UserData::GetMyClan() const {
    return GetClan(UserSaveData->ClanId);
}

Ref<ClanSaveData> UserData::GetClan(int64_t clanId) const {
    return Clans.Get(clanId);
}

// Not const, because reading the currency adds a default row when there is none.
int UserData::GetXPLevel() {
    return GetXPLevelByXP(GetCurrency(CurrencyType::XP)->Amount);
}

float UserData::GetXPLevelProgress() {
    return GetXPLevelProgressByXP(GetCurrency(CurrencyType::XP)->Amount);
}

// Experience that matches no level row counts as level 1. With a cap of 50, a row for level 52
// gives 50.
int UserData::GetXPLevelByXP(int xp) {
    const XPSystemData* level = XPSystemData::GetData(xp);
    return level ? std::min(level->Level, GeneralData::GetData()->UserLevelCap) : 1;
}

// The level cap plays no part here, so a player held at the cap can still show a share below 1.
float UserData::GetXPLevelProgressByXP(int xp) {
    const XPSystemData* level = XPSystemData::GetData(xp);
    if (!level || xp < level->XP) return 0;
    const XPSystemData* next = XPSystemData::GetDataByLevel(level->Level + 1);
    // A missing next row, or the same row again, marks the last level; returning here also keeps
    // the division below from having a zero divisor in that case.
    if (!next || next == level) return 1;
    // If the level starts at 100 and the next at 300, 150 points give 50 / 200 = 0.25. Without the
    // casts the integer division would give 0.
    return static_cast<float>(xp - level->XP) / static_cast<float>(next->XP - level->XP);
}

// Goes by the highest trophy count, not the current one, so losing trophies does not lower the
// arena.
const ArenaData* UserData::GetHighestArenaData() const {
    return ArenaData::GetHighestArena(UserSaveData->MaxTrophy);
}

Ref<UserData> CreateUserData(const RaceInfoSaveData& racer, DateTime serverTime) {
    auto player = CreatePlayerWithPass(racer, serverTime);
    player->UserSaveData->SelectedVehicle = racer.VehicleType;
    if (racer.IsFakeUser) player->UserSaveData->BotId = static_cast<int32_t>(racer.UserId);
    // GetCurrency files the row under the player's id, which the helper above has already set.
    player->GetCurrency(CurrencyType::Trophies)->Amount = racer.LastTrophies;
    player->Vehicles.Set(racer.GetVehicleSaveData());
    return player;
}

Ref<UserData> CreateUserData(const LeagueSaveDataBase& entry, DateTime serverTime) {
    return CreatePlayerWithPass(entry, serverTime);
}

// Needs no server time, as no battle pass row is added.
Ref<UserData> CreateUserData(const ClanMemberSaveData& member) {
    return CreateNamedPlayer(member);
}

}  // namespace vx
