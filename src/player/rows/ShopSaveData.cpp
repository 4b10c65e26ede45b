/*
 * Ties the shop's rows to their columns and answers what depends on the day. Counts and dates stay
 * as they were last stored; the getters weigh them against the `serverTime` that the caller passes
 * and leave the row unchanged. Offers, sales and cards are looked up by the id in the row.
 */
#include "player/rows/ShopSaveData.h"

#include "core/plain/TimeUtils.h"
#include "data/economy/IAPData.h"
#include "data/economy/MonthlyCardData.h"
#include "data/economy/WeeklyRewardData.h"
#include "player/rows/RowFields.h"

namespace vx {

using enum eServerField;

void ShopSaveData::DescribeFields(RowFields& field) {
    field(UserId, Shop_UserId);
    field(IAPType, Shop_IAPType);
    field(ArenaType, Shop_Arena);
    field(BuyCount, Shop_BuyCount);
    field(BuyCountAllTime, Shop_BuyCountAllTime);
    field(LastBuyDate, Shop_LastBuyDate);
}

const IAPData* ShopSaveData::GetIAPData() const {
    return IAPData::GetData(IAPType);
}

bool ShopSaveData::IsNewDay(DateTime serverTime) const {
    return TimeUtils::IsNewDay(serverTime, LastBuyDate);
}

int32_t ShopSaveData::GetBuyCount(DateTime serverTime) const {
    const IAPData* offer = GetIAPData();
    // Three purchases made yesterday read as 0 today for an offer that resets daily, but as 3 for
    // one that does not or whose data is unknown. `BuyCount` itself keeps the 3.
    return offer && offer->NeedDailyReset() && IsNewDay(serverTime) ? 0 : BuyCount;
}

void PurchaseSaveData::DescribeFields(RowFields& field) {
    field(UserId, Purchase_UserID);
    field(ProductId, Purchase_ProductID);
    field(IsValid, Purchase_IsValid);
    field(Time, Purchase_TimeStamp);
}

// Needs a sale for `serverTime`, as the id is read straight from the drawn one.
WeeklyRewardSaveData::WeeklyRewardSaveData(int64_t userId, std::string seed, DateTime serverTime)
    : UserId(userId), Seed(std::move(seed)), Id(WeeklyRewardData::GetRandomWeeklyReward(serverTime)->Id) {}

void WeeklyRewardSaveData::DescribeFields(RowFields& field) {
    field(UserId, WeeklyReward_UserId);
    field(Seed, WeeklyReward_Seed);
    field(Id, WeeklyReward_Id);
    field(ActualIndex, WeeklyReward_ActualIndex);
}

const WeeklyRewardData* WeeklyRewardSaveData::GetWeeklyRewardData() const {
    return WeeklyRewardData::GetData(Id);
}

const Price* WeeklyRewardSaveData::GetPrice() const {
    const WeeklyRewardData* sale = GetWeeklyRewardData();
    // Also null when the sale's data is unknown, so null alone does not prove that all rewards are
    // bought.
    return sale ? sale->GetPrice(ActualIndex) : nullptr;
}

void MonthlyCardSaveData::DescribeFields(RowFields& field) {
    field(UserId, MonthlyCard_UserId);
    field(Id, MonthlyCard_Id);
    field(StartDate, MonthlyCard_StartDate);
    field(EndDate, MonthlyCard_EndDate);
    field(LastCollectDate, MonthlyCard_LastCollectDate);
}

const MonthlyCardData* MonthlyCardSaveData::GetMonthlyCardData() const {
    return MonthlyCardData::GetData(Id);
}

bool MonthlyCardSaveData::IsActive(DateTime serverTime) const {
    // Compared with midnight, not with `serverTime` itself, so the answer stays the same
    // throughout a day. An end date exactly at that midnight is no longer active.
    return EndDate > TimeUtils::GetMidnight(serverTime);
}

int MonthlyCardSaveData::GetRemainingDays(DateTime serverTime) const {
    // An end date three days after that midnight gives 2, and one day after gives 0, the last day.
    // An ended card gives a negative number, so ask `IsActive` first.
    return (EndDate - TimeUtils::GetMidnight(serverTime)).Days() - 1;
}

void FreeCoinVideoSaveData::DescribeFields(RowFields& field) {
    field(UserId, FreeCoinVideo_UserId);
    field(VideoCount, FreeCoinVideo_VideoCount);
    field(LastShowTime, FreeCoinVideo_LastShowDate);
}

int32_t FreeCoinVideoSaveData::GetVideoCount(DateTime serverTime) const {
    // Four videos watched yesterday count as 0 today, though `VideoCount` still says 4. Whoever
    // counts another video has to start from this result.
    return TimeUtils::IsNewDay(serverTime, LastShowTime) ? 0 : VideoCount;
}

}  // namespace vx
