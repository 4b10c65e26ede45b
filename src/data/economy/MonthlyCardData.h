/// The monthly card: a reward at purchase and one for each of the next thirty days.
#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "data/IData.h"
#include "data/rewards/Price.h"
#include "data/social/MessageData.h"

namespace vx {

struct MonthlyCardData : IData<MonthlyCardData> {
    int32_t Id = 0;
    vx::Price Price;
    Reward PurchaseReward;
    Reward DailyReward;
    Reward RenewReward;
    std::string Title;  ///< This and `Text` are the text ids of the daily message.
    std::string Text;

    Reward GetTotalReward() const;
    /// The message that carries the reward of so many days; nothing for none.
    std::optional<MessageData> GetDailyRewardMessage(int dayCount, DateTime lastCollectDate, DateTime endDate) const;
};
BOOST_DESCRIBE_STRUCT(MonthlyCardData, (), (Id, Price, PurchaseReward, DailyReward, RenewReward, Title, Text))

}  // namespace vx
