/*
 * Sums up what a card grants over its whole run, and builds the message that delivers its daily
 * rewards.
 */
#include "data/economy/MonthlyCardData.h"

namespace vx {

Reward MonthlyCardData::GetTotalReward() const {
    constexpr int DaysPerCard = 30;
    Reward total;
    total.AddReward(PurchaseReward);
    for (int day = 0; day < DaysPerCard; ++day) total.AddReward(DailyReward);
    return total;
}

std::optional<MessageData> MonthlyCardData::GetDailyRewardMessage(int dayCount, DateTime, DateTime) const {
    if (dayCount == 0) return std::nullopt;
    MessageData message;
    message.Title = Title;
    message.Text = Text;
    message.Reward = DailyReward;
    // One message covers all the days: for 3 days, a daily 50 of a currency becomes 150.
    message.Reward.MultiplyCurrencies(static_cast<float>(dayCount));
    return message;
}

}  // namespace vx
