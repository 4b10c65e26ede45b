/*
 * Turns a row into the place where `RowStore` finds, stores and erases it. Only the fields used
 * for the owner and key need to be filled in for a lookup. Changing a key's parts or their order
 * would leave rows already stored out of reach. A place that names no board is stored without one
 * and so is never ranked.
 */
#include "backend/storage/RowPlace.h"

namespace vx::backend {

// With no key an owner has a single place in the table, which is what `FindOf` looks up.
RowPlace PlaceOf(const UserSaveData& row) {
    return {DbTables::User, row.Id};
}

RowPlace PlaceOf(const BannedUsersSaveData& row) {
    return {DbTables::BannedUsers, row.UserId};
}

// Every currency passes its amount as the score, but only trophies name a board, so the other
// amounts are never ranked.
RowPlace PlaceOf(const CurrencySaveData& row) {
    return {DbTables::Currencies, row.UserId, KeyOf(row.Type), row.Type == CurrencyType::Trophies ? TrophyBoard : "",
            row.Amount};
}

RowPlace PlaceOf(const VehicleSaveData& row) {
    return {DbTables::Vehicles, row.UserId, KeyOf(row.Type)};
}

// The vehicle comes first, so `List` with `KeyOf(VehicleId)` as prefix gives the items of one
// vehicle.
RowPlace PlaceOf(const VehicleItemSaveData& row) {
    return {DbTables::VehicleItems, row.UserId, KeyOf(row.VehicleId, row.ItemType, row.ItemId)};
}

RowPlace PlaceOf(const ArenaSaveData& row) {
    return {DbTables::Arenas, row.UserId, KeyOf(row.Type)};
}

RowPlace PlaceOf(const ChestSaveData& row) {
    return {DbTables::Chests, row.UserId, KeyOf(row.Slot)};
}

RowPlace PlaceOf(const ShopSaveData& row) {
    return {DbTables::Shop, row.UserId, KeyOf(row.IAPType)};
}

// Led by the time, so that an owner's purchases list in its order while the tick counts are
// equally long; the product tells apart those of the same tick.
RowPlace PlaceOf(const PurchaseSaveData& row) {
    return {DbTables::Purchase, row.UserId, KeyOf(row.Time.Ticks(), row.ProductId)};
}

RowPlace PlaceOf(const WeeklyRewardSaveData& row) {
    return {DbTables::WeeklyReward, row.UserId, KeyOf(row.Seed)};
}

RowPlace PlaceOf(const MonthlyCardSaveData& row) {
    return {DbTables::MonthlyCard, row.UserId};
}

RowPlace PlaceOf(const FreeCoinVideoSaveData& row) {
    return {DbTables::FreeCoinVideo, row.UserId};
}

RowPlace PlaceOf(const BattlePassSaveData& row) {
    return {DbTables::BattlePass, row.UserId, KeyOf(row.Seed)};
}

// Seed 12 and index 3 give "0000000012/0000000003/"; the zeros make index 10 sort after 9.
RowPlace PlaceOf(const DailyMissionSaveData& row) {
    return {DbTables::DailyMission, row.UserId, KeyOf(row.Seed, row.Index)};
}

RowPlace PlaceOf(const VehicleMissionSaveData& row) {
    return {DbTables::VehicleMission, row.UserId, KeyOf(row.VehicleId)};
}

RowPlace PlaceOf(const CarSeriesEventSaveData& row) {
    return {DbTables::CarSeriesEvent, row.UserId, KeyOf(row.Seed, row.VehicleClassType)};
}

RowPlace PlaceOf(const CarSeriesEventArenaSaveData& row) {
    return {DbTables::CarSeriesEventArena, row.UserId, KeyOf(row.Seed, row.VehicleClassType, row.ArenaType)};
}

RowPlace PlaceOf(const MessageSaveData& row) {
    return {DbTables::Messages, row.TargetUserId, KeyOf(row.Id)};
}

// The owner here is a message, so listing by its id gives its rewards. Two rewards alike in all
// four parts would share one place.
RowPlace PlaceOf(const MessageRewardSaveData& row) {
    return {DbTables::MessageRewards, row.MessageId,
            KeyOf(row.CurrencyType, row.VehicleType, row.ChestType, row.ChestArena)};
}

RowPlace PlaceOf(const ReadMessageSaveData& row) {
    return {DbTables::ReadMessage, row.UserId, KeyOf(row.MessageId)};
}

// The tier and group are in the board but not in the key: a player keeps one row a seed, and
// storing it with a new tier moves it to another board.
RowPlace PlaceOf(const LeagueSaveData& row) {
    return {DbTables::League, row.UserId, KeyOf(row.Seed), KeyOf(row.Seed, row.ActualTier, row.Group), row.Score};
}

RowPlace PlaceOf(const GlobalLeaderboardSaveData& row) {
    return {DbTables::GlobalLeaderboard, row.UserId};
}

RowPlace PlaceOf(const FriendLeaderboardSaveData& row) {
    return {DbTables::FriendLeaderboard, row.UserId};
}

RowPlace PlaceOf(const ClanSaveData& row) {
    return {DbTables::Clans, row.ClanId, "", ClanBoard, row.TotalScore};
}

// Owned by the clan, so `List` gives its members, but finding one takes the clan's id as well as
// the player's.
RowPlace PlaceOf(const ClanMemberSaveData& row) {
    return {DbTables::ClanMembers, row.ClanId, KeyOf(row.UserId)};
}

// A board may have the same text as one of the players' league; `Ranking` also asks for the table,
// so the two never mix.
RowPlace PlaceOf(const ClanLeagueSaveData& row) {
    return {DbTables::ClanLeague, row.ClanId, KeyOf(row.Seed), KeyOf(row.Seed, row.ActualTier, row.Group), row.Score};
}

RowPlace PlaceOf(const ClanLeagueActivitySaveData& row) {
    return {DbTables::ClanLeagueActivity, row.ClanId, KeyOf(row.Seed, row.UserId)};
}

RowPlace PlaceOf(const ClanLeagueResultSaveData& row) {
    return {DbTables::ClanLeagueResults, row.ClanId, KeyOf(row.Seed)};
}

}  // namespace vx::backend
