/*
 * Draws the day's chain of priced rewards and hands out its steps by index. The draw, the seed
 * text and the end date all start from the midnight of the server time, so they change together.
 */
#include "data/economy/WeeklyRewardData.h"

#include "core/plain/ListUtils.h"
#include "core/plain/TimeUtils.h"
#include "data/shared/Lookup.h"

namespace vx {

ServerReward WeeklyRewardInfo::GetReward(const UserInfoForReward& userInfo) const {
    return Reward.GetFixedSeedReward(userInfo);
}

std::string WeeklyRewardData::GetActualSeed(DateTime serverTime) {
    return SeedText(TimeUtils::GetMidnight(serverTime));
}

DateTime WeeklyRewardData::GetActualEndDate(DateTime serverTime) {
    return TimeUtils::GetMidnight(serverTime).AddDays(1);
}

const WeeklyRewardData* WeeklyRewardData::GetRandomWeeklyReward(DateTime serverTime) {
    SeededRandom rand = TimeUtils::GetRandom(TimeUtils::GetMidnight(serverTime));
    return ListUtils::GetRandom(GetDatas(), rand);
}

const Price* WeeklyRewardData::GetPrice(int index) const {
    // An index outside the chain gives null here and an empty optional in GetReward, so a caller
    // can tell that there is no such step.
    const WeeklyRewardInfo* info = ElementAt(Infos, index);
    return info ? &info->Price : nullptr;
}

std::optional<ServerReward> WeeklyRewardData::GetReward(int index, const UserInfoForReward& userInfo) const {
    const WeeklyRewardInfo* info = ElementAt(Infos, index);
    return info ? std::optional(info->GetReward(userInfo)) : std::nullopt;
}

}  // namespace vx
