/// An offer of the shop.
#pragma once

#include <vector>

#include "base/DateTime.h"
#include "core/plain/AssetData.h"
#include "core/plain/SeededRandom.h"
#include "data/IData.h"
#include "data/economy/IAPType.h"
#include "data/rewards/ComplexReward.h"
#include "data/rewards/Price.h"
#include "data/texts/LocalizableData.h"

namespace vx {

/// How an offer's reward is seeded. Only with Daily and Fix does the card show what will be granted.
VX_ENUM(SeedType, None = 0, FullRandom = 1, Daily = 2, Fix = 3);

struct IAPData : IData<IAPData, IAPType>, LocalizableData {
    IAPType Type = IAPType::None;
    int32_t MaxBuyCountPerDay = 0;  ///< 0 for no limit, as below.
    int32_t MaxBuyCount = 0;
    vx::SeedType SeedType = vx::SeedType::FullRandom;
    AssetData UIIcon;
    int32_t DiscountPercent = 0;
    int32_t ExtraRewardPercent = 0;
    bool IsBestOffer = false;
    bool IsMostPopular = false;
    bool HasDifferentPricePerPurchase = false;
    vx::Price Price;
    std::vector<vx::Price> PricePerPurchase;
    int32_t balanceHelpBasePrice = 0;
    int32_t balanceHelpIncrease = 0;
    ComplexReward Reward;
    bool IsBlueprintOffer = false;

    const vx::Price& GetPrice(int buyCount) const;
    bool IsBuyable(int buyCount) const { return buyCount < GetMaxBuyCount(); }
    int GetMaxBuyCount() const;
    bool NeedDailyReset() const { return MaxBuyCountPerDay > 0; }
    /// The generator to roll `Reward` with.
    SeededRandom GetRandom(DateTime serverTime) const;

    /// For authoring: fills `PricePerPurchase` with rising Hard prices from the two balance-help values.
    void AutoFillPrices();
};
BOOST_DESCRIBE_STRUCT(IAPData, (LocalizableData),
                      (Type, MaxBuyCountPerDay, MaxBuyCount, SeedType, UIIcon, DiscountPercent, ExtraRewardPercent,
                       IsBestOffer, IsMostPopular, HasDifferentPricePerPurchase, Price, PricePerPurchase,
                       balanceHelpBasePrice, balanceHelpIncrease, Reward, IsBlueprintOffer))

}  // namespace vx
