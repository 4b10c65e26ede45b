/*
 * Gives the progress tables their keys and their typed access to rows. Each `Get` builds a row
 * from its arguments and hands it to `GetOrAdd`, and where the key is text, `KeyOf` makes it from
 * the row's own fields. Arguments that `KeyOf` leaves out therefore do not help to choose the row.
 * The two car series queries walk the rows and regroup the matching ones by class or arena.
 */
#include "player/tables/ProgressTables.h"

#include <fmt/format.h>

namespace vx {

Ref<CurrencySaveData> DBTableData_Currencies::Get(int64_t userId, CurrencyType type) {
    return GetOrAdd({userId, type});
}

Ref<VehicleSaveData> DBTableData_Vehicles::Get(int64_t userId, VehicleType type) {
    return GetOrAdd({userId, type});
}

Ref<ArenaSaveData> DBTableData_Arenas::Get(int64_t userId, ArenaType type) {
    return GetOrAdd({userId, type});
}

Ref<ChestSaveData> DBTableData_Chests::Get(int64_t userId, ChestSlot slot) {
    return GetOrAdd({userId, slot});
}

void DBTableData_Chests::SetAllShowed() {
    // Slots without a chest keep their flag as it is.
    for (const auto& chest : Values())
        if (chest->HasChest()) chest->IsShowed = true;
}

Ref<ShopSaveData> DBTableData_Shop::Get(int64_t userId, IAPType offer) {
    return GetOrAdd({userId, offer});
}

std::string DBTableData_Purchase::KeyOf(const PurchaseSaveData& row) const {
    // The time is part of the key because a user can buy the same product more than once; its
    // ticks keep those purchases apart.
    return fmt::format("{}{}{}", row.UserId, row.ProductId, row.Time.Ticks());
}

Ref<WeeklyRewardSaveData> DBTableData_WeeklyRewards::Get(int64_t userId, const std::string& seed, DateTime serverTime) {
    // The server time goes into the built row but not into the key, so a later call with another
    // time and the same seed means the same row.
    return GetOrAdd({userId, seed, serverTime});
}

std::string DBTableData_WeeklyRewards::KeyOf(const WeeklyRewardSaveData& row) const {
    return fmt::format("{}_{}", row.UserId, row.Seed);
}

Ref<VehicleItemSaveData> DBTableData_VehicleItems::Get(int64_t userId, VehicleType vehicle, VehicleItemType kind,
                                                       int32_t itemId) {
    return GetOrAdd({userId, vehicle, kind, itemId});
}

std::string DBTableData_VehicleItems::KeyOf(const VehicleItemSaveData& row) const {
    // Car 3, item type 2 and item 15 give "3_2_15". All three parts are needed, as the same item
    // id may occur under another car or kind. The user is left out.
    return fmt::format("{}_{}_{}", ToInt(row.VehicleId), ToInt(row.ItemType), row.ItemId);
}

Ref<BattlePassSaveData> DBTableData_BattlePass::Get(int64_t userId, const std::string& seed) {
    return GetOrAdd({userId, seed});
}

std::string DBTableData_BattlePass::KeyOf(const BattlePassSaveData& row) const {
    // User 7 and seed "s3" give "_7_s3_", so a new seed starts a new row.
    return fmt::format("_{}_{}_", row.UserId, row.Seed);
}

Ref<DailyMissionSaveData> DBTableData_DailyMissions::Get(int64_t userId, const std::string& seed, int32_t index) {
    return GetOrAdd({userId, seed, index});
}

std::string DBTableData_DailyMissions::KeyOf(const DailyMissionSaveData& row) const {
    // The index separates the missions that share a seed: for user 7, "_7_s3_0_" and "_7_s3_1_"
    // are two rows.
    return fmt::format("_{}_{}_{}_", row.UserId, row.Seed, row.Index);
}

Ref<VehicleMissionSaveData> DBTableData_VehicleMissions::Get(int64_t userId, VehicleType vehicle) {
    return GetOrAdd({userId, vehicle});
}

std::string DBTableData_VehicleMissions::KeyOf(const VehicleMissionSaveData& row) const {
    // Carries no seed, so a user has one row per car.
    return fmt::format("_{}_{}_", row.UserId, ToInt(row.VehicleId));
}

Ref<CarSeriesEventSaveData> DBTableData_CarSeriesEvent::Get(int64_t userId, const std::string& seed,
                                                            VehicleClassType vehicleClass, VehicleType vehicle) {
    return GetOrAdd({userId, seed, vehicleClass, vehicle});
}

CarSeriesEventsByClass DBTableData_CarSeriesEvent::GetCarSeriesEvents(int64_t userId, const std::string& seed) const {
    CarSeriesEventsByClass events;
    // Seeds other than the given one are skipped, and with no match the result is empty. The
    // result refers to the table's rows, so a change made through it also changes the table.
    for (const auto& row : Values())
        if (row->UserId == userId && row->Seed == seed) events.Set(row->VehicleClassType, row);
    return events;
}

std::string DBTableData_CarSeriesEvent::KeyOf(const CarSeriesEventSaveData& row) const {
    // One row per user, seed and class. `GetCarSeriesEvents` relies on this: were the car part of
    // the key, two rows of one class would compete for the same entry.
    return fmt::format("_{}_{}_{}_", row.UserId, row.Seed, ToInt(row.VehicleClassType));
}

Ref<CarSeriesEventArenaSaveData> DBTableData_CarSeriesEventArena::Get(int64_t userId, const std::string& seed,
                                                                      VehicleClassType vehicleClass, ArenaType arena) {
    return GetOrAdd({userId, seed, vehicleClass, arena});
}

DBTableData_CarSeriesEventArena::ByArena DBTableData_CarSeriesEventArena::GetCarSeriesEventArenas(
    int64_t userId, const std::string& seed, VehicleClassType vehicleClass) const {
    ByArena arenas;
    for (const auto& row : Values())
        if (row->UserId == userId && row->Seed == seed && row->VehicleClassType == vehicleClass)
            arenas.Set(row->ArenaType, row);
    return arenas;
}

std::string DBTableData_CarSeriesEventArena::KeyOf(const CarSeriesEventArenaSaveData& row) const {
    // User 7, seed "s3", class 2 and arena 4 give "_7_s3_2_4_". Dropping the class would merge the
    // progress of different classes in one arena.
    return fmt::format("_{}_{}_{}_{}_", row.UserId, row.Seed, ToInt(row.VehicleClassType), ToInt(row.ArenaType));
}

}  // namespace vx
