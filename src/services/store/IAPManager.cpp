/*
 * Sells one product at a time by turning the store's callbacks into a result that a caller can
 * await. `Purchase` marks the purchase as running, hands it to the store through `BuyProductID`
 * and waits until `ProcessPurchase` or `Fail` moves the response code on. That code is both the
 * outcome and the lock: answers count only while it is `AlreadyInProgress`, and a new purchase
 * starts only from `NotSet`. Until `OnInitialized` has set `store`, product lookups find nothing,
 * prices read "-" and purchases fail at once.
 */
#include "services/store/IAPManager.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/ProcessWide.h"
#include "base/ScopeExit.h"
#include "base/Settings.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/IAPData.h"
#include "data/economy/MonthlyCardData.h"
#include "data/economy/WeeklyRewardData.h"
#include "data/texts/LocalizationData.h"
#include "services/Polling.h"
#include "services/ServiceNeeds.h"
#include "services/analytics/Reporting.h"
#include "services/analytics/Service.h"

namespace vx {
namespace {

// Gathers the products of all offers, cards, weekly rewards and battle passes, leaving out prices
// that are not paid through the store. Duplicates stay in, which `Store::Initialize` allows.
std::vector<IAPProduct> Catalogue() {
    std::vector<IAPProduct> products;
    const auto add = [&](const Price& price) {
        if (price.IsIAP()) products.push_back(price.Product);
    };
    for (const IAPData* offer : IAPData::GetDatas()) add(offer->Price);
    for (const MonthlyCardData* card : MonthlyCardData::GetDatas()) add(card->Price);
    for (const WeeklyRewardData* week : WeeklyRewardData::GetDatas())
        for (const WeeklyRewardInfo& info : week->Infos) add(info.Price);
    // A pass has two prices that are tested separately, so it adds none, one or two products.
    for (const BattlePassData* pass : BattlePassData::GetDatas()) {
        add(pass->Price);
        add(pass->BundlePrice);
    }
    return products;
}

/// Null for an outcome that the player is not told about.
const char* ErrorTextId(PurchaseResponseCode code, PurchaseFailureReason reason) {
    // The code is tested before the reason, because a reason means something only with `Failed`.
    // So `Failed` with `UserCancelled` gives "Purchase_fail_user_cancelled", while `Failed` with
    // `Unknown` falls to the default and gives null.
    if (code == PurchaseResponseCode::AlreadyInProgress) return "Purchase_inprogress"_id;
    if (code != PurchaseResponseCode::Failed) return nullptr;
    switch (reason) {
        using enum PurchaseFailureReason;
        case PurchasingUnavailable: return "Purchase_fail_purchasing_unavailable"_id;
        case ExistingPurchasePending: return "Purchase_fail_existing_purchase_pending"_id;
        case ProductUnavailable: return "Purchase_fail_product_unavailable"_id;
        case UserCancelled: return "Purchase_fail_user_cancelled"_id;
        case PaymentDeclined: return "Purchase_fail_payment_declined"_id;
        case DuplicateTransaction: return "Purchase_fail_duplicate_transaction"_id;
        default: return nullptr;
    }
}

struct SignedPurchase {
    std::string Data;
    std::string Signature;
};

// Unpacks JSON nested in JSON: "Payload" is a string that has to be parsed a second time. From
// {"Payload": "{\"json\":\"D\",\"signature\":\"S\"}"} come the data D and the signature S. The
// inner "json" is left as text.
SignedPurchase ReadReceipt(const std::string& receipt) {
    try {
        const JsonDocument envelope(receipt);
        const JsonDocument payload(envelope.Root()["Payload"].AsString());
        return {payload.Root()["json"].AsString(), payload.Root()["signature"].AsString()};
    } catch (const JsonError&) {
        // The parser's own message may quote the receipt.
        throw JsonError("the receipt holds no signed payload");
    }
}

}  // namespace

IAPManager* IAPManager::Instance() {
    return ProcessWide::Single<IAPManager>().Get();
}

void IAPManager::SetTestUser(bool isTester) {
    // A static local is initialised once, so repeated calls register the flag a single time.
    [[maybe_unused]] static const bool isKept = ProcessWide::Kept(isTestUser);
    isTestUser = isTester;
}

void IAPManager::Initialize() {
    // `store` is set by `OnInitialized` and not here, so a call after a failed initialisation
    // tries again.
    if (!store) ServiceNeeds::Store->Initialize(Catalogue(), *this);
}

void IAPManager::OnInitialized() {
    store = ServiceNeeds::Store;
    Log::Info("OnInitialized: PASS");
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason);
}

const StoreProduct* IAPManager::FindProduct(const std::string& id) const {
    // Null has two causes, an unconnected store and an unknown id; `BuyProductID` tells them apart
    // for its log line.
    return store ? store->FindProduct(id) : nullptr;
}

std::string IAPManager::GetFormattedPrice(const IAPProduct& product) const {
    const StoreProduct* offered = FindProduct(product.Name);
    return offered ? offered->LocalizedPriceText : "-";
}

