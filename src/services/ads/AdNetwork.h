/// An ad-mediation service: interstitials, rewarded videos and an offer wall.
#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"

namespace vx {

// Show calls return no result: the outcome comes later as one of the events below, so a listener
// must be subscribed before it asks for an ad.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetConsent(bool allow) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    // Interstitials are loaded on request and announced by `OnInterstitialReady`; rewarded videos
    // have no load call and report their coming and going through
    // `OnRewardedVideoAvailabilityChanged`.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialPlacementCapped(std::string_view placement) const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
    virtual bool IsRewardedVideoPlacementCapped(std::string_view placement) const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual bool IsOfferWallAvailable() const = 0;
    virtual void ShowOfferWall() = 0;

    Event<bool> OnRewardedVideoAvailabilityChanged;
    // Reward and close are separate events, since a video can close without a reward.
    Event<> OnRewardedVideoRewarded, OnRewardedVideoClosed, OnRewardedVideoShowFailed;
    Event<> OnInterstitialReady, OnInterstitialClosed, OnInterstitialShowFailed;
    Event<> OnOfferWallClosed, OnOfferWallShowFailed;
};

}  // namespace vx
