/*
 * Prices the skipping of a chest's wait from the general data, and rolls a free chest's reward.
 */
#include "data/economy/ChestData.h"

#include "core/plain/TimeUtils.h"
#include "data/GeneralData.h"

namespace vx {

Price ChestData::GetSpeedUpPrice(double remainingSeconds) {
    return GeneralData::GetData()->GetGemPriceByTime(remainingSeconds);
}

ServerReward FreeChestData::GetReward(const UserInfoForReward& userInfo, DateTime serverTime) const {
    // Seeded by the exact time given, not by its day.
    SeededRandom rand = TimeUtils::GetRandom(serverTime);
    return Reward.GetReward(rand, userInfo);
}

}  // namespace vx
