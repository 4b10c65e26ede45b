/// A store that sells at the balance data's list prices, takes no money, and signs receipts for the local server.
#pragma once

#include <map>

#include "services/store/Store.h"

namespace vx {

/// A `Reason` mode fails every purchase with the reason of that number.
VX_ENUM(StoreMode, Reason0, Reason1, Reason2, Reason3, Reason4, Reason5, Reason6, Reason7, Working, InitFailure,
        Unavailable);

class SimulatedStore : public Object, public Store {
public:
    void SetMode(StoreMode value);

    void Initialize(const std::vector<IAPProduct>& catalogue, StoreListener& newListener) override;
    const StoreProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const StoreProduct& product) override { Sell(product); }

private:
    Task<> Sell(StoreProduct product);

    StoreMode mode = StoreMode::Working;
    StoreListener* listener = nullptr;
    std::map<std::string, StoreProduct> products;
};

}  // namespace vx
