/// Shows rewarded videos, interstitials and the offer wall. Granting is the caller's business, and only on `Success`.
#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Task.h"
#include "player/AdPlacement.h"

namespace vx {

class AdAdapterBase;

VX_ENUM(AdResponseCode, Success = 1, Failed = 2, Skipped = 3, NoMoreAds = 4);

/// Set-up happens once a process: the user id and the consent flags, then `Init`.
class AdManager : public Object {
public:
    using AdPlacement = vx::AdPlacement;
    using ResponseCode = AdResponseCode;

    static AdManager* Instance();

    /// Refused after `Init`.
    void SetUserId(const std::string& userID);
    /// After `Init` these log an error, but still count.
    void SetGdprCompliance(bool allow);
    void SetCCPACompliance(bool allow);
    void SetCOPPACompliance(bool allow);
    void Init();
    bool IsInitialized() const { return isAdaptersInitialized; }

    bool HasAd(const AdPlacement& placement) const;
    /// When a rewarded video gives nothing, the player is told why, and the task ends after that popup.
    Task<ResponseCode> ShowAd(AdPlacement placement);
    /// Need not be awaited.
    Task<> ShowInterstitial();
    /// `Success` or `Failed`.
    Task<ResponseCode> ShowOfferWall();

private:
    void LoadAdapters();
    void WarnIfInitialized(std::string_view setting) const;
    Ref<AdAdapterBase> RequestAd(const AdPlacement& placement) const;
    Ref<AdAdapterBase> RequestOfferWall() const;
    Task<ResponseCode> PlayAd(AdPlacement placement);
    static Task<> HandleError(ResponseCode code);
    static Task<> HandleOfferWallError();

    std::vector<Ref<AdAdapterBase>> adapters;
    bool isAdaptersInitialized = false;
};

}  // namespace vx
