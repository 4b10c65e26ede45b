/// The reward sale: a chain of priced rewards, bought in turn. Despite the name, a new chain is drawn each day.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "data/IData.h"
#include "data/rewards/ComplexReward.h"
#include "data/rewards/Price.h"

namespace vx {

struct WeeklyRewardInfo {
    vx::Price Price;
    ComplexReward Reward;

    /// Rolled with a fixed seed, so that the sale grants what it shows.
    ServerReward GetReward(const UserInfoForReward& userInfo) const;
};
BOOST_DESCRIBE_STRUCT(WeeklyRewardInfo, (), (Price, Reward))

struct WeeklyRewardData : IData<WeeklyRewardData> {
    int32_t Id = 0;
    std::vector<WeeklyRewardInfo> Infos;

    static std::string GetActualSeed(DateTime serverTime);
    static DateTime GetActualEndDate(DateTime serverTime);
    static const WeeklyRewardData* GetRandomWeeklyReward(DateTime serverTime);

    const Price* GetPrice(int index) const;
    std::optional<ServerReward> GetReward(int index, const UserInfoForReward& userInfo) const;
};
BOOST_DESCRIBE_STRUCT(WeeklyRewardData, (), (Id, Infos))

}  // namespace vx
