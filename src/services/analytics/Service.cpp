/*
 * Routes the game's events to one of two receivers behind a single pointer: the first use of
 * `Instance` creates the one that logs, and `Initialize` replaces it with the one that forwards to
 * the analytics collector. Until then ad events and the player's age fall to the empty base
 * bodies. The replacement destroys the old object, so callers should ask for `Instance` each time
 * and not keep its pointer.
 */
#include "services/analytics/Service.h"

#include <memory>

#include "base/Log.h"
#include "base/ProcessWide.h"
#include "services/ServiceNeeds.h"
#include "services/analytics/Reporting.h"

namespace vx {
namespace {

// Overrides little more than the base leaves abstract. The session still comes from the real
// collector, so it can be read before the log-in.
class AnalyticsServiceDummy : public Service {
public:
    std::optional<SessionInfo> ServiceGetSessionInfo() const override { return ServiceNeeds::Analytics->Session(); }

    void SendEvent_ButtonClick(Text, Text buttonName) override { Log::Info("ANAL ButtonClick: {}", buttonName); }
    void SendEvent_ScreenVisit(Text uiPanelName) override { Log::Info("ANAL ScreenVisit: {}", uiPanelName); }
    void SendEvent_GDPRCompleted() override { Log::Info("ANAL GDPR Completed"); }
    void SendEvent_TutorialCompleted(Text tutorial) override { Log::Info("ANAL Tutorial Completed: {}", tutorial); }
    void SendEvent_ChestOpenCompleted(Text chestType, Text arenaType) override {
        Log::Info("ANAL ChestOpen Completed: {} {}", chestType, arenaType);
    }
    void SendEvent_StartRace(Text arena, Text car) override { Log::Info("ANAL StartRace: {} {}", arena, car); }
};

/// Reports are filed under these labels, so the two that misstate their first day stay as they are.
const char* AgeRange(int32_t days) {
    // Sorted by last day, because the first row that reaches the age wins: 5 gives "4-7", 8 gives
    // "5-14", and 1081 passes all rows and gives "1080-". Zero or less gives "0".
    static constexpr std::pair<int32_t, const char*> Ranges[] = {
        {0, "0"},      {3, "1-3"},      {7, "4-7"},       {14, "5-14"},     {30, "15-30"},    {60, "31-60"},
        {90, "61-90"}, {180, "91-180"}, {360, "181-360"}, {540, "361-540"}, {720, "541-720"}, {1080, "720-1080"}};
    for (const auto& [lastDay, label] : Ranges)
        if (days <= lastDay) return label;
    return "1080-";
}

// Turns each event into a name and text parameters for the collector. The network name that ad
// events carry is not passed on.
class AnalyticsServiceFirebase : public Service {
public:
    // No session is offered here, so callers must handle an empty result.
    std::optional<SessionInfo> ServiceGetSessionInfo() const override { return std::nullopt; }
    void InitializeService(Text userID, Text) override { SetCustomUserId(userID); }
    void SetCustomUserId(Text id) override { collector->SetUserId(id); }
    void SetUserAge(int32_t days) override { SendEvent("user_age", {{"range", AgeRange(days)}}); }

    void SendEvent_ButtonClick(Text uiPanelName, Text buttonName) override {
        SendEvent("button_click", {{"uiPanelName", uiPanelName}, {"buttonName", buttonName}});
    }
    void SendEvent_ScreenVisit(Text uiPanelName) override { SendEvent("screen_visit", {{"uiPanelName", uiPanelName}}); }
    void SendEvent_GDPRCompleted() override { SendEvent("gdpr_complete"); }
    void SendEvent_TutorialCompleted(Text name) override { SendEvent("tutorial_complete", {{"tutorial", name}}); }
    void SendEvent_ChestOpenCompleted(Text chestType, Text arenaType) override {
        SendEvent("open_chest", {{"chestType", chestType}, {"arenaType", arenaType}});
    }
    void SendEvent_StartRace(Text arena, Text car) override {
        SendEvent("race_start", {{"arena", arena}, {"car", car}});
    }

    void SendAdEvent_OfferWall_Show(Text) override { SendEvent("ad_event_show_offerwall"); }
    void SendAdEvent_RewardedVideo_Request(Text at, Text) override { SendAd("ad_event_rv_request", at); }
    void SendAdEvent_RewardedVideo_Show(Text at, Text) override { SendAd("ad_event_rv_show", at); }
    void SendAdEvent_RewardedVideo_RewardReceive(Text at, Text) override { SendAd("ad_event_rv_reward_received", at); }
    void SendAdEvent_Interstitial_Request(Text at, Text) override { SendAd("ad_event_interstitial_request", at); }
    void SendAdEvent_Interstitial_Show(Text at, Text) override { SendAd("ad_event_interstitial_show", at); }
    void SendAdEvent_Interstitial_Click(Text at, Text) override { SendAd("ad_event_interstitial_click", at); }

private:
    void SendEvent(Text eventName, const EventParameters& parameters = {}) const {
        collector->LogEvent(eventName, parameters);
    }
    void SendAd(Text eventName, Text placement) const { SendEvent(eventName, {{"placement", placement}}); }

    // Taken when the object is built, so `ServiceNeeds::Analytics` has to be set before
    // `Initialize`.
    Ref<AnalyticsCollector> collector = ServiceNeeds::Analytics;
};

std::unique_ptr<Service> instance;
// Only the call matters, run once as the static is initialised; the value is never read.
[[maybe_unused]] const bool isKept = ProcessWide::Kept(instance);

}  // namespace

Service* Service::Instance() {
    if (!instance) instance = std::make_unique<AnalyticsServiceDummy>();
    return instance.get();
}

void Service::Initialize(Text userID, Text buildNumber) {
    instance = std::make_unique<AnalyticsServiceFirebase>();
    // Follows the swap at once, so the user id reaches the collector before any event sent through
    // the new object; the build number is ignored there.
    instance->InitializeService(userID, buildNumber);
}

}  // namespace vx
