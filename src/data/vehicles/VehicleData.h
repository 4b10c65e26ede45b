/// The cars and their makes.
#pragma once

#include <vector>

#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/arenas/ArenaType.h"
#include "data/rewards/Price.h"
#include "data/texts/LocalizableData.h"
#include "data/vehicles/VehicleStatData.h"

namespace vx {

class SeededRandom;
struct VehicleClassData;
struct VehicleColorData;
struct VehicleLevelData;
struct VehicleNitroFXData;
struct VehicleVinylData;
struct VehicleWheelData;

struct VehicleBrandData : IData<VehicleBrandData, VehicleBrandType>, LocalizableData {
    VehicleBrandType Type = VehicleBrandType::None;
    AssetData Icon;
};
BOOST_DESCRIBE_STRUCT(VehicleBrandData, (LocalizableData), (Type, Icon))

struct VehicleData : IData<VehicleData, VehicleType>, LocalizableData {
    VehicleType Type = VehicleType::None;
    VehicleBrandType BrandType = VehicleBrandType::None;
    VehicleClassType ClassType = VehicleClassType::None;
    ArenaType UnlockArenaIndex = ArenaType::None;
    int32_t SortIndex = 0;  ///< Within the class.
    int32_t MaxFuel = 0;
    int32_t MaxRank = 3;
    bool Enabled = true;
    float DefaultHue = 0.5f;
    float DefaultBrightness = 0.5f;
    AssetData Vehicle_UI;
    AssetData Vehicle_Ingame;
    AssetData UICard;
    float Steering = 0;
    float ShiftLength = 0;
    int32_t DefaultColorId = 1;
    int32_t DefaultVinylId = 0;
    int32_t DefaultNitroId = 0;
    int32_t DefaultWheelId = 0;
    std::vector<VehicleStatData> VehicleStats;  ///< By stat level.

    /// The enabled cars, class C first.
    static const std::vector<const VehicleData*>& GetSortedVehicles();
    static std::vector<const VehicleData*> GetSortedVehicles(VehicleClassType vehicleClass);
    /// Those of the class that are unlocked at that arena.
    static std::vector<const VehicleData*> GetVehicleDatasByClass(VehicleClassType vehicleClass,
                                                                  ArenaType highestArena);
    static const VehicleData* GetRandomVehicleDataByClass(SeededRandom& rand, VehicleClassType vehicleClass);
    /// The neighbours in the sorted list; null at its ends.
    static const VehicleData* GetPrevious(VehicleType type);
    static const VehicleData* GetNext(VehicleType type);
    int GetSortIndex() const;

    const VehicleBrandData* GetVehicleBrandData() const;
    const VehicleClassData* GetVehicleClassData() const;
    const VehicleLevelData* GetLevelData(int rankIndex) const;
    /// The highest stat level of a rank; 0 past the last.
    int GetRankLimit(int rankIndex) const;
    /// Towards the next rank; both are 0 when there is none.
    float GetUpgradeProgress(int rankIndex, int blueprints) const;
    int GetBluePrintsNeeded(int rankIndex, int blueprints) const;
    bool IsLocked(ArenaType highestArena) const { return highestArena < UnlockArenaIndex; }
    bool IsMaxed(int rank) const { return rank >= MaxRank; }
    Price GetFuelRefillPrice(int fuelUnits) const;

    /// 0 for a negative level; the last level serves for all above it.
    float GetVehicleStatValue(StatType type, int statLevel) const;
    /// The stats at the top level of the last rank.
    const VehicleStatData& GetLastStatData() const;
    static const VehicleStatTypeData* GetStatTypeData(StatType type);

    int GetVehicleItemDataDefaultId(VehicleItemType kind) const;
    static const ItemData* GetItemData(VehicleItemType kind, int id, int defaultId);
    /// The item with that id, else this car's default of the kind, else null.
    const VehicleColorData* GetColor(int id) const;
    const VehicleVinylData* GetVinyl(int id) const;
    const VehicleNitroFXData* GetNitroFX(int id) const;
    const VehicleWheelData* GetWheel(int id) const;
};
BOOST_DESCRIBE_STRUCT(VehicleData, (LocalizableData),
                      (Type, BrandType, ClassType, UnlockArenaIndex, SortIndex, MaxFuel, MaxRank, Enabled, DefaultHue,
                       DefaultBrightness, Vehicle_UI, Vehicle_Ingame, UICard, Steering, ShiftLength, DefaultColorId,
                       DefaultVinylId, DefaultNitroId, DefaultWheelId, VehicleStats))

}  // namespace vx
