/*
 * Shows ads and the offer wall through a list of adapters, and reports the steps to analytics.
 * ShowAd guards the foreground state, PlayAd plays the first adapter that has an ad while input is
 * off, and for rewarded placements HandleError then explains a failure to the player. Settings
 * belong before Init, which runs the adapters' own start once. The shows work on
 * ServiceNeeds::Host, so it has to be filled first.
 */
#include "services/ads/AdManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/ProcessWide.h"
#include "base/ScopeExit.h"
#include "data/texts/LocalizationData.h"
#include "engine/platform/Device.h"
#include "services/ServiceNeeds.h"
#include "services/ads/IronSourceAdapter.h"
#include "services/analytics/Service.h"

namespace vx {
namespace {

using AdapterResponse = AdAdapterBase::AdapterResponseCode;

bool IsRewarded(const AdPlacement& placement) {
    return placement.Type == AdPlacement::PlacementType::Rewarded;
}

/// While the result lives, the screen stays awake and a loss of focus does not count as leaving the game.
auto StayInForeground() {
    const Ref<ServiceHost> host = ServiceNeeds::Host;
    const bool keptAwake = Device::KeepsScreenAwake();
    // Of two that overlap, only the first knows the state to go back to.
    const bool isFirst = !std::exchange(host->IsLostFocusWithoutGoingToBackground, true);
    if (isFirst) Device::SetKeepScreenAwake(true);
    // Runs when the caller's guard is destroyed, also after an exception. Example: the screen may
    // sleep and a show starts, so keptAwake is false and isFirst true, and the end restores false
    // and clears the flag. A guard made in the meantime finds the flag set, has isFirst false and
    // leaves both alone.
    return ScopeExit([host, keptAwake, isFirst] {
        if (!isFirst) return;
        Device::SetKeepScreenAwake(keptAwake);
        host->IsLostFocusWithoutGoingToBackground = false;
    });
}

/// Gives the input back on every way out. A task that is freed at quit does not touch the interface.
Task<AdapterResponse> WithoutInput(std::function<Task<AdapterResponse>()> show) {
    ServiceNeeds::Host->SetInputEnabled(false);
    AdapterResponse answer{};
    // A scope guard would also run when a suspended coroutine is destroyed. These explicit calls
    // run only after it has resumed, with an answer or an exception.
    try {
        answer = co_await show();
    } catch (...) {
        ServiceNeeds::Host->SetInputEnabled(true);
        throw;
    }
    ServiceNeeds::Host->SetInputEnabled(true);
    co_return answer;
}

// An empty text opens no popup; the caller gets a default task, as HandleError returns for a code
// with nothing to tell.
Task<> Tell(const char* textId) {
    std::string message = LocalizationData::GetText(textId);
    return message.empty() ? Task<>() : ServiceNeeds::Host->ShowInfoPopupAndWait(std::move(message));
}

}  // namespace

AdManager* AdManager::Instance() {
    const Ref<AdManager>& instance = ProcessWide::Single<AdManager>();
    // LoadAdapters leaves the list non-empty, so it runs at the first call only. The holder in
    // ProcessWide keeps ownership; callers get a plain pointer.
    if (instance->adapters.empty()) instance->LoadAdapters();
    return instance.Get();
}

void AdManager::LoadAdapters() {
    adapters.emplace_back(MakeRef<IronSourceAdapter>());
}

void AdManager::WarnIfInitialized(std::string_view setting) const {
    if (isAdaptersInitialized) Log::Error("AD MANAGER: {} needs to be set BEFORE initialization.", setting);
}

void AdManager::SetUserId(const std::string& userID) {
    WarnIfInitialized("User ID");
    // A late user id is logged and dropped. The compliance setters below log the same error but
    // still hand the value to the adapters.
    if (isAdaptersInitialized) return;
    for (const auto& adapter : adapters) adapter->SetUserId(userID);
}

void AdManager::SetGdprCompliance(bool allow) {
    WarnIfInitialized("GDPR");
    for (const auto& adapter : adapters) adapter->SetGdprCompliance(allow);
}

void AdManager::SetCCPACompliance(bool allow) {
    WarnIfInitialized("CCPA");
    for (const auto& adapter : adapters) adapter->SetCcpaCompliance(allow);
}

void AdManager::SetCOPPACompliance(bool allow) {
    WarnIfInitialized("COPPA");
    for (const auto& adapter : adapters) adapter->SetCoppaCompliance(allow);
}

void AdManager::Init() {
    if (isAdaptersInitialized) return;
    for (const auto& adapter : adapters) adapter->Initialize();
    // Set after the loop, so an exception from an adapter leaves the manager uninitialised and the
    // next call starts all of them again.
    isAdaptersInitialized = true;
}

bool AdManager::HasAd(const AdPlacement& placement) const {
    return std::ranges::any_of(adapters, [&](const auto& adapter) { return adapter->HasAdInPlacement(placement); });
}

Task<> AdManager::ShowInterstitial() {
    co_await ShowAd(AdPlacement::DEFAULT_INTERSTITIAL);
}

Task<AdResponseCode> AdManager::ShowAd(AdPlacement placement) {
    // A named local lives in the coroutine's frame until the end, so the guard also covers the
    // popup that HandleError may show. An unnamed result would be destroyed at once, before the ad
    // starts.
    const auto foreground = StayInForeground();
    const ResponseCode code = co_await PlayAd(placement);
    if (IsRewarded(placement)) co_await HandleError(code);
    co_return code;
}

// Asks the adapters in list order and takes the first with an ad. The request event goes out
// before the answer is known: if the first of two has none and the second has one, analytics gets
// two requests and then one show.
Ref<AdAdapterBase> AdManager::RequestAd(const AdPlacement& placement) const {
    const std::string id(placement.ID);
    for (const auto& adapter : adapters) {
        if (IsRewarded(placement))
            Service::Instance()->SendAdEvent_RewardedVideo_Request(id, adapter->GetName());
        else
            Service::Instance()->SendAdEvent_Interstitial_Request(id, adapter->GetName());
        if (adapter->HasAdInPlacement(placement)) return adapter;
    }
    return nullptr;
}

Task<AdResponseCode> AdManager::PlayAd(AdPlacement placement) {
    const Ref<AdAdapterBase> adapter = RequestAd(placement);
    if (!adapter) co_return ResponseCode::NoMoreAds;

    const std::string id(placement.ID);
    if (IsRewarded(placement))
        Service::Instance()->SendAdEvent_RewardedVideo_Show(id, adapter->GetName());
    else
        Service::Instance()->SendAdEvent_Interstitial_Show(id, adapter->GetName());

    // The lambda refers to adapter and placement in this coroutine's frame, which outlives the
    // awaited call.
    const AdapterResponse answer = co_await WithoutInput([&] { return adapter->ShowAd(placement); });
    if (answer == AdapterResponse::Skipped) co_return ResponseCode::Skipped;
    if (answer != AdapterResponse::Finished) co_return ResponseCode::Failed;
    if (IsRewarded(placement)) Service::Instance()->SendAdEvent_RewardedVideo_RewardReceive(id, adapter->GetName());
    co_return ResponseCode::Success;
}

Ref<AdAdapterBase> AdManager::RequestOfferWall() const {
    for (const auto& adapter : adapters) {
        Service::Instance()->SendAdEvent_OfferWall_Show(adapter->GetName());
        if (adapter->IsOfferWallAvailable()) return adapter;
    }
    return nullptr;
}

Task<AdResponseCode> AdManager::ShowOfferWall() {
    const auto foreground = StayInForeground();
    if (const Ref<AdAdapterBase> adapter = RequestOfferWall()) {
        const AdapterResponse answer = co_await WithoutInput([&] { return adapter->ShowOfferWall(); });
        if (answer == AdapterResponse::Finished) co_return ResponseCode::Success;
    }
    // Reached when no adapter has an offer wall and also when one ended with anything but
    // Finished, so a skipped wall shows the same message and counts as Failed.
    co_await HandleOfferWallError();
    co_return ResponseCode::Failed;
}

Task<> AdManager::HandleError(ResponseCode code) {
    switch (code) {
        case ResponseCode::NoMoreAds: return Tell("Video_no_ad"_id);
        case ResponseCode::Skipped: return Tell("Video_skipped"_id);
        case ResponseCode::Failed: return Tell("Video_failed"_id);
        default: return {};
    }
}

Task<> AdManager::HandleOfferWallError() {
    return Tell("OfferWall_failed"_id);
}

}  // namespace vx
