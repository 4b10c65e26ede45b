/// A cost: a product of the store, a rewarded video, or amounts of the game's currencies.
#pragma once

#include <string>
#include <vector>

#include "data/rewards/Reward.h"

namespace vx {

VX_ENUM(IAPProductType, Consumable = 0, NonConsumable = 1, Subscription = 2);

struct IAPProduct {
    std::string Name;  ///< The store's product id.
    IAPProductType ProductType = IAPProductType::Consumable;
    std::string DebugPrice;  ///< The list price, such as "$0.99". The game shows the store's own text.

    bool IsValid() const { return !Name.empty(); }
    bool operator==(const IAPProduct&) const = default;
};
BOOST_DESCRIBE_STRUCT(IAPProduct, (), (Name, ProductType, DebugPrice))

struct Price {
    IAPProduct Product;                      ///< Nameless unless this is a store purchase.
    std::vector<CurrencyReward> Currencies;  ///< Never merged: one currency may stand twice.

    void AddCurrency(CurrencyType type, int32_t amount) { Currencies.push_back({type, amount}); }
    Price operator*(int32_t mul) const;
    Price operator+(const Price& other) const;

    bool HasType(CurrencyType type) const { return GetCurrency(type) != nullptr; }
    /// The first entry of that currency, or null.
    const CurrencyReward* GetCurrency(CurrencyType type) const;
    int32_t GetCurrencyAmount(CurrencyType type) const;
    /// The first entry that is not Soft, else the last entry, else null.
    const CurrencyReward* GetFirstCurrency() const;

    bool IsIAP() const { return Product.IsValid(); }
    bool IsVideo() const { return HasType(CurrencyType::Video); }
    bool IsGameCurrency() const { return !Currencies.empty() && !IsVideo(); }
    /// A video counts as free.
    bool IsFree() const { return !IsIAP() && !IsGameCurrency(); }
    /// Whether being able to pay it earns a badge: the game never nudges the player to spend Hard.
    bool IsBadgePrice() const { return IsGameCurrency() && !HasType(CurrencyType::Hard); }
    bool operator==(const Price&) const = default;
};
BOOST_DESCRIBE_STRUCT(Price, (), (Product, Currencies))

}  // namespace vx
