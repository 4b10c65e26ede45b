/// The single record of global balance settings.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Curve.h"
#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/rewards/ComplexReward.h"
#include "data/rewards/Price.h"

namespace vx {

/// The identity of a computer-driven opponent.
struct BotData {
    int32_t Id = 0;
    std::string Name;
    AssetData Picture;
};
BOOST_DESCRIBE_STRUCT(BotData, (), (Id, Name, Picture))

/// A lower and an upper curve with a common multiplier.
struct CurveRange {
    Curve Lower;
    Curve Upper;
    float Multiplier = 1;
};
BOOST_DESCRIBE_STRUCT(CurveRange, (), (Lower, Upper, Multiplier))

struct GeneralData : ISingleData<GeneralData> {
    std::string GameName = "Vexmoor";
    int32_t GoldCoinPrice = 0;  ///< How much Soft one Hard is worth.
    Reward PlayerInitialItems;
    Price NameChangePrice;
    VehicleType FirstVehicle = VehicleType::Car_001;
    int32_t FreeCoinVideoPerDay = 2;
    int32_t UserLevelCap = 0;
    int32_t FuelRefillVideoSkipMinutes = 0;
    std::vector<ChestType> ChestRewardCycle;
    int32_t ChestOpenVideoSkipMinutes = 0;

    VehicleType TutorialVehicle = VehicleType::Car_001;
    int32_t TutorialVehicleLevel = 1;  ///< A rank index.
    int32_t TutorialVehicleVinyleId = 1;
    int32_t TutorialVehicleWheelId = 1;
    ComplexReward TutorialReward;

    std::vector<VehicleType> BotVehicles;
    std::vector<int32_t> BotVehicleVinyls;
    std::vector<int32_t> BotVehicleWheels;
    std::vector<std::string> botNames;
    std::vector<BotData> BotDatas;
    CurveRange OpponentTrophyRange;

    // Finishing a wait at once costs from GemMin, at TimeMin seconds or less, to GemMax, at TimeMax or more.
    int32_t TimeMin = 0;
    int32_t TimeMax = 0;
    int32_t GemMin = 0;
    int32_t GemMax = 0;
    Curve TimeToGemConvertRatio;

    std::string FBPageId;
    ComplexReward FBLoginReward;
    std::string SupportURL;
    std::string PrivacyPolicyURL;
    std::string TOSURL;
    std::string EULAURL;
    std::string YoutubeURL;
    std::string InstagramURL;
    std::string DiscordURL;
    std::string IOS_RateNowUrl;
    std::string Android_RateNowUrl;

    /// The Hard that `coin` Soft is worth, rounded up.
    int32_t GetGoldPrice(int32_t coin) const;
    int32_t GetCoinPrice(int32_t gold) const;
    /// The chest that a rewarded race earns, counting those races from 0.
    ChestType GetChestRewardCycle(int playCount) const;
    Price GetGemPriceByTime(double remainingSeconds) const;
    /// The lower and upper bound of the opponents' trophies.
    std::pair<int, int> GetOpponentTrophyMinMax(int userTrophies) const;
    const BotData* GetBotData(int64_t id) const;
    /// The assets that the first race needs, each once.
    std::vector<AssetData> GetFirstBundles() const;
};
BOOST_DESCRIBE_STRUCT(GeneralData, (),
                      (GameName, GoldCoinPrice, PlayerInitialItems, NameChangePrice, FirstVehicle, FreeCoinVideoPerDay,
                       UserLevelCap, FuelRefillVideoSkipMinutes, ChestRewardCycle, ChestOpenVideoSkipMinutes,
                       TutorialVehicle, TutorialVehicleLevel, TutorialVehicleVinyleId, TutorialVehicleWheelId,
                       TutorialReward, BotVehicles, BotVehicleVinyls, BotVehicleWheels, botNames, BotDatas,
                       OpponentTrophyRange, TimeMin, TimeMax, GemMin, GemMax, TimeToGemConvertRatio, FBPageId,
                       FBLoginReward, SupportURL, PrivacyPolicyURL, TOSURL, EULAURL, YoutubeURL, InstagramURL,
                       DiscordURL, IOS_RateNowUrl, Android_RateNowUrl))

}  // namespace vx
