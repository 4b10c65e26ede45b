/*
 * Plays simulated ads as dialogs and reports their course through the network's events. Whether
 * there are ads depends on `Init` having run and on the mode, so each change of either goes
 * through `AnnounceAds`. Consent answers are kept in a file and do not affect the ads.
 */
#include "standins/ads/SimulatedAds.h"

#include "data/texts/LocalizationData.h"
#include "standins/shared/StandInDialog.h"
#include "standins/shared/StandInFiles.h"

namespace vx {
namespace {

constexpr const char* ConsentFile = "ad-consent.json";

/// True when it ran to its end.
Task<bool> PlayAd(const char* hintId) {
    const auto dialog = StandInDialog::Open("SimulatedAd");
    dialog->SetDetails({LocalizationData::GetText(hintId)});
    return dialog->Answer();
}

}  // namespace

void SimulatedAds::SetMode(AdsMode value) {
    mode = value;
    AnnounceAds();
}

void SimulatedAds::SetConsent(bool allow) {
    // Loads before it saves, so the other two answers in the file survive.
    auto kept = StandInFiles::Load<AdConsent>(ConsentFile);
    kept.Consent = allow;
    StandInFiles::Save(ConsentFile, kept);
}

void SimulatedAds::SetMetaData(const std::string& key, const std::string& value) {
    auto kept = StandInFiles::Load<AdConsent>(ConsentFile);
    // An unknown key changes no answer.
    if (key == "do_not_sell") kept.DoNotSell = value;
    if (key == "is_child_directed") kept.IsChildDirected = value;
    StandInFiles::Save(ConsentFile, kept);
}

void SimulatedAds::Init(const std::string&) {
    isInitialized = true;
    AnnounceAds();
}

void SimulatedAds::LoadInterstitial() {
    isInterstitialWanted = true;
    AnnounceAds();
}

void SimulatedAds::AnnounceAds() {
    OnRewardedVideoAvailabilityChanged.Raise(HasFill());
    // Without ads the exchange is not reached, so the request stays open. `LoadInterstitial` under
    // `NoFill` raises nothing; a later change to `Working` then raises the event once.
    if (HasFill() && std::exchange(isInterstitialWanted, false)) OnInterstitialReady.Raise();
}

bool SimulatedAds::IsInterstitialPlacementCapped(std::string_view) const {
    // No event takes back an interstitial that was announced before the ads ran out.
    return mode == AdsMode::Capped || !HasFill();
}

Task<> SimulatedAds::PlayInterstitial() {
    // A failed show ends here, without a closed event.
    if (mode == AdsMode::ShowFailure) co_return OnInterstitialShowFailed.Raise();
    co_await PlayAd("Simulated_ad_interstitial"_id);
    OnInterstitialClosed.Raise();
}

Task<> SimulatedAds::PlayRewardedVideo() {
    if (mode == AdsMode::ShowFailure) co_return OnRewardedVideoShowFailed.Raise();
    // The reward comes before the closed event, and an ad that was broken off brings the closed
    // event alone.
    if (co_await PlayAd("Simulated_ad_rewarded"_id)) OnRewardedVideoRewarded.Raise();
    OnRewardedVideoClosed.Raise();
}

Task<> SimulatedAds::OpenOfferWall() {
    if (mode == AdsMode::ShowFailure) co_return OnOfferWallShowFailed.Raise();
    co_await StandInDialog::Open("SimulatedOfferWall")->Answer();
    OnOfferWallClosed.Raise();
}

}  // namespace vx
