/// The pickups on the road.
#pragma once

#include "base/Enum.h"
#include "core/plain/AssetData.h"
#include "data/IData.h"

namespace vx {

VX_ENUM(PowerupType, None = 0, Nitro = 1);

struct PowerupData : IData<PowerupData, PowerupType> {
    PowerupType Type = PowerupType::None;
    AssetData Model;
};
BOOST_DESCRIBE_STRUCT(PowerupData, (), (Type, Model))

}  // namespace vx
