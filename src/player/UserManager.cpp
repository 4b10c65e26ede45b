/*
 * Keeps one manager for the running game and feeds the server's answers into the profile that it
 * holds. Init puts an empty profile in place before it subscribes, because the handler writes to
 * the profile without testing for null. A social log-in swaps in a fresh profile first and then
 * applies the same answer to it.
 */
#include "player/UserManager.h"

#include "base/ProcessWide.h"
#include "server/ServerManager.h"

namespace vx {
namespace {

Ref<UserManager> instance;
/// The host whose analytics have been started. It outlives a restart, which makes a new manager but keeps the host, so
/// the analytics start once for each host.
WeakRef<PlayerHost> analyticsHost;
[[maybe_unused]] const bool isKept = ProcessWide::OnReset(&UserManager::Destroy) && ProcessWide::Kept(analyticsHost);

}  // namespace

UserManager* UserManager::Instance() {
    if (!instance) instance = MakeRef<UserManager>();
    return instance.Get();
}

void UserManager::Init() {
    ReplaceProfile(MakeRef<LocalUserData>());
    ServerManager::Instance()->OnDatabaseChanged.AddListener({this, &UserManager::OnDatabaseChanged});
}

void UserManager::Destroy() {
    if (instance) instance->ReplaceProfile(nullptr);
    instance = nullptr;
}

void UserManager::ReplaceProfile(Ref<LocalUserData> profile) {
    // Tasks may still hold the old profile after this reference goes, so it is retired and not
    // merely dropped.
    if (me) me->Retire();
    me = std::move(profile);
}

Task<> UserManager::OnDatabaseChanged(Ref<ServerResponse> response) {
    if (!response) co_return;
    const Ref<PlayerHost> host = PlayerNeeds::Host;
    const bool isLogin = IsLogin(response->cmd) && !response->HasError() && response->userID != 0;
    // The host is recorded before the start, so a later log-in answer under the same host starts
    // nothing.
    if (isLogin && host && analyticsHost.Lock() != host) {
        analyticsHost = host;
        host->StartAnalytics(response->userID);
    }
    if (isLogin && response->cmd == ServerCmd::user_loginBySocialUserId) ReplaceProfile(MakeRef<LocalUserData>());

    me->UpdateChanges(*response);

    if (response->cmd == ServerCmd::user_setUserFacebookId) {
        LocalUserData::ResetLeaderboard();
        LocalUserData::ResetClanLeaderboard();
    }
    if (host) host->RefreshShowroom(me->GetSelectedVehicle());
}

}  // namespace vx
