/// The names of the cars, their makes, classes and stats, and of the kinds of item that dress them.
#pragma once

#include "base/Enum.h"

namespace vx {

VX_ENUM(VehicleType, None = 0, Car_001 = 1, Car_002 = 2, Car_003 = 3, Car_004 = 4, Car_005 = 5, Car_006 = 6,
        Car_007 = 7, Car_008 = 8, Car_009 = 9, Car_010 = 10, Car_011 = 11, Car_012 = 12, Car_013 = 13, Car_014 = 14,
        Car_015 = 15, Car_016 = 16, Car_017 = 17, Car_018 = 18, Car_019 = 19, Car_020 = 20, Car_021 = 21, Car_022 = 22,
        Car_023 = 23, Car_024 = 24, Car_025 = 25, Car_026 = 26, Car_027 = 27, Car_028 = 28, Car_029 = 29, Car_030 = 30);

VX_ENUM(VehicleBrandType, None = 0, Brand_001 = 1, Brand_002 = 2, Brand_003 = 3, Brand_004 = 4, Brand_005 = 5,
        Brand_006 = 6, Brand_007 = 7, Brand_008 = 8);

VX_ENUM(VehicleClassType, None = 0, Class_C = 1, Class_B = 2, Class_A = 3);

/// A bit set of car classes.
VX_ENUM(VehicleClassTypeFilter, None = 0, Class_C = 1, Class_B = 2, Class_A = 4, All = 7);

VX_ENUM(VehicleItemType, None = 0, Color = 1, Vinyl = 2, NitroFX = 3, Wheel = 4, MAX = 5);

VX_ENUM(ItemRarity, None = 0, Common = 1, Rare = 2, Epic = 3);

/// The player upgrades the four in capitals; the others follow from them.
VX_ENUM(StatType, None = 0, TopSpeed = 1, Acceleration = 2, Handling = 3, Braking = 4, MaxNitro = 5, NitroPower = 6,
        RespawnTime = 7, StartBoost = 8, POWER = 9, HANDLING = 10, REACTION = 11, NITRO = 12, GearSwitchSpeed = 13);

}  // namespace vx
