/// Lets the player's profile pay through the store and the ads.
#pragma once

#include "player/PlayerNeeds.h"

namespace vx {

class ServicePayments : public PaymentProviders {
public:
    Task<std::optional<PurchaseResponse>> Purchase(IAPProduct product, ReceiptHandler beforeConfirming) override;
    Task<> HandleError(PurchaseResponseCode code, PurchaseFailureReason reason) override;
    void SendBoughtAnalytics(const ReceiptData& receipt) override;
    Task<bool> ShowAd(AdPlacement placement) override;
};

}  // namespace vx
