/*
 * Answers questions about cars from the balance tables: which cars there are, what their ranks
 * cost, how their stats grow and which items they wear. The lists by class and arena are filtered
 * from the one sorted list in `DerivedLists`. Questions about ranks and fuel go through the record
 * of the car's class, which has to exist. Ranks and stat levels are both used as indexes from 0,
 * and what lies past the end of a list is answered with null, 0 or the last entry, depending on
 * the method. Item lookups pass the car's own default id along with the wanted one.
 */
#include "data/vehicles/VehicleData.h"

#include "core/plain/ListUtils.h"
#include "data/load/DerivedLists.h"
#include "data/shared/Lookup.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleItemData.h"

namespace vx {

namespace {

// The lookup returns the common base type, so the cast checks the real one. It gives null both for
// a null item and for an item of another type.
template <class Item>
const Item* ItemOrDefault(const VehicleData& vehicle, VehicleItemType kind, int id) {
    return dynamic_cast<const Item*>(VehicleData::GetItemData(kind, id, vehicle.GetVehicleItemDataDefaultId(kind)));
}

}  // namespace

// Names that differ only in case are different stats: `HANDLING` is one that `Derive` reads,
// `Handling` one that it fills in. `RespawnTime` is stored in the member `RespawnSpeed`.
float VehicleStatData::GetValue(StatType type) const {
    switch (type) {
        case StatType::TopSpeed: return TopSpeed;
        case StatType::Acceleration: return Acceleration;
        case StatType::Handling: return Handling;
        case StatType::Braking: return Braking;
        case StatType::MaxNitro: return MaxNitro;
        case StatType::NitroPower: return NitroPower;
        case StatType::RespawnTime: return RespawnSpeed;
        case StatType::StartBoost: return StartBoost;
        case StatType::GearSwitchSpeed: return GearSwitchSpeed;
        case StatType::POWER: return POWER;
        case StatType::HANDLING: return HANDLING;
        case StatType::REACTION: return REACTION;
        case StatType::NITRO: return NITRO;
        default: return 0;
    }
}

// Spreads the four stats in capitals over eight detailed ones and overwrites those. The four are
// not changed, so the order of the assignments does not matter. `StartBoost` has no source here
// and keeps its value.
void VehicleStatData::Derive(const std::function<const VehicleStatTypeData*(StatType)>& typeOf) {
    const auto derive = [&](StatType source, StatType derived) {
        const VehicleStatTypeData* from = typeOf(source);
        const VehicleStatTypeData* to = typeOf(derived);
        // Without both ranges there is nothing to convert between, and the stat becomes 0.
        if (!from || !to) return 0.0f;
        // Carries the position within one range over to the other. If POWER runs from 0 to 100 and
        // TopSpeed from 200 to 300, a POWER of 50 lies halfway and gives 250.
        return Lerp(to->MinValue, to->MaxValue, InverseLerp(from->MinValue, from->MaxValue, GetValue(source)));
    };
    TopSpeed = derive(StatType::POWER, StatType::TopSpeed);
    Acceleration = derive(StatType::POWER, StatType::Acceleration);
    Handling = derive(StatType::HANDLING, StatType::Handling);
    Braking = derive(StatType::HANDLING, StatType::Braking);
    RespawnSpeed = derive(StatType::REACTION, StatType::RespawnTime);
    GearSwitchSpeed = derive(StatType::REACTION, StatType::GearSwitchSpeed);
    NitroPower = derive(StatType::NITRO, StatType::NitroPower);
    MaxNitro = derive(StatType::NITRO, StatType::MaxNitro);
}

const VehicleLevelData* VehicleClassData::GetVehicleLevelData(int rankIndex) const {
    return ElementAt(Levels, rankIndex);
}

const Price* VehicleClassData::GetStatUpgradePrice(int statLevel) const {
    return ElementAt(StatUpgradePrices, statLevel);
}

const std::vector<const VehicleData*>& VehicleData::GetSortedVehicles() {
    return DerivedLists::Current().Vehicles;
}

// Builds a new vector on each call, whereas the overload without a class hands out a reference to
// the shared list.
std::vector<const VehicleData*> VehicleData::GetSortedVehicles(VehicleClassType vehicleClass) {
    return Filtered(GetSortedVehicles(), [&](const VehicleData* car) { return car->ClassType == vehicleClass; });
}

std::vector<const VehicleData*> VehicleData::GetVehicleDatasByClass(VehicleClassType vehicleClass,
                                                                    ArenaType highestArena) {
    return Filtered(GetSortedVehicles(vehicleClass),
                    [&](const VehicleData* car) { return !car->IsLocked(highestArena); });
}

const VehicleData* VehicleData::GetRandomVehicleDataByClass(SeededRandom& rand, VehicleClassType vehicleClass) {
    // With `ArenaType::Max` as the highest arena, only a car whose unlock arena lies above that
    // value is left out, so a player's progress plays no part.
    return ListUtils::GetRandom(GetVehicleDatasByClass(vehicleClass, ArenaType::Max), rand);
}

const VehicleData* VehicleData::GetPrevious(VehicleType type) {
    return Neighbour(GetSortedVehicles(), type, -1);
}

const VehicleData* VehicleData::GetNext(VehicleType type) {
    return Neighbour(GetSortedVehicles(), type, 1);
}

int VehicleData::GetSortIndex() const {
    // Puts the class before the index within it, provided that `SortIndex` stays between 0 and
    // 999: class value 2 with index 15 gives 2015. The sum is formed in 64 bits so that it cannot
    // overflow before it is brought back to 32.
    return Wrap32(int64_t{ToInt(ClassType)} * 1000 + SortIndex);
}

const VehicleBrandData* VehicleData::GetVehicleBrandData() const {
    return VehicleBrandData::GetData(BrandType);
}

const VehicleClassData* VehicleData::GetVehicleClassData() const {
    return VehicleClassData::GetData(ClassType);
}

const VehicleLevelData* VehicleData::GetLevelData(int rankIndex) const {
    return GetVehicleClassData()->GetVehicleLevelData(rankIndex);
}

int VehicleData::GetRankLimit(int rankIndex) const {
    const int32_t* limit = ElementAt(GetVehicleClassData()->RankMaxLevels, rankIndex);
    return limit ? *limit : 0;
}

float VehicleData::GetUpgradeProgress(int rankIndex, int blueprints) const {
    // Each rank's entry holds the blueprints needed to reach that rank, so the goal is in the
    // entry after the current one.
    const VehicleLevelData* next = GetLevelData(rankIndex + 1);
    // Not capped at 1: with 20 needed, 5 blueprints give 0.25 and 30 give 1.5.
    return next ? static_cast<float>(blueprints) / static_cast<float>(next->BluePrintAmount) : 0;
}

int VehicleData::GetBluePrintsNeeded(int rankIndex, int blueprints) const {
    const VehicleLevelData* next = GetLevelData(rankIndex + 1);
    // Goes below zero when there are more blueprints than needed: 20 needed and 30 held give -10.
    return next ? Wrap32(int64_t{next->BluePrintAmount} - blueprints) : 0;
}

Price VehicleData::GetFuelRefillPrice(int fuelUnits) const {
    return GetVehicleClassData()->FuelRefillPrice * fuelUnits;
}

float VehicleData::GetVehicleStatValue(StatType type, int statLevel) const {
    // Has to come before the lookup, since a negative level would otherwise end up with the stats
    // of the last level.
    if (statLevel < 0) return 0;
    const VehicleStatData* stats = ElementAt(VehicleStats, statLevel);
    // Both this fallback and the one in `GetLastStatData` need `VehicleStats` to have at least one
    // entry.
    return (stats ? *stats : VehicleStats.back()).GetValue(type);
}

const VehicleStatData& VehicleData::GetLastStatData() const {
    // The first -1 turns the number of ranks into the last rank's index, the second turns that
    // rank's limit into a list index. With `MaxRank` 3 and limits of 5, 10 and 15, this reads
    // entry 14. A limit of 0 gives index -1 and so the last entry.
    const VehicleStatData* stats = ElementAt(VehicleStats, GetRankLimit(MaxRank - 1) - 1);
    return stats ? *stats : VehicleStats.back();
}

const VehicleStatTypeData* VehicleData::GetStatTypeData(StatType type) {
    return VehicleStatTypeData::GetData(type);
}

// A kind without a case gets 0 as its default id, so a new kind with a default of its own needs a
// case here.
int VehicleData::GetVehicleItemDataDefaultId(VehicleItemType kind) const {
    switch (kind) {
        case VehicleItemType::Color: return DefaultColorId;
        case VehicleItemType::Vinyl: return DefaultVinylId;
        case VehicleItemType::NitroFX: return DefaultNitroId;
        case VehicleItemType::Wheel: return DefaultWheelId;
        default: return 0;
    }
}

const ItemData* VehicleData::GetItemData(VehicleItemType kind, int id, int defaultId) {
    // Takes the default id as an argument because the method is static and has no car to ask;
    // `ItemOrDefault` supplies it for the four typed getters below.
    return VehicleItemData::GetVehicleItemData(kind, id, defaultId);
}

const VehicleColorData* VehicleData::GetColor(int id) const {
    return ItemOrDefault<VehicleColorData>(*this, VehicleItemType::Color, id);
}

const VehicleVinylData* VehicleData::GetVinyl(int id) const {
    return ItemOrDefault<VehicleVinylData>(*this, VehicleItemType::Vinyl, id);
}

const VehicleNitroFXData* VehicleData::GetNitroFX(int id) const {
    return ItemOrDefault<VehicleNitroFXData>(*this, VehicleItemType::NitroFX, id);
}

const VehicleWheelData* VehicleData::GetWheel(int id) const {
    return ItemOrDefault<VehicleWheelData>(*this, VehicleItemType::Wheel, id);
}

}  // namespace vx
