// Whether the player can pay a price, and the way from a price to the command that it pays for.
#include <algorithm>

#include "base/Log.h"
#include "data/economy/IAPData.h"
#include "player/LocalUserData.h"
#include "player/profile/KeptPurchases.h"
#include "server/ServerManager.h"

namespace vx {
namespace {

// Yields an unpaid Payment both without a response and after a failure, but only the failure goes
// to HandleError, and the task waits for that to end.
Task<Payment> BuyInStore(IAPProduct product, PaymentProviders::ReceiptHandler onReceipt) {
    const auto response = co_await PlayerNeeds::Payments->Purchase(std::move(product), std::move(onReceipt));
    if (!response) co_return {};
    if (response->ResponseCode != PurchaseResponseCode::Success) {
        co_await PlayerNeeds::Payments->HandleError(response->ResponseCode, response->PurchaseFailureReason);
        co_return {};
    }
    co_return {.IsPaid = true, .Receipt = response->ReceiptData, .ReceiptText = ToJson(response->ReceiptData)};
}

/// Whether the server has looked at the purchase, be it to grant or to refuse it.
bool IsVerdict(ServerError error) {
    switch (error) {
        case ServerError::null_response:
        case ServerError::NoIternetConnection:
        case ServerError::NeedForceUpdate:
        case ServerError::InvalidServerVersion:
        case ServerError::ServerMaintenance:
        case ServerError::NoIternetConnectionAndRestart:
        case ServerError::Timeout:
        case ServerError::UserNotFound:
        case ServerError::LoginFailed:
        case ServerError::InvalidChecksum:
        case ServerError::UserTemporaryBanned:
        case ServerError::UserPermanentBanned: return false;
        default: return true;
    }
}

// Sends the receipt as the last argument, behind those that were kept with it. The purchase is
// forgotten only after the answer, so one interrupted during the wait is still there for
// ResendKeptPurchases. A refused purchase is forgotten too, but sends no analytics.
Task<Ref<ServerResponse>> Deliver(KeptPurchase purchase) {
    CmdParams arguments(purchase.Arguments.begin(), purchase.Arguments.end());
    arguments.emplace_back(purchase.Receipt);
    const auto response = co_await ServerManager::Instance()->RunCommand(purchase.Cmd, std::move(arguments));
    if (IsVerdict(response->error)) KeptPurchases::Forget(purchase);
    if (!response->HasError()) PlayerNeeds::Payments->SendBoughtAnalytics(purchase.Receipt);
    co_return response;
}

}  // namespace

// A currency without a row counts as not held, even for an amount of 0.
bool LocalUserData::HasCurrency(const CurrencyReward& amount) const {
    const auto held = Currencies.Find(amount.Type);
    return held && held->HasAmount(amount.Amount);
}

// Each entry is tested alone against the balance, and a price without entries counts as held.
bool LocalUserData::HasPrice(const Price& price) const {
    return std::ranges::all_of(price.Currencies, [this](const CurrencyReward& entry) { return HasCurrency(entry); });
}

// Entries in Soft and Hard are passed over. A price of 500 Soft and 10 of a third currency passes
// with 10 of the third, however little Soft there is.
bool LocalUserData::HasPriceWithoutSoftCurrency(const Price& price) const {
    return std::ranges::all_of(price.Currencies, [this](const CurrencyReward& entry) {
        return entry.Type == CurrencyType::Soft || entry.Type == CurrencyType::Hard || HasCurrency(entry);
    });
}

// Returns the first lacking entry with its full amount. The missing part alone comes from
// GetRemainingPrice.
std::optional<CurrencyReward> LocalUserData::GetNotEnoughCurrency(const Price& price) {
    for (const CurrencyReward& entry : price.Currencies)
        if (!GetCurrency(entry.Type)->HasAmount(entry.Amount)) return entry;
    return std::nullopt;
}

// Leaves out the entries that are covered: of a price of 100 with 30 held, 70 remain. A negative
// balance counts as 0, so the result never exceeds the price.
Price LocalUserData::GetRemainingPrice(const Price& price) {
    Price lacking;
    for (const CurrencyReward& entry : price.Currencies) {
        const int32_t held = std::max(GetCurrency(entry.Type)->Amount, 0);
        if (entry.Amount > held) lacking.AddCurrency(entry.Type, entry.Amount - held);
    }
    return lacking;
}

const Price& LocalUserData::GetIAPPrice(const IAPData& offer, DateTime serverTime) {
    return offer.GetPrice(GetShopPurchase(offer.Type)->GetBuyCount(serverTime));
}

Task<Payment> LocalUserData::HasPrice(Price price, NotEnoughMoneyAction onNotEnoughMoney,
                                      std::optional<AdPlacement> placement) {
    // No receipt handler is passed, so a store purchase made this way is not put among the kept
    // ones here. The caller gets its receipt in the Payment.
    return Pay(std::move(price), std::move(onNotEnoughMoney), placement, nullptr);
}

// Tries the store, then video, then currencies. The currency branch only tests the balance and
// deducts nothing, so a paid result there means that the player holds the price. The callback runs
// only in that branch, and before the task ends.
Task<Payment> LocalUserData::Pay(Price price, NotEnoughMoneyAction onNotEnoughMoney,
                                 std::optional<AdPlacement> placement, PaymentProviders::ReceiptHandler onReceipt) {
    if (price.IsIAP()) co_return co_await BuyInStore(price.Product, std::move(onReceipt));
    if (price.IsVideo()) {
        if (placement) co_return {.IsPaid = co_await PlayerNeeds::Payments->ShowAd(*placement)};
        Log::Error("A price in video cannot be paid without an ad placement");
        co_return {};
    }
    const bool isHeld = HasPrice(price);
    if (!isHeld) onNotEnoughMoney(price);
    co_return {.IsPaid = isHeld};
}

// The order is built before the payment, so that the handler can keep a complete purchase once the
// store hands over a receipt. A null result means that nothing was paid or that the profile was
// retired meanwhile, so callers must test for it.
Task<Ref<ServerResponse>> LocalUserData::PayAndRun(Price price, ServerCmd cmd, CmdParams argumentsBeforeReceipt,
                                                   NotEnoughMoneyAction onNotEnoughMoney,
                                                   std::optional<AdPlacement> placement) {
    KeptPurchase order{.UserId = Id(), .Cmd = cmd};
    for (const CmdParam& argument : argumentsBeforeReceipt) order.Arguments.push_back(argument.Text);
    // The handler owns a copy of the order, because the price's way through the store may outlast
    // this scope.
    const auto keep = [order](const ReceiptData& receipt) mutable {
        order.Receipt = receipt;
        KeptPurchases::Keep(order);
    };

    const Payment payment = co_await Pay(std::move(price), std::move(onNotEnoughMoney), placement, keep);
    // A purchase that outlasted its profile waits for the next log-in.
    if (!payment.IsPaid || !IsAlive()) co_return nullptr;
    // Only a store purchase carries a receipt and goes through Deliver, which forgets it after a
    // verdict.
    if (payment.Receipt) {
        order.Receipt = *payment.Receipt;
        co_return co_await Deliver(std::move(order));
    }
    // A payment in currency or video has an empty receipt text. It is still added, so that the
    // command gets its receipt argument in the same place.
    argumentsBeforeReceipt.emplace_back(payment.ReceiptText);
    co_return co_await ServerManager::Instance()->RunCommand(cmd, std::move(argumentsBeforeReceipt));
}

Task<Ref<ServerResponse>> LocalUserData::BuyIAP(const IAPData* offer) {
    // The price follows from the number of purchases at the moment of the call and does not change
    // while the store is open.
    return PayAndRun(GetIAPPrice(*offer, ServerManager::Now()), ServerCmd::user_buyIAP, {offer->Type},
                     [](const Price& price) { PlayerNeeds::Prompts->ShowNotEnoughMoneyPopup(price); });
}

Task<> LocalUserData::ResendKeptPurchases() {
    // Load returns its own list, so Deliver may rewrite the stored one during the loop. Purchases
    // of another user stay kept until that user logs in. The profile is tested again before each
    // one, since every delivery waits.
    for (const KeptPurchase& purchase : KeptPurchases::Load())
        if (IsAlive() && purchase.UserId == Id()) co_await Deliver(purchase);
}

}  // namespace vx
