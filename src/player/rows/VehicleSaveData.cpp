/*
 * Computes what a player's car can do and how it looks from its stored row, the car's balance
 * record and the server time passed in. Most rules reach the record through `Car`, which throws
 * when there is none, while `GetVehicleData` returns the bare lookup for callers that want to test
 * it. Fuel is worked out on each call and not written back, and the price, the refill time and the
 * full-tank test all build on `GetFuel`. Looks start from `GetItemId`, which picks the fitted item
 * or the car's default.
 */
#include "player/rows/VehicleSaveData.h"

#include <algorithm>

#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"
#include "player/rows/RowFields.h"

namespace vx {
namespace {

using enum eServerField;

// These two colours stand in when the balance data has no paint for the item id.
constexpr Color32 Unpainted{255, 255, 255, 255};
constexpr Color32 UnpaintedBackground{100, 120, 200, 255};

}  // namespace

// Does not run `AfterInit`, so the rank index is stored unclamped and no balance record is needed.
// The four stat levels stay 0.
VehicleSaveData::VehicleSaveData(int64_t userId, VehicleType type, int32_t rankIdx, int32_t blueprints, int32_t fuel,
                                 DateTime nextFuelTime, bool isRefilling, int64_t items1, int64_t items2)
    : UserId(userId),
      Type(type),
      RankIdx(rankIdx),
      BlueprintAmount(blueprints),
      Fuel(fuel),
      NextFuelTime(nextFuelTime),
      IsFuelRefilling(isRefilling),
      Items1(items1),
      Items2(items2) {}

// `Type` and `RankIdx` must both be described here, because `AfterInit` uses the one to limit the
// other.
void VehicleSaveData::DescribeFields(RowFields& field) {
    field(UserId, Vehicle_UserId);
    field(Type, Vehicle_Id);
    field(RankIdx, Vehicle_LevelIdx);
    field(BlueprintAmount, Vehicle_BlueprintAmount);
    field(Fuel, Vehicle_Fuel);
    field(NextFuelTime, Vehicle_NextFuelTime);
    field(IsFuelRefilling, Vehicle_IsRefilling);
    field(Items1, Vehicle_Items1);
    field(Items2, Vehicle_Items2);
    field(PowerLvlIdx, Vehicle_PowerLvl);
    field(HandlingLvlIdx, Vehicle_HandlingLvl);
    field(ReactionLvlIdx, Vehicle_ReactionLvl);
    field(NitroLvlIdx, Vehicle_NitroLvl);
}

void VehicleSaveData::AfterInit() {
    // The lower limit is applied last, so a `MaxRank` of 0 still gives index 0 and not -1. With a
    // `MaxRank` of 5, a stored 9 becomes 4 and -2 becomes 0. An unknown car throws here, when the
    // row's fields have already been read.
    RankIdx = std::max(0, std::min(RankIdx, Car().MaxRank - 1));
}

const VehicleData* VehicleSaveData::GetVehicleData() const {
    return VehicleData::GetData(Type);
}

const VehicleData& VehicleSaveData::Car() const {
    if (const VehicleData* car = GetVehicleData()) return *car;
    throw FormatError(fmt::format("The balance data has no car {}", Type));
}

bool VehicleSaveData::IsLocked(ArenaType highestArena) const {
    return Car().IsLocked(highestArena);
}

bool VehicleSaveData::IsMaxed() const {
    // Passes the rank counted from 1, whereas the other rules pass the index counted from 0.
    return Car().IsMaxed(GetRank());
}

bool VehicleSaveData::IsUpgradeable() const {
    // A car at its last rank is refused, however many blueprints it holds.
    return Car().GetUpgradeProgress(RankIdx, BlueprintAmount) >= 1 && !IsMaxed();
}

int VehicleSaveData::BluePrintsNeeded() const {
    return Car().GetBluePrintsNeeded(RankIdx, BlueprintAmount);
}

const VehicleLevelData* VehicleSaveData::GetVehicleLevelData() const {
    return Car().GetLevelData(RankIdx);
}

int VehicleSaveData::GetFuel(DateTime serverTime) const {
    const VehicleData& car = Car();
    // Once the time has passed, a running refill counts as finished and gives a full tank, though
    // a stored amount above the maximum is kept. Without a refill the stored amount stands.
    if (NextFuelTime <= serverTime) return IsFuelRefilling ? std::max(Fuel, car.MaxFuel) : Fuel;
    const int64_t ticksPerUnit = car.GetVehicleClassData()->FuelRefillTimeMinutes * TimeSpan::TicksPerMinute;
    // The time left is above 0 here, so at least one unit is missing. With 10 minutes per unit and
    // 25 minutes left, 25 / 10 + 1 = 3 units are missing, and a tank of 5 holds 2. At exactly 20
    // minutes left it still holds 2; the third unit comes just after.
    const int64_t missing = (NextFuelTime - serverTime).Ticks() / ticksPerUnit + 1;
    // A time far ahead would give a negative amount, so the result stops at 0, and the comparison
    // is made in 64 bits before narrowing.
    return static_cast<int>(std::max<int64_t>(car.MaxFuel - missing, 0));
}

bool VehicleSaveData::IsFuelInMax(DateTime serverTime) const {
    // Uses `>=` because the stored fuel may exceed the maximum.
    return GetFuel(serverTime) >= Car().MaxFuel;
}

int VehicleSaveData::GetMissingFuel(DateTime serverTime) const {
    // The clamp makes an overfull tank miss 0 units, not a negative number that would reach the
    // price and the time.
    return Car().MaxFuel - std::clamp(GetFuel(serverTime), 0, Car().MaxFuel);
}

Price VehicleSaveData::GetFuelRefillPrice(DateTime serverTime) const {
    return Car().GetFuelRefillPrice(GetMissingFuel(serverTime));
}

int VehicleSaveData::GetFuelRefillTimeByMissingFuel(DateTime serverTime) const {
    // Counts whole units, so it can exceed the real time left: 3 missing units at 10 minutes each
    // give 30, even with 25 minutes to go.
    return Car().GetVehicleClassData()->FuelRefillTimeMinutes * GetMissingFuel(serverTime);
}

int VehicleSaveData::GetStatLevelIdx(StatType type) const {
    switch (type) {
        case StatType::POWER: return PowerLvlIdx;
        case StatType::HANDLING: return HandlingLvlIdx;
        case StatType::REACTION: return ReactionLvlIdx;
        case StatType::NITRO: return NitroLvlIdx;
        default: return 0;
    }
}

float VehicleSaveData::GetStatValue(StatType type, int levelsAhead) const {
    // Added in 64 bits so that one level past the largest int does not overflow. The lower limit
    // is -1, not 0, so the level before level 0 is passed on as -1.
    const int64_t level = int64_t{GetStatLevelIdx(type)} + levelsAhead;
    return Car().GetVehicleStatValue(type, static_cast<int>(std::clamp<int64_t>(level, -1, INT32_MAX)));
}

int VehicleSaveData::GetRankLimit() const {
    return Car().GetRankLimit(RankIdx);
}

int VehicleSaveData::GetNextRankLimit() const {
    return Car().GetRankLimit(RankIdx + 1);
}

bool VehicleSaveData::IsStatRankLimitReached(StatType type) const {
    // Levels count from 0, so under a limit of 10 the last one is index 9.
    return GetStatLevelIdx(type) >= GetRankLimit() - 1;
}

VehicleStatData VehicleSaveData::GetStatData() const {
    VehicleStatData stats;
    stats.POWER = GetVehcileStatValue(StatType::POWER);
    stats.HANDLING = GetVehcileStatValue(StatType::HANDLING);
    stats.REACTION = GetVehcileStatValue(StatType::REACTION);
    stats.NITRO = GetVehcileStatValue(StatType::NITRO);
    // `Derive` must come last, as it works from the four stats set above.
    stats.Derive(VehicleData::GetStatTypeData);
    return stats;
}

int VehicleSaveData::GetItemId(VehicleItemType kind) const {
    // An id of 0 means that nothing of this kind is fitted.
    const int fitted = VehicleItemData::GetItemId(kind, Items1, Items2);
    return fitted != 0 ? fitted : Car().GetVehicleItemDataDefaultId(kind);
}

Color32 VehicleSaveData::GetColor() const {
    const VehicleColorData* paint = Car().GetColor(GetItemId(VehicleItemType::Color));
    return paint ? paint->Color : Unpainted;
}

Color32 VehicleSaveData::GetBackgroundColor() const {
    // Looks up the same paint as `GetColor`, so the two colours belong together.
    const VehicleColorData* paint = Car().GetColor(GetItemId(VehicleItemType::Color));
    return paint ? paint->BackgroundColor : UnpaintedBackground;
}

const AssetData* VehicleSaveData::GetVinyl() const {
    const VehicleVinylData* vinyl = Car().GetVinyl(GetItemId(VehicleItemType::Vinyl));
    // The pointer leads into the balance record, so the caller does not own it. `GetWheel` does
    // the same.
    return vinyl ? &vinyl->VinylTexture : nullptr;
}

const AssetData* VehicleSaveData::GetWheel() const {
    const VehicleWheelData* wheel = Car().GetWheel(GetItemId(VehicleItemType::Wheel));
    return wheel ? &wheel->WheelPrefab : nullptr;
}

std::vector<AssetData> VehicleSaveData::GetFirstAssets() const {
    const VehicleData& car = Car();
    std::vector assets{car.Vehicle_UI, car.Vehicle_Ingame, car.UICard};
    // Goes through `GetItemId`, so an unfitted kind contributes the assets of its default item. A
    // kind without a record adds nothing.
    for (const auto kind : {VehicleItemType::Color, VehicleItemType::Vinyl, VehicleItemType::Wheel})
        if (const auto* item = VehicleData::GetItemData(kind, GetItemId(kind), car.GetVehicleItemDataDefaultId(kind)))
            std::ranges::copy(item->GetAssetDatas(), std::back_inserter(assets));
    return assets;
}

// `isOwned` is not a column: `AfterInit` sets it once a row has been read, so an item built in
// code counts as owned only if it is a default one.
void VehicleItemSaveData::DescribeFields(RowFields& field) {
    field(UserId, VehicleItem_UserId);
    field(VehicleId, VehicleItem_VehicleId);
    field(ItemType, VehicleItem_ItemType);
    field(ItemId, VehicleItem_ItemId);
}

const VehicleData* VehicleItemSaveData::GetVehicleData() const {
    return VehicleData::GetData(VehicleId);
}

bool VehicleItemSaveData::IsDefaultItem() const {
    const VehicleData* car = GetVehicleData();
    // An unknown car has no default items, so the answer is false and nothing is thrown.
    return car && car->GetVehicleItemDataDefaultId(ItemType) == ItemId;
}

}  // namespace vx
