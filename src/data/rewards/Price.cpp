/*
 * Computes new prices from old ones, leaving the operands untouched, and picks out single entries.
 */
#include "data/rewards/Price.h"

#include "data/shared/Lookup.h"

namespace vx {

Price Price::operator*(int32_t mul) const {
    Price product = *this;
    // The product is formed in 64 bits, so it cannot overflow before Wrap32 reduces it.
    for (CurrencyReward& entry : product.Currencies) entry.Amount = Wrap32(int64_t{entry.Amount} * mul);
    return product;
}

Price Price::operator+(const Price& other) const {
    Price sum = *this;
    sum.Currencies.insert(sum.Currencies.end(), other.Currencies.begin(), other.Currencies.end());
    return sum;
}

const CurrencyReward* Price::GetCurrency(CurrencyType type) const {
    return FindBy(Currencies, &CurrencyReward::Type, type);
}

int32_t Price::GetCurrencyAmount(CurrencyType type) const {
    // Duplicates are not added up: for entries of 50 and 30 Soft the answer is 50.
    const CurrencyReward* entry = GetCurrency(type);
    return entry ? entry->Amount : 0;
}

const CurrencyReward* Price::GetFirstCurrency() const {
    for (const CurrencyReward& entry : Currencies)
        if (entry.Type != CurrencyType::Soft) return &entry;
    return Currencies.empty() ? nullptr : &Currencies.back();
}

}  // namespace vx
