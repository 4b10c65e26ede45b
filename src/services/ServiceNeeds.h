/// What the services need from outside: the application around them, and the providers that they adapt.
#pragma once

#include <string>

#include "base/Task.h"

namespace vx {

class AdNetwork;
class AnalyticsCollector;
class AttributionTracker;
class NotificationCenter;
class PushService;
class SignInPlatform;
class SocialNetwork;
class Store;
class SupportDesk;

/// The application's interface, as far as a service touches it.
class ServiceHost {
public:
    virtual ~ServiceHost() = default;

    virtual void SetInputEnabled(bool enabled) = 0;
    /// Ends when the player has closed the popup.
    virtual Task<> ShowInfoPopupAndWait(std::string message) = 0;

    /// Set while an ad or the offer wall is up, so that the focus which it takes does not count as leaving the game.
    bool IsLostFocusWithoutGoingToBackground = false;
};

/// The application fills these once, before it starts. Starting a service whose slot is empty throws; reports, and
/// questions such as a price or a logged-in state, need none of them.
struct ServiceNeeds {
    static inline Ref<ServiceHost> Host;

    static inline Ref<AdNetwork> Ads;
    static inline Ref<AnalyticsCollector> Analytics;
    static inline Ref<AttributionTracker> Attribution;
    static inline Ref<NotificationCenter> Notifications;
    static inline Ref<PushService> Push;
    static inline Ref<SignInPlatform> SignIn;
    static inline Ref<SocialNetwork> Social;
    static inline Ref<vx::Store> Store;
    static inline Ref<SupportDesk> Support;
};

}  // namespace vx
