/*
 * Works out an offer's price, purchase limit and reward seed from its record.
 */
#include "data/economy/IAPData.h"

#include "core/plain/TimeUtils.h"
#include "data/shared/Lookup.h"

namespace vx {

const Price& IAPData::GetPrice(int buyCount) const {
    if (!HasDifferentPricePerPurchase) return Price;
    // Past the end of the list the last price holds: with prices 50, 75 and 100, buy counts 0, 1
    // and 2 take them in turn, and 5 still pays 100.
    const vx::Price* price = ElementAt(PricePerPurchase, std::max(buyCount, 0));
    return price ? *price : PricePerPurchase.back();
}

int IAPData::GetMaxBuyCount() const {
    constexpr int Unlimited = 100'000'000;
    // The overall limit takes precedence over the daily one.
    if (MaxBuyCount > 0) return MaxBuyCount;
    return MaxBuyCountPerDay > 0 ? MaxBuyCountPerDay : Unlimited;
}

SeededRandom IAPData::GetRandom(DateTime serverTime) const {
    if (SeedType == SeedType::Fix) return SeededRandom(1);
    // Midnight gives Daily one seed for the whole day; the other kinds are seeded by the time
    // itself.
    return TimeUtils::GetRandom(SeedType == SeedType::Daily ? TimeUtils::GetMidnight(serverTime) : serverTime);
}

void IAPData::AutoFillPrices() {
    PricePerPurchase.clear();
    for (int purchase = 0; purchase < MaxBuyCount; ++purchase)
        PricePerPurchase.emplace_back().AddCurrency(CurrencyType::Hard,
                                                    balanceHelpBasePrice + purchase * balanceHelpIncrease);
}

}  // namespace vx
