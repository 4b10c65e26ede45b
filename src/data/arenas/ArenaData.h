/// An arena: a track with its world, lanes and traffic, what it costs to enter and what it pays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/arenas/CarSeriesData.h"
#include "data/economy/IAPType.h"
#include "data/rewards/ComplexReward.h"
#include "data/rewards/Price.h"
#include "data/texts/LocalizableData.h"

namespace vx {

struct IAPData;

struct LaneData {
    float PosX = 0;           ///< The lane's centre across the road, in metres.
    bool isOpposite = false;  ///< Its traffic comes towards the player.
    float MinDistance = 100;  ///< Gaps in the traffic, in metres.
    float MaxDistance = 200;
    float MinSpeed = 17;  ///< Of the traffic, in metres a second.
    float MaxSpeed = 20;
    float LaneWidth = 0;
};
BOOST_DESCRIBE_STRUCT(LaneData, (), (PosX, isOpposite, MinDistance, MaxDistance, MinSpeed, MaxSpeed, LaneWidth))

struct HelicopterAnim {
    float Distance = 0;
    int32_t AnimIdx = 0;
};
BOOST_DESCRIBE_STRUCT(HelicopterAnim, (), (Distance, AnimIdx))

/// How fast computer-driven opponents are, in km/h x 0.28.
struct AI_Params {
    float MaxSpeed = 55;
    float AccelerationMinSpeed = 5;
    float AccelerationMaxSpeed = 3;
};
BOOST_DESCRIBE_STRUCT(AI_Params, (), (MaxSpeed, AccelerationMinSpeed, AccelerationMaxSpeed))

struct ArenaData : IData<ArenaData, ArenaType>, LocalizableData {
    ArenaType Type = ArenaType::None;
    bool IsEnabled = true;
    bool IsVisible = true;
    IAPType SurvivalPackType = IAPType::None;  ///< The offer sold on this arena's screens.
    VehicleClassTypeFilter VehicleTypeFilter = VehicleClassTypeFilter::All;
    int32_t UnlockUserTrophyCount = 0;
    int32_t MaxCollectableTrophyCount = 0;
    AssetData UICardPrefab;  ///< The card's picture.
    AssetData UILogo;
    Price EntryPrice;
    std::vector<ComplexReward> Rewards;  ///< By finishing position, first place first.
    SerializableDictionary<ChestType, ComplexReward> ChestRewards;

    bool EnableHelicopter = false;
    std::vector<HelicopterAnim> HelicopterAnims;
    bool EnablePoliceRadio = false;
    int32_t BigVehicleDensity = 5;  ///< The three densities are percentages of the traffic.
    int32_t BarrierDensity = 0;
    int32_t PoliceCarDensity = 0;
    float GenerateStartFix = 0;  ///< How far down the road the traffic begins, in metres.
    vx::WorldType WorldType = vx::WorldType::TestWorld;
    int32_t TrackLenth = 2000;  ///< Metres.
    std::vector<int32_t> Seeds;
    std::vector<int32_t> Segments;  ///< Indexes into the world's `RoadSegments`, in road order.
    std::vector<LaneData> LanesDatas;
    AssetData CurveData;
    int32_t TrafficForwardDensityForGUI = 0;
    int32_t TrafficBackwardDensityForGUI = 0;
    std::vector<AssetData> RoadLightmaps;  ///< One for each kilometre.
    int32_t ClanScorePerMatch = 0;
    CarSeriesArenaData CarSeriesData;
    AI_Params AIParams;

    /// The visible arenas, lowest first.
    static const std::vector<const ArenaData*>& GetSortedDatas();
    /// The highest arena that so many trophies unlock; at least the first.
    static const ArenaData* GetHighestArena(int trophies);

    bool IsArenaVisible() const { return IsVisible; }
    bool IsTutorial() const { return Type == ArenaType::Tutorial; }
    /// The number shown on this arena's chests.
    std::string GetArenaNameForChest() const;

    int32_t GetWinTrophiesCount() const;
    /// Negative for a loss.
    int32_t GetLossTrophiesCount() const;
    /// The Soft of the first place.
    int32_t GetRewardAmount() const;
    int32_t GetEntryPriceAmount() const;
    /// The trophies at stake: what the last place loses.
    Price GetTrophiePrice() const;
    Reward GetTrophiePriceReward() const;
    /// A fifth of each of the four racers' entry fees.
    Reward GetExtraPriceReward() const;

    /// Nothing for a position that has no reward.
    std::optional<ServerReward> GetReward(int positionIndex, SeededRandom& rand,
                                          const UserInfoForReward& userInfo) const;
    /// Rolls one of this arena's chests, whatever arena the context names.
    std::optional<Reward> GetChestReward(ChestType type, SeededRandom& rand, UserInfoForReward userInfo) const;
    int32_t GetGuaranteedBlueprintCount(ChestType type, VehicleClassType vehicleClass) const;
    int32_t GetAllBlueprintCount(ChestType type) const;
    const IAPData* GetSurvivalPackData() const;

    int32_t GetRandomSeed(DateTime serverTime) const;
    float GetLaneWidth() const;
    bool IsInOppositeLane(float x) const;
};
BOOST_DESCRIBE_STRUCT(ArenaData, (LocalizableData),
                      (Type, IsEnabled, IsVisible, SurvivalPackType, VehicleTypeFilter, UnlockUserTrophyCount,
                       MaxCollectableTrophyCount, UICardPrefab, UILogo, EntryPrice, Rewards, ChestRewards,
                       EnableHelicopter, HelicopterAnims, EnablePoliceRadio, BigVehicleDensity, BarrierDensity,
                       PoliceCarDensity, GenerateStartFix, WorldType, TrackLenth, Seeds, Segments, LanesDatas,
                       CurveData, TrafficForwardDensityForGUI, TrafficBackwardDensityForGUI, RoadLightmaps,
                       ClanScorePerMatch, CarSeriesData, AIParams))

}  // namespace vx
