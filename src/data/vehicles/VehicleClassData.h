/// A car class: what its cars' ranks, stat levels and fuel cost.
#pragma once

#include <vector>

#include "base/Math.h"
#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/rewards/Price.h"
#include "data/texts/LocalizableData.h"

namespace vx {

/// One rank of a car.
struct VehicleLevelData {
    vx::Price Price;
    int32_t BluePrintAmount = 0;  ///< Needed to reach this rank.
};
BOOST_DESCRIBE_STRUCT(VehicleLevelData, (), (Price, BluePrintAmount))

struct VehicleClassData : IData<VehicleClassData, VehicleClassType>, LocalizableData {
    VehicleClassType Type = VehicleClassType::None;
    vx::Color Color;
    AssetData BlueprintCardBG;
    std::vector<VehicleLevelData> Levels;  ///< By rank index.
    Price PaintColorChangePrice;
    Price UnlockPrice;
    std::vector<Price> StatUpgradePrices;  ///< By stat level.
    std::vector<int32_t> RankMaxLevels;    ///< The highest stat level of each rank.
    int32_t FuelRefillTimeMinutes = 0;     ///< For one unit, as is the price.
    Price FuelRefillPrice;

    /// Both give null outside their list.
    const VehicleLevelData* GetVehicleLevelData(int rankIndex) const;
    const Price* GetStatUpgradePrice(int statLevel) const;
};
BOOST_DESCRIBE_STRUCT(VehicleClassData, (LocalizableData),
                      (Type, Color, BlueprintCardBG, Levels, PaintColorChangePrice, UnlockPrice, StatUpgradePrices,
                       RankMaxLevels, FuelRefillTimeMinutes, FuelRefillPrice))

}  // namespace vx
