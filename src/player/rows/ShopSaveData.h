/// The small rows behind the shop: offers bought, store purchases, the reward sale, the monthly card and free videos.
#pragma once

#include "data/arenas/ArenaType.h"
#include "data/economy/IAPType.h"
#include "player/rows/TableSaveData.h"

namespace vx {

struct IAPData;
struct MonthlyCardData;
struct Price;
struct WeeklyRewardData;

/// The player's purchases of one offer.
class ShopSaveData : public TableSaveData {
public:
    ShopSaveData() = default;
    ShopSaveData(int64_t userId, vx::IAPType offer) : UserId(userId), IAPType(offer) {}

    int64_t UserId = 0;
    vx::IAPType IAPType = vx::IAPType::None;
    vx::ArenaType ArenaType = vx::ArenaType::None;  ///< For which the offer's current deal was drawn.
    int32_t BuyCount = 0;                           ///< On the day of `LastBuyDate`.
    int32_t BuyCountAllTime = 0;
    DateTime LastBuyDate;

    const IAPData* GetIAPData() const;
    bool IsNewDay(DateTime serverTime) const;
    /// 0 on a new day when the offer resets daily.
    int32_t GetBuyCount(DateTime serverTime) const;
    bool HasBalanceData() const override { return IsUnsetOrKnown(IAPType, GetIAPData()); }

protected:
    void DescribeFields(RowFields& field) override;
};

/// One purchase in the store.
class PurchaseSaveData : public TableSaveData {
public:
    int64_t UserId = 0;
    std::string ProductId;
    bool IsValid = false;  ///< The server accepted the receipt.
    DateTime Time;

protected:
    void DescribeFields(RowFields& field) override;
};

/// How far the player has come in one reward sale.
class WeeklyRewardSaveData : public TableSaveData {
public:
    WeeklyRewardSaveData() = default;
    /// At the start of the sale that is drawn for that time.
    WeeklyRewardSaveData(int64_t userId, std::string seed, DateTime serverTime);

    int64_t UserId = 0;
    std::string Seed;  ///< Of the day: despite the name, each day has its own sale.
    int32_t Id = 0;
    int32_t ActualIndex = 0;

    const WeeklyRewardData* GetWeeklyRewardData() const;
    /// Of the reward on offer; null once all are bought.
    const Price* GetPrice() const;
    bool HasBalanceData() const override { return IsUnsetOrKnown(Id, GetWeeklyRewardData()); }

protected:
    void DescribeFields(RowFields& field) override;
};

class MonthlyCardSaveData : public TableSaveData {
public:
    int64_t UserId = 0;
    int32_t Id = 0;
    DateTime StartDate;
    DateTime EndDate;
    DateTime LastCollectDate;

    const MonthlyCardData* GetMonthlyCardData() const;
    bool IsActive(DateTime serverTime) const;
    /// Not counting today.
    int GetRemainingDays(DateTime serverTime) const;
    bool HasBalanceData() const override { return IsUnsetOrKnown(Id, GetMonthlyCardData()); }

protected:
    void DescribeFields(RowFields& field) override;
};

class FreeCoinVideoSaveData : public TableSaveData {
public:
    int64_t UserId = 0;
    int32_t VideoCount = 0;  ///< On the day of `LastShowTime`.
    DateTime LastShowTime;

    /// The videos watched on that day.
    int32_t GetVideoCount(DateTime serverTime) const;

protected:
    void DescribeFields(RowFields& field) override;
};

}  // namespace vx
