/// The bookkeeping around real-money purchases: the catalogue, one purchase at a time, price texts and reports. The
/// game server decides every grant.
#pragma once

#include "player/PlayerNeeds.h"
#include "services/store/Store.h"

namespace vx {

class IAPManager : public Object, public StoreListener {
public:
    using ResponseCode = PurchaseResponseCode;
    using PurchaseResponse = vx::PurchaseResponse;

    static IAPManager* Instance();

    /// Gives the store the products of the balance data, unless it is connected already.
    void Initialize();
    /// A tester's purchases are kept from the attribution service.
    static void SetTestUser(bool isTester);

    /// The store's own price text, or "-".
    std::string GetFormattedPrice(const IAPProduct& product) const;
    /// None while another purchase runs. Screens pay through `LocalUserData::PayAndRun`, which keeps the receipt.
    Task<std::optional<PurchaseResponse>> Purchase(IAPProduct product,
                                                   PaymentProviders::ReceiptHandler beforeConfirming = {});
    /// Shows the popup for this outcome, if it has one, until the player closes it.
    static Task<> HandleError(ResponseCode code, PurchaseFailureReason reason);
    /// Reports a purchase that the server has granted; a failure is only logged.
    static void SendBoughtAnalytics(const std::optional<ReceiptData>& receipt);

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void ProcessPurchase(const StoreProduct& product, const std::string& receipt) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

private:
    const StoreProduct* FindProduct(const std::string& id) const;
    void BuyProductID(const std::string& id);
    void Fail(PurchaseFailureReason reason);

    static inline bool isTestUser = false;

    /// Empty until the store has initialised.
    Ref<Store> store;
    ResponseCode purchaseResponseCode = ResponseCode::NotSet;
    PurchaseFailureReason purchaseFailureReason = PurchaseFailureReason::Unknown;
    ReceiptData purchaseReceipt;
    PaymentProviders::ReceiptHandler keepReceipt;
};

}  // namespace vx
