/// A car's stats at one level, and the kinds of stat with their ranges.
#pragma once

#include <functional>

#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/texts/LocalizableData.h"
#include "data/vehicles/VehicleType.h"

namespace vx {

struct VehicleStatTypeData;

/// `TopSpeed` is in km/h; the others run from 0 to 100.
struct VehicleStatData {
    float TopSpeed = 0;
    float Acceleration = 0;
    float Handling = 0;
    float Braking = 0;
    float MaxNitro = 0;
    float NitroPower = 0;
    float RespawnSpeed = 0;
    float StartBoost = 0;
    float GearSwitchSpeed = 0;
    float POWER = 0;
    float HANDLING = 0;
    float REACTION = 0;
    float NITRO = 0;

    float GetValue(StatType type) const;
    /// Sets the lesser stats, but for `StartBoost`, from the four in capitals: each takes the place in its own range
    /// that its source has in its. `typeOf` gives the ranges.
    void Derive(const std::function<const VehicleStatTypeData*(StatType)>& typeOf);
    bool operator==(const VehicleStatData&) const = default;
};
BOOST_DESCRIBE_STRUCT(VehicleStatData, (),
                      (TopSpeed, Acceleration, Handling, Braking, MaxNitro, NitroPower, RespawnSpeed, StartBoost,
                       GearSwitchSpeed, POWER, HANDLING, REACTION, NITRO))

struct VehicleStatTypeData : IData<VehicleStatTypeData, StatType>, LocalizableData {
    using StatType = vx::StatType;

    StatType Type = StatType::None;
    float MinValue = 0;
    float MaxValue = 0;
    AssetData Icon;
    int32_t MaxUpgradingTimesPerCar = 3;
    bool IsVisibleOnUI = false;
};
BOOST_DESCRIBE_STRUCT(VehicleStatTypeData, (LocalizableData),
                      (Type, MinValue, MaxValue, Icon, MaxUpgradingTimesPerCar, IsVisibleOnUI))

}  // namespace vx
