/// The game's analytics events. Until the first log-in they are at most logged; callers never ask, and never wait.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vx {

struct SessionInfo;

class Service {
public:
    using Text = const std::string&;

    virtual ~Service() = default;

    static Service* Instance();
    /// Puts the reporting service in the place of the log-only one.
    static void Initialize(Text userID, Text buildNumber);

    virtual std::optional<SessionInfo> ServiceGetSessionInfo() const = 0;
    virtual void InitializeService(Text /*userID*/, Text /*buildNumber*/) {}
    virtual void SetCustomUserId(Text /*id*/) {}
    virtual void SetBuildNumber(Text /*buildNumber*/) {}
    virtual void SetUserAge(int32_t /*ageInCalendarDays*/) {}

    virtual void SendEvent_ButtonClick(Text uiPanelName, Text buttonName) = 0;
    virtual void SendEvent_ScreenVisit(Text uiPanelName) = 0;
    virtual void SendEvent_GDPRCompleted() = 0;
    virtual void SendEvent_TutorialCompleted(Text tutorial) = 0;
    virtual void SendEvent_ChestOpenCompleted(Text chestType, Text arenaType) = 0;
    virtual void SendEvent_StartRace(Text arena, Text car) = 0;

    virtual void SendAdEvent_OfferWall_Show(Text /*adNetworkName*/) {}
    virtual void SendAdEvent_RewardedVideo_Request(Text /*placement*/, Text /*adNetworkName*/) {}
    virtual void SendAdEvent_RewardedVideo_Show(Text /*placement*/, Text /*adNetworkName*/) {}
    virtual void SendAdEvent_RewardedVideo_RewardReceive(Text /*placement*/, Text /*adNetworkName*/) {}
    virtual void SendAdEvent_Interstitial_Request(Text /*placement*/, Text /*adNetworkName*/) {}
    virtual void SendAdEvent_Interstitial_Show(Text /*placement*/, Text /*adNetworkName*/) {}
    virtual void SendAdEvent_Interstitial_Click(Text /*placement*/, Text /*adNetworkName*/) {}

    /// The amount is in hundredths. Neither of today's services reports purchases.
    virtual void SendIAPEvent_GP(Text /*currency*/, int32_t /*amount*/, Text /*itemType*/, Text /*itemId*/,
                                 Text /*cartType*/, Text /*receipt*/, Text /*signature*/) {}
    virtual void SendIAPEvent_IOS(Text /*currency*/, int32_t /*amount*/, Text /*itemType*/, Text /*itemId*/,
                                  Text /*cartType*/, Text /*receipt*/) {}
};

}  // namespace vx
