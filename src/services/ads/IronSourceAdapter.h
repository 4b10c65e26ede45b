/// Turns the events of the ad-mediation service into answers that can be awaited. The game is silent during an ad.
#pragma once

#include "services/ads/AdAdapterBase.h"

namespace vx {

class IronSourceAdapter : public AdAdapterBase {
public:
    void Initialize() override;
    void SetUserId(const std::string& userID) override;
    std::string GetName() const override { return "Mediation"; }
    bool HasAdInPlacement(const AdPlacement& placement) const override;
    /// An interstitial always counts as finished, and a video only when its reward came before it closed.
    Task<AdapterResponseCode> ShowAd(AdPlacement placement) override;
    bool IsOfferWallAvailable() const override;
    Task<AdapterResponseCode> ShowOfferWall() override;
    void SetGdprCompliance(bool allow) override;
    void SetCcpaCompliance(bool allow) override;
    void SetCoppaCompliance(bool allow) override;

private:
    void Subscribe();

    bool isRewardedVideoAvailable = false;
    bool isInterstitialAvailable = false;
    bool isShowingAd = false;
    bool isAdClosed = false;
    bool isUserIdRegistered = false;
    AdapterResponseCode responseCode = AdapterResponseCode::NotSet;
};

}  // namespace vx