Task<std::optional<PurchaseResponse>> IAPManager::Purchase(IAPProduct product,
                                                           PaymentProviders::ReceiptHandler beforeConfirming) {
    // The test is against `NotSet`, not `AlreadyInProgress`: between the store's answer and the
    // end of the wait below the code is already `Success` or `Failed`, and a second purchase let
    // in then would overwrite a result not yet handed out.
    if (!product.IsValid() || purchaseResponseCode != ResponseCode::NotSet) co_return std::nullopt;
    // Runs when the coroutine's locals are destroyed, which is after the `co_return` below has
    // built its response from these fields. It also runs when an exception leaves the body, so a
    // failed attempt does not block the next one.
    const ScopeExit admitNext = [this] {
        purchaseResponseCode = ResponseCode::NotSet;
        purchaseReceipt.receipt.clear();
        keepReceipt = nullptr;
    };
    // All three fields must be set before `BuyProductID`. That call may fail immediately, and
    // `Fail` drops an answer unless the code is `AlreadyInProgress`; `ProcessPurchase` needs the
    // receipt's product and the handler in place.
    purchaseResponseCode = ResponseCode::AlreadyInProgress;
    purchaseReceipt = {.platform = Platform::Android, .productID = product.Name};
    keepReceipt = std::move(beforeConfirming);

    BuyProductID(product.Name);
    co_await PollUntil(200ms, [this] { return purchaseResponseCode != ResponseCode::AlreadyInProgress; });
    co_return PurchaseResponse{purchaseResponseCode, purchaseFailureReason, purchaseReceipt, std::move(product)};
}

// Either passes the product to the store, whose answer comes through the listener methods, or
// calls `Fail` itself, so that the wait in `Purchase` ends in both cases.
void IAPManager::BuyProductID(const std::string& id) {
    const StoreProduct* product = FindProduct(id);
    if (product && product->IsAvailableToPurchase) {
        Log::Info("Purchasing product asychronously: '{}'", product->Id);
        return store->InitiatePurchase(*product);
    }
    if (store)
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    else
        Log::Info("BuyProductID FAIL. Not initialized.");
    // `ErrorTextId` has no text for `Unknown`, so `HandleError` shows no popup for this failure.
    Fail(PurchaseFailureReason::Unknown);
}

void IAPManager::ProcessPurchase(const StoreProduct& product, const std::string& receipt) {
    if (purchaseResponseCode != ResponseCode::AlreadyInProgress)
        return Log::Warning("The store reported a purchase of '{}' that nothing waits for", product.Id);
    purchaseResponseCode = ResponseCode::Success;
    purchaseReceipt.receipt = receipt;
    // The handler has to run before this method returns: returning confirms the purchase, and the
    // store then forgets it, so the receipt must have been passed on by then.
    keepReceipt(purchaseReceipt);
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.StoreSpecificId, reason);
    Fail(reason);
}

// Ends a running purchase only. If `ProcessPurchase` has just set `Success` and a failure follows
// before `Purchase` wakes, the outcome stays `Success`.
void IAPManager::Fail(PurchaseFailureReason reason) {
    if (purchaseResponseCode != ResponseCode::AlreadyInProgress) return;
    purchaseResponseCode = ResponseCode::Failed;
    purchaseFailureReason = reason;
}

// An outcome without a text, such as `Success`, yields an empty task and no popup.
Task<> IAPManager::HandleError(ResponseCode code, PurchaseFailureReason reason) {
    const char* textId = ErrorTextId(code, reason);
    return textId ? ServiceNeeds::Host->ShowInfoPopupAndWait(LocalizationData::GetText(textId)) : Task<>();
}

void IAPManager::SendBoughtAnalytics(const std::optional<ReceiptData>& receipt) {
    const StoreProduct* product = receipt ? Instance()->FindProduct(receipt->productID) : nullptr;
    // A product is found only if there is a receipt, so testing it first makes the access to
    // `receipt->receipt` valid.
    if (!product || receipt->receipt.empty()) return;
    try {
        // Parsed before either report goes out, so a malformed receipt sends neither of them.
        const SignedPurchase purchase = ReadReceipt(receipt->receipt);
        const int32_t amount = static_cast<int32_t>(product->LocalizedPrice) * 100;
        Service::Instance()->SendIAPEvent_GP(product->CurrencyCode, amount, "iap", product->Id, "shop",
                                             receipt->receipt, purchase.Signature);
        // Testers are held back from attribution only; the analytics event above has gone out for
        // them as well.
        if (isTestUser) return;
        ServiceNeeds::Attribution->Transaction(Settings::Get("AttributionKey"), {.ProductId = product->Id,
                                                                                 .CurrencyCode = product->CurrencyCode,
                                                                                 .Quantity = 1,
                                                                                 .UnitPrice = product->LocalizedPrice,
                                                                                 .PurchaseData = purchase.Data,
                                                                                 .Signature = purchase.Signature});
    } catch (const std::exception& error) {
        Log::Error("IAP ANALITICS FAILED: {}", error.what());
    }
}

}  // namespace vx
