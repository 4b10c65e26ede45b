/// The monthly battle pass. The season's number picks its list of levels, so all players see the same one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/IData.h"
#include "data/rewards/ComplexReward.h"
#include "data/rewards/Price.h"
#include "data/shared/SerializableDateTime.h"

namespace vx {

struct BattlePassLevel {
    int32_t NeedXP = 0;  ///< Of this level alone.
    ComplexReward FreeReward;
    ComplexReward PassLicenseReward;

    /// Rolled with a fixed seed, so that a level grants what it shows.
    ServerReward GetFreeReward(const UserInfoForReward& userInfo) const;
    ServerReward GetPaidReward(const UserInfoForReward& userInfo) const;
};
BOOST_DESCRIBE_STRUCT(BattlePassLevel, (), (NeedXP, FreeReward, PassLicenseReward))

struct BattlePassRewards {
    std::vector<BattlePassLevel> Levels;

    const BattlePassLevel* GetLevel(int levelIndex) const;
    const BattlePassLevel* GetLastLevel() const;
    /// The first level that so much XP has not reached; the number of levels when it has reached all.
    int GetNextLevelIndex(int xp) const;
    /// The XP of all levels up to and including that one.
    int GetNeedXP(int levelIndex) const;
    int GetAllXP() const;
    float GetProgress(int xp) const;
};
BOOST_DESCRIBE_STRUCT(BattlePassRewards, (), (Levels))

struct BattlePassData : ISingleData<BattlePassData> {
    vx::Price Price;
    vx::Price BundlePrice;
    int32_t BundleRewardKeys = 0;  ///< The XP that the bundle adds.
    SerializableDateTime FirstSeasonMonth;
    std::vector<BattlePassRewards> Rewards;

    static std::string GetActualSeed(DateTime serverTime);
    static DateTime GetEndDate(DateTime serverTime);
    static bool WillEndInDays(int days, DateTime serverTime);
    int GetSeason(DateTime serverTime) const;
    int GetSeason(std::string_view seed) const;

    /// The season's list, on which the queries below work.
    const BattlePassRewards* GetActualRewards(DateTime serverTime) const;
    const BattlePassLevel* GetLevel(DateTime serverTime, int levelIndex) const;
    const BattlePassLevel* GetLastLevel(DateTime serverTime) const;
    int GetNextLevelIndex(DateTime serverTime, int xp) const;
    int GetNeedXP(DateTime serverTime, int levelIndex) const;
    int GetAllXP(DateTime serverTime) const;
    float GetProgress(DateTime serverTime, int xp) const;
};
BOOST_DESCRIBE_STRUCT(BattlePassData, (), (Price, BundlePrice, BundleRewardKeys, FirstSeasonMonth, Rewards))

}  // namespace vx
