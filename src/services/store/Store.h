/// A store that sells products for real money.
#pragma once

#include <string>
#include <vector>

#include "player/PlayerNeeds.h"

namespace vx {

VX_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);

struct StoreProduct {
    std::string Id;
    std::string StoreSpecificId;
    bool IsAvailableToPurchase = false;
    std::string LocalizedPriceText;
    double LocalizedPrice = 0;
    std::string CurrencyCode;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// Returning confirms the purchase, and the store then forgets it.
    virtual void ProcessPurchase(const StoreProduct& product, const std::string& receipt) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class Store {
public:
    virtual ~Store() = default;

    /// A product may stand in the catalogue more than once. The listener lives as long as the process.
    virtual void Initialize(const std::vector<IAPProduct>& catalogue, StoreListener& listener) = 0;
    /// Null for an unknown id.
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    /// The listener gets one answer.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

}  // namespace vx
