/*
 * Forwards the profile's payment calls to IAPManager and AdManager and keeps no state of its own.
 */
#include "services/ServicePayments.h"

#include "services/ads/AdManager.h"
#include "services/store/IAPManager.h"

namespace vx {

Task<std::optional<PurchaseResponse>> ServicePayments::Purchase(IAPProduct product, ReceiptHandler beforeConfirming) {
    return IAPManager::Instance()->Purchase(std::move(product), std::move(beforeConfirming));
}

Task<> ServicePayments::HandleError(PurchaseResponseCode code, PurchaseFailureReason reason) {
    return IAPManager::HandleError(code, reason);
}

void ServicePayments::SendBoughtAnalytics(const ReceiptData& receipt) {
    IAPManager::SendBoughtAnalytics(receipt);
}

// Narrows the ad's outcome to a bool: a skipped, failed or unavailable ad gives false. For a
// rewarded placement AdManager has by then told the player the reason.
Task<bool> ServicePayments::ShowAd(AdPlacement placement) {
    co_return co_await AdManager::Instance()->ShowAd(placement) == AdManager::ResponseCode::Success;
}

}  // namespace vx
