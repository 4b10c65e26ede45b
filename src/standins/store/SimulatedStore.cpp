#include "standins/store/SimulatedStore.h"

#include "base/Text.h"
#include "server/protocol/SimulatedServices.h"
#include "standins/shared/StandInDialog.h"

namespace vx {

void SimulatedStore::SetMode(StoreMode value) {
    mode = value;
    for (auto& [id, product] : products) product.IsAvailableToPurchase = mode != StoreMode::Unavailable;
}

void SimulatedStore::Initialize(const std::vector<IAPProduct>& catalogue, StoreListener& newListener) {
    listener = &newListener;
    if (mode == StoreMode::InitFailure)
        return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);

    for (const IAPProduct& product : catalogue) {
        const auto price = text::Parse<double>(text::Replace(product.DebugPrice, "$", ""));
        if (!price) continue;
        products[product.Name] = {.Id = product.Name,
                                  .StoreSpecificId = product.Name,
                                  .IsAvailableToPurchase = mode != StoreMode::Unavailable,
                                  .LocalizedPriceText = product.DebugPrice,
                                  .LocalizedPrice = *price,
                                  .CurrencyCode = "USD"};
    }
    if (products.empty()) return listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    listener->OnInitialized();
}

const StoreProduct* SimulatedStore::FindProduct(const std::string& id) const {
    const auto found = products.find(id);
    return found == products.end() ? nullptr : &found->second;
}

Task<> SimulatedStore::Sell(StoreProduct product) {
    if (mode <= StoreMode::Reason7)
        co_return listener->OnPurchaseFailed(product, static_cast<PurchaseFailureReason>(mode));

    const auto dialog = StandInDialog::Open("SimulatedPurchase");
    dialog->SetDetails({product.LocalizedPriceText});
    if (co_await dialog->Answer())
        listener->ProcessPurchase(product, StoreReceipt::Issue(product.Id));
    else
        listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
}

}  // namespace vx
