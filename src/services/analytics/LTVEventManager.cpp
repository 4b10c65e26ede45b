/*
 * Passes app events to the social network once it is ready, and repeats the player's consent to
 * the attribution service at each connect, which happens in `Init` and at every return from a
 * pause. `Init` comes first, since until then nothing sets `isSocialReady` and events just wait.
 */
#include "services/analytics/LTVEventManager.h"

#include <algorithm>

#include "base/Preferences.h"
#include "base/ProcessWide.h"
#include "base/Settings.h"
#include "core/MainBehaviour.h"
#include "services/Polling.h"
#include "services/ServiceNeeds.h"
#include "services/analytics/Reporting.h"
#include "services/social/SocialNetwork.h"

namespace vx {
namespace {

constexpr int32_t MaxConversionValue = 63;

}  // namespace

LTVEventManager* LTVEventManager::Instance() {
    return ProcessWide::Single<LTVEventManager>().Get();
}

void LTVEventManager::Init(bool optIn) {
    isOptIn = optIn;
    if (ServiceNeeds::Social->IsInitialized())
        isSocialReady = true;
    else
        ServiceNeeds::Social->Init({this, [this] { isSocialReady = true; }});
    Connect();
    MainBehaviour::Instance()->OnApplicationPauseEvent.Add({this, &LTVEventManager::OnApplicationPause});
}

void LTVEventManager::Connect() const {
    AttributionTracker& tracker = *ServiceNeeds::Attribution;
    const std::string key = Settings::Get("AttributionKey");
    isOptIn ? tracker.OptIn(key) : tracker.OptOut(key);
    tracker.Connect(key);
}

void LTVEventManager::OnApplicationPause(bool paused) const {
    if (!paused) Connect();
}

void LTVEventManager::SendNonRepeatableEvent(const std::string& eventName) {
    const std::string mark = "LTVE_" + eventName;
    if (Preferences::HasKey(mark)) return;
    // Marked before sending, so a second call made while the first still waits is dropped.
    Preferences::SetInt(mark, 1);
    SendEvent(eventName);
}

// Takes the name by value, as the coroutine may outlive the caller's string.
Task<> LTVEventManager::SendEvent(std::string eventName) {
    co_await PollUntil(250ms, [this] { return isSocialReady; });
    ServiceNeeds::Social->LogAppEvent(eventName);
}

void LTVEventManager::SetConversionValue(int32_t num) {
    // 70 becomes 63 and -5 becomes 0; the result is stored even when there is no tracker to
    // receive it.
    const int32_t value = std::clamp(num, 0, MaxConversionValue);
    Preferences::SetInt("LTV_CV_T", value);
    if (const auto tracker = ServiceNeeds::Attribution)
        tracker->UpdateConversionValue(Settings::Get("AttributionKey"), value);
}

}  // namespace vx
