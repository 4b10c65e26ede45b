/// An ad network whose ads are a countdown on a plain screen, and whose offer wall is empty.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>

#include "base/Enum.h"
#include "base/Task.h"
#include "services/ads/AdNetwork.h"

namespace vx {

VX_ENUM(AdsMode, Working, NoFill, Capped, ShowFailure);

/// The game asks the player only once, so the network has to remember.
struct AdConsent {
    std::optional<bool> Consent;
    std::optional<std::string> DoNotSell;
    std::optional<std::string> IsChildDirected;
};
BOOST_DESCRIBE_STRUCT(AdConsent, (), (Consent, DoNotSell, IsChildDirected))

class SimulatedAds : public Object, public AdNetwork {
public:
    void SetMode(AdsMode value);

    void SetUserId(const std::string&) override {}
    void SetConsent(bool allow) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void Init(const std::string& appKey) override;
    void OnApplicationPause(bool) override {}

    void LoadInterstitial() override;
    bool IsInterstitialPlacementCapped(std::string_view) const override;
    void ShowInterstitial(std::string_view) override { PlayInterstitial(); }
    bool IsRewardedVideoPlacementCapped(std::string_view) const override { return mode == AdsMode::Capped; }
    void ShowRewardedVideo(std::string_view) override { PlayRewardedVideo(); }
    bool IsOfferWallAvailable() const override { return HasFill(); }
    void ShowOfferWall() override { OpenOfferWall(); }

private:
    bool HasFill() const { return isInitialized && mode != AdsMode::NoFill; }
    void AnnounceAds();
    Task<> PlayInterstitial();
    Task<> PlayRewardedVideo();
    Task<> OpenOfferWall();

    AdsMode mode = AdsMode::Working;
    bool isInitialized = false;
    bool isInterstitialWanted = false;
};

}  // namespace vx
