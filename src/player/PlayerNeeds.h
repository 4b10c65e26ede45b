/// What the player's profile needs from the layers above it. The application plugs each in once, in `PlayerNeeds`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Task.h"
#include "data/rewards/Price.h"
#include "data/rewards/ServerRewardReason.h"
#include "data/shared/ReceiptData.h"
#include "data/social/LeagueTier.h"
#include "player/AdPlacement.h"

namespace vx {

class ClanLeagueResultSaveData;
class DatabaseChanges;
class LeagueSaveData;
class VehicleSaveData;

VX_ENUM(PurchaseResponseCode, NotSet = 0, Success = 1, Failed = 2, AlreadyInProgress = 3);
VX_ENUM(PurchaseFailureReason, PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2,
        UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7);

struct PurchaseResponse {
    PurchaseResponseCode ResponseCode = PurchaseResponseCode::NotSet;
    vx::PurchaseFailureReason PurchaseFailureReason = vx::PurchaseFailureReason::Unknown;
    vx::ReceiptData ReceiptData;
    IAPProduct Product;
};

/// The two ways to pay that lie outside the game: real money and a watched video.
class PaymentProviders {
public:
    using ReceiptHandler = Delegate<void(const ReceiptData&)>;

    virtual ~PaymentProviders() = default;

    /// None while another purchase is pending. `beforeConfirming` is given the receipt before the purchase is confirmed
    /// to the store, so that it is on the disk by the time the store lets go of it.
    virtual Task<std::optional<PurchaseResponse>> Purchase(IAPProduct product, ReceiptHandler beforeConfirming) = 0;
    /// Tells the player why a purchase failed.
    virtual Task<> HandleError(PurchaseResponseCode code, PurchaseFailureReason reason) = 0;
    /// Reports a purchase that the server has granted.
    virtual void SendBoughtAnalytics(const ReceiptData& receipt) = 0;
    /// True when the video was watched to the end.
    virtual Task<bool> ShowAd(AdPlacement placement) = 0;
};

/// The panels that the profile's flows open. Each task ends when its panel has closed.
class PlayerPrompts {
public:
    virtual ~PlayerPrompts() = default;

    virtual void ShowNotEnoughMoneyPopup(const Price& price) = 0;
    virtual Task<> ShowRewardReceivedPopup(Ref<DatabaseChanges> changes, ServerRewardReason reason) = 0;
    /// The download cannot be dismissed.
    virtual Task<> ShowDownloadAssetsPopup(std::vector<std::string> bundles) = 0;
    virtual Task<> ShowRateNowPopup() = 0;
    virtual Task<> ShowLeagueLastWeekResult(Ref<LeagueSaveData> week) = 0;
    virtual Task<> ShowLeagueDivisionChange(LeagueTier lastWeeksTier) = 0;
    virtual Task<> ShowClanLeagueLastSeasonResult(Ref<ClanLeagueResultSaveData> result) = 0;
};

/// The application around the profile, with its services and its device.
class PlayerHost {
public:
    virtual ~PlayerHost() = default;

    virtual void StartAnalytics(int64_t userId) = 0;
    virtual void SetTimeZone(int32_t timeZoneId) = 0;
    /// Puts the car into the showroom's first slot, if a showroom is loaded.
    virtual void RefreshShowroom(Ref<VehicleSaveData> selected) = 0;
    /// The social-network ids of the player's friends; empty when they cannot be had.
    virtual Task<std::vector<std::string>> GetFriendIds() = 0;
    virtual bool IsAssetBundleLoaded(const std::string& bundle) = 0;
    virtual void OpenWebAddress(const std::string& url) = 0;
};

/// A flow that needs an empty slot throws. Applying responses and asking about the tables need none of them.
struct PlayerNeeds {
    static inline Ref<PaymentProviders> Payments;
    static inline Ref<PlayerPrompts> Prompts;
    static inline Ref<PlayerHost> Host;
};

}  // namespace vx
