/// The player's row for one car, with the rules of ownership, ranks, fuel, stats and looks, and the row that records
/// an item as owned for a car.
#pragma once

#include <vector>

#include "base/Math.h"
#include "core/plain/AssetData.h"
#include "data/arenas/ArenaType.h"
#include "data/rewards/Price.h"
#include "data/vehicles/VehicleStatData.h"
#include "data/vehicles/VehicleType.h"
#include "player/rows/TableSaveData.h"

namespace vx {

struct VehicleData;
struct VehicleLevelData;

/// Reading a row of a car that the balance data lacks throws `FormatError`, as do the rules that need its record.
class VehicleSaveData : public TableSaveData {
public:
    VehicleSaveData() = default;
    VehicleSaveData(int64_t userId, VehicleType type, int32_t rankIdx = 0, int32_t blueprints = 0, int32_t fuel = 0,
                    DateTime nextFuelTime = {}, bool isRefilling = false, int64_t items1 = 0, int64_t items2 = 0);

    int64_t UserId = 0;
    VehicleType Type = VehicleType::None;
    int32_t RankIdx = 0;
    int32_t BlueprintAmount = 0;
    int32_t Fuel = 0;       ///< Counts only once `NextFuelTime` has passed; see `GetFuel`.
    DateTime NextFuelTime;  ///< When the tank is full again.
    bool IsFuelRefilling = false;
    int64_t Items1 = 0;  ///< The fitted items, packed by `VehicleItemData`.
    int64_t Items2 = 0;
    int32_t PowerLvlIdx = 0;
    int32_t HandlingLvlIdx = 0;
    int32_t ReactionLvlIdx = 0;
    int32_t NitroLvlIdx = 0;

    const VehicleData* GetVehicleData() const;

    int GetRank() const { return RankIdx + 1; }
    bool IsOwned() const { return RankIdx > 0 || BlueprintAmount > 0; }
    bool IsJustUnlocked(int blueprintsReceived) const { return RankIdx == 0 && BlueprintAmount == blueprintsReceived; }
    bool IsLocked(ArenaType highestArena) const;
    bool IsMaxed() const;
    bool IsUpgradeable() const;
    int BluePrintsNeeded() const;
    const VehicleLevelData* GetVehicleLevelData() const;

    /// While the refill runs, one unit comes back each interval, counted back from `NextFuelTime`.
    int GetFuel(DateTime serverTime) const;
    bool IsFuelInMax(DateTime serverTime) const;
    bool HasFuel(DateTime serverTime) const { return GetFuel(serverTime) > 0; }
    bool IsRefilling(DateTime serverTime) const { return IsFuelRefilling && serverTime <= NextFuelTime; }
    Price GetFuelRefillPrice(DateTime serverTime) const;
    /// In minutes.
    int GetFuelRefillTimeByMissingFuel(DateTime serverTime) const;

    /// 0 for a stat that cannot be upgraded.
    int GetStatLevelIdx(StatType type) const;
    float GetVehcileStatValue(StatType type) const { return GetStatValue(type, 0); }
    float GetNextVehcileStatValue(StatType type) const { return GetStatValue(type, 1); }
    float GetPrevVehcileStatValue(StatType type) const { return GetStatValue(type, -1); }
    /// The highest stat level of this rank, and of the next.
    int GetRankLimit() const;
    int GetNextRankLimit() const;
    bool IsStatRankLimitReached(StatType type) const;
    /// The four upgraded stats, and those that follow from them.
    VehicleStatData GetStatData() const;

    /// The fitted item of that kind, else the car's default one.
    int GetItemId(VehicleItemType kind) const;
    Color32 GetColor() const;
    Color32 GetBackgroundColor() const;
    /// Null when there is no such item.
    const AssetData* GetVinyl() const;
    const AssetData* GetWheel() const;
    /// What must be loaded before the car can be shown.
    std::vector<AssetData> GetFirstAssets() const;

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override;

private:
    const VehicleData& Car() const;
    int GetMissingFuel(DateTime serverTime) const;
    float GetStatValue(StatType type, int levelsAhead) const;
};

class VehicleItemSaveData : public TableSaveData {
public:
    VehicleItemSaveData() = default;
    VehicleItemSaveData(int64_t userId, VehicleType vehicle, VehicleItemType kind, int32_t itemId)
        : UserId(userId), VehicleId(vehicle), ItemType(kind), ItemId(itemId) {}

    int64_t UserId = 0;
    VehicleType VehicleId = VehicleType::None;
    VehicleItemType ItemType = VehicleItemType::None;
    int32_t ItemId = 0;

    const VehicleData* GetVehicleData() const;
    bool IsDefaultItem() const;
    /// The server has a row only for an item that is owned; a car's default items need none.
    bool IsOwned() const { return isOwned || IsDefaultItem(); }

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override { isOwned = true; }

private:
    bool isOwned = false;
};

}  // namespace vx
