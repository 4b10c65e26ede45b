/// The places in the game at which an ad is shown.
#pragma once

#include <string_view>

namespace vx {

// Describes an ad place by its name and kind, and lists the game's places as constants. They are
// of the struct's own type, which is incomplete inside its braces, so they are declared there and
// defined below it. A constant that gives just a name is a rewarded ad, by the default of Type. ID
// views its text without owning it, so the text must outlive the placement, as string literals do.
// Two placements are equal when both name and kind match.
struct AdPlacement {
    enum class PlacementType { Interstitial = 0, Rewarded = 1 };

    std::string_view ID;  ///< The name that the ad network and the analytics know.
    PlacementType Type = PlacementType::Rewarded;

    static const AdPlacement DEFAULT_INTERSTITIAL, WEEKLY_CHEST_VIDEO, FREE_COIN_VIDEO, VEHICLE_FUEL_REFILL,
        SPEED_UP_CHEST, WEEKLY_REWARD, ARENA1_START, OPEN_CHEST, UPGRADE_VEHICLE_STAT, REGAIN_LOST_COINS;

    bool operator==(const AdPlacement&) const = default;
};

inline constexpr AdPlacement AdPlacement::DEFAULT_INTERSTITIAL{"DefaultInterstitial", PlacementType::Interstitial};
inline constexpr AdPlacement AdPlacement::WEEKLY_CHEST_VIDEO{"WeeklyChest"};
inline constexpr AdPlacement AdPlacement::FREE_COIN_VIDEO{"FreeCoin"};
inline constexpr AdPlacement AdPlacement::VEHICLE_FUEL_REFILL{"VehicleFuelRefill"};
inline constexpr AdPlacement AdPlacement::SPEED_UP_CHEST{"SpeedUpChest"};
inline constexpr AdPlacement AdPlacement::WEEKLY_REWARD{"WeeklyReward"};
inline constexpr AdPlacement AdPlacement::ARENA1_START{"Arena1Start"};
inline constexpr AdPlacement AdPlacement::OPEN_CHEST{"OpenChest"};
inline constexpr AdPlacement AdPlacement::UPGRADE_VEHICLE_STAT{"UpgradeVehicleStat"};
inline constexpr AdPlacement AdPlacement::REGAIN_LOST_COINS{"RegainLostCoins"};

}  // namespace vx
