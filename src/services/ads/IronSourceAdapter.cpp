/*
 * Handlers attached in `Subscribe` only record what the network reports; the show tasks start an
 * ad and then poll those fields every 200 ms until an answer is there. `SetUserId` has to come
 * before `Initialize`, because it withdraws the mark that opens the offer wall and `Initialize`
 * sets it. Videos and the offer wall share `responseCode`, so each show clears it first.
 */
#include "services/ads/IronSourceAdapter.h"

#include "base/ScopeExit.h"
#include "base/Settings.h"
#include "engine/sound/mixer/Mixer.h"
#include "services/Polling.h"
#include "services/ServiceNeeds.h"
#include "services/ads/AdBehaviour.h"
#include "services/ads/AdNetwork.h"

namespace vx {
namespace {

using Response = AdAdapterBase::AdapterResponseCode;

constexpr auto PollInterval = 200ms;

AdNetwork& Ads() {
    return *ServiceNeeds::Ads;
}

}  // namespace

void IronSourceAdapter::Initialize() {
    AdBehaviour::Instance()->OnApplicationPauseEvent.Add({this, [](bool paused) { Ads().OnApplicationPause(paused); }});
    // Subscribed before `Init`, so that an availability event raised while the network starts is
    // not missed.
    Subscribe();
    Ads().Init(Settings::Get("AdAppKey"));
    isUserIdRegistered = true;
    Ads().LoadInterstitial();
}

void IronSourceAdapter::Subscribe() {
    const Action close(this, [this] { isAdClosed = true; });
    const Action finish(this, [this] { responseCode = Response::Finished; });
    const Action fail(this, [this] { responseCode = Response::Failed; });

    AdNetwork& ads = Ads();
    ads.OnRewardedVideoAvailabilityChanged.Add({this, [this](bool isThere) { isRewardedVideoAvailable = isThere; }});
    ads.OnRewardedVideoRewarded.Add(finish);
    ads.OnRewardedVideoClosed.Add(close);
    ads.OnRewardedVideoShowFailed.Add(fail);
    // `close` is what ends the wait in `ShowAd`; with `fail` alone, a video that could not start
    // would be polled for ever.
    ads.OnRewardedVideoShowFailed.Add(close);
    ads.OnInterstitialReady.Add({this, [this] { isInterstitialAvailable = true; }});
    ads.OnInterstitialClosed.Add(close);
    ads.OnInterstitialShowFailed.Add(close);
    // The offer wall waits on `responseCode`, not on `isAdClosed`, so closing it has to set an
    // answer.
    ads.OnOfferWallClosed.Add(finish);
    ads.OnOfferWallShowFailed.Add(fail);
}

void IronSourceAdapter::SetUserId(const std::string& userID) {
    Ads().SetUserId(userID);
    isUserIdRegistered = false;
}

void IronSourceAdapter::SetGdprCompliance(bool allow) {
    Ads().SetConsent(allow);
}

void IronSourceAdapter::SetCcpaCompliance(bool allow) {
    // The sense is turned round: `allow` permits the sale of data, so true is sent as "false".
    Ads().SetMetaData("do_not_sell", allow ? "false" : "true");
}

void IronSourceAdapter::SetCoppaCompliance(bool allow) {
    Ads().SetMetaData("is_child_directed", allow ? "false" : "true");
}

bool IronSourceAdapter::HasAdInPlacement(const AdPlacement& placement) const {
    if (placement.Type == AdPlacement::PlacementType::Interstitial)
        return isInterstitialAvailable && !Ads().IsInterstitialPlacementCapped(placement.ID);
    return isRewardedVideoAvailable && !Ads().IsRewardedVideoPlacementCapped(placement.ID);
}

Task<Response> IronSourceAdapter::ShowAd(AdPlacement placement) {
    // A second ad would share the first one's reward, and take the silence for the volume to restore.
    if (std::exchange(isShowingAd, true)) co_return Response::Failed;
    // Placed after the check, so a refused call cannot clear the running ad's flag, and before the
    // mute, so the capture reads the real volume.
    const ScopeExit restore = [this, audioVolumeBeforeAd = Mixer::MasterVolume()] {
        Mixer::SetMasterVolume(audioVolumeBeforeAd);
        isShowingAd = false;
    };
    Mixer::SetMasterVolume(0);
    // Cleared before the show call: an event raised during that call would otherwise be wiped and
    // the wait never end.
    isAdClosed = false;
    responseCode = Response::NotSet;

    const bool isInterstitial = placement.Type == AdPlacement::PlacementType::Interstitial;
    if (isInterstitial) {
        isInterstitialAvailable = false;
        Ads().ShowInterstitial(placement.ID);
    } else {
        Ads().ShowRewardedVideo(placement.ID);
    }
    co_await PollUntil(PollInterval, [this] { return isAdClosed; });

    if (isInterstitial) Ads().LoadInterstitial();
    // A video closed early leaves `NotSet`, which becomes `Failed` here.
    co_return isInterstitial || responseCode == Response::Finished ? Response::Finished : Response::Failed;
}

bool IronSourceAdapter::IsOfferWallAvailable() const {
    return isUserIdRegistered && Ads().IsOfferWallAvailable();
}

Task<Response> IronSourceAdapter::ShowOfferWall() {
    responseCode = Response::NotSet;
    // Without a wall no event would come to end the wait below.
    if (!Ads().IsOfferWallAvailable()) co_return Response::Failed;
    Ads().ShowOfferWall();
    co_await PollUntil(PollInterval, [this] { return responseCode != Response::NotSet; });
    co_return responseCode;
}

}  // namespace vx
