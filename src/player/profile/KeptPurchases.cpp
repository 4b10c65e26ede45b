/*
 * Holds the list of purchases as one JSON text under one key, and rewrites the whole list at each
 * change. Keep and Forget both start from the list without the given receipt. So keeping a
 * purchase twice leaves one entry, now the last, and forgetting an unknown one leaves the list as
 * it was.
 */
#include "player/profile/KeptPurchases.h"

#include "base/Json.h"
#include "base/Log.h"
#include "core/plain/SecuredPlayerPrefs.h"

namespace vx::KeptPurchases {
namespace {

constexpr const char* Key = "kpur";

std::vector<KeptPurchase> LoadWithout(const KeptPurchase& purchase) {
    auto others = Load();
    std::erase_if(others, [&](const KeptPurchase& kept) { return kept.Receipt.receipt == purchase.Receipt.receipt; });
    return others;
}

void Store(const std::vector<KeptPurchase>& purchases) {
    if (purchases.empty())
        SecuredPlayerPrefs::DeleteKey(Key);
    else
        SecuredPlayerPrefs::SetString(Key, ToJson(purchases));
}

}  // namespace

std::vector<KeptPurchase> Load() {
    try {
        return FromJson<std::vector<KeptPurchase>>(SecuredPlayerPrefs::GetString(Key, "[]"));
    } catch (const std::runtime_error&) {
        Log::Error("The kept purchases cannot be read");  // The failure's own text might quote a receipt.
        return {};
    }
}

void Keep(const KeptPurchase& purchase) {
    auto purchases = LoadWithout(purchase);
    purchases.push_back(purchase);
    Store(purchases);
}

void Forget(const KeptPurchase& purchase) {
    Store(LoadWithout(purchase));
}

}  // namespace vx::KeptPurchases
