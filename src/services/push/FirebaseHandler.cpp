/*
 * Keeps a single component that fetches the push token once and lets callers wait for it. Instance
 * creates the component, OnWake settles whether it is the one to keep, and OnStart launches
 * StartService. That task ends by setting either the token or hasFailed, and the polling getter
 * waits for one of the two.
 */
#include "services/push/FirebaseHandler.h"

#include "base/Log.h"
#include "engine/scene/ComponentType.h"
#include "services/Polling.h"
#include "services/ServiceNeeds.h"
#include "services/push/PushService.h"

namespace vx {
namespace {

WeakRef<FirebaseHandler> instance;

}  // namespace

VX_COMPONENT(FirebaseHandler);

Ref<FirebaseHandler> FirebaseHandler::Instance() {
    // OnWake fills `instance`, so the lock below relies on the component being woken while it is
    // added.
    if (!instance.IsAlive()) SceneObject::Create("FirebaseHandler")->AddComponent<FirebaseHandler>();
    return instance.Lock();
}

void FirebaseHandler::OnWake() {
    // The flag is kept for OnStart, so that a surplus copy does not start the service a second
    // time.
    isScheduledForDestroy = instance.IsAlive();
    if (isScheduledForDestroy) return Owner()->Destroy();
    instance = this;
    Owner()->MakePersistent();
}

void FirebaseHandler::OnStart() {
    if (!isScheduledForDestroy) StartService();
}

Task<> FirebaseHandler::StartService() {
    // OnStart does not await this task, so a failure has to be recorded here. Without hasFailed
    // the token's getter would poll without end.
    try {
        const DependencyStatus status = co_await ServiceNeeds::Push->CheckAndFixDependencies();
        if (status != DependencyStatus::Available) throw std::runtime_error("its dependencies are " + ToString(status));
        co_await ServiceNeeds::Push->RequestPermission();
        pushNotificationToken = co_await ServiceNeeds::Push->GetToken();
        Log::Info("The push token was received");
    } catch (const std::exception& error) {
        Log::Error("Push messaging could not be started: {}", error.what());
        hasFailed = true;
    }
}

Task<std::string> FirebaseHandler::GetPushNotificationToken_Async() {
    co_await PollUntil(200ms, [this] { return pushNotificationToken || hasFailed; });
    co_return pushNotificationToken.value_or("");
}

void FirebaseHandler::OnTokenReceived(const std::string& token) {
    Log::Info("A registration token arrived");
    FCMToken = token;
    OnFCMTokenArrived.Raise(token);
}

void FirebaseHandler::OnMessageReceived(const std::string& sender) {
    Log::Info("Received a new message from: {}", sender);
}

}  // namespace vx
