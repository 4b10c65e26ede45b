/// Starts the push-messaging service in its first frame and hands out the device's token, which is never logged.
#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "engine/scene/Component.h"

namespace vx {

class FirebaseHandler : public Component {
public:
    /// Made at first use; it outlives scene loads and restarts.
    static Ref<FirebaseHandler> Instance();

    /// Empty when the service could not be started.
    Task<std::string> GetPushNotificationToken_Async();

    /// For a service that announces tokens and messages by itself; the present one does not.
    void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& sender);

    /// The token that was last announced.
    std::string FCMToken;
    Event<const std::string&> OnFCMTokenArrived;

    void OnWake() override;
    void OnStart() override;

private:
    Task<> StartService();

    std::optional<std::string> pushNotificationToken;
    bool hasFailed = false;
    bool isScheduledForDestroy = false;

    BOOST_DESCRIBE_CLASS(FirebaseHandler, (Component), (), (), ())
};

}  // namespace vx
