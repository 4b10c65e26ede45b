/// From a started client to a player who is logged in, has consented and is signed in to the outside services.

#include "app/Game.h"
#include "base/Network.h"
#include "base/Scheduler.h"
#include "base/Settings.h"
#include "core/MainBehaviour.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "services/analytics/Service.h"
#include "services/country/CountryInfoService.h"
#include "services/notifications/NotificationManager.h"
#include "services/push/FirebaseHandler.h"
#include "services/signin/SocialManager.h"
#include "services/social/FacebookManager.h"
#include "ui/UIController.h"

namespace vx {
namespace {

constexpr auto LoginPauseStep = 2s;
// Caps the growing pause at 10 * 2 s = 20 s.
constexpr int MostLoginPauseSteps = 10;

void ResetLeaderboards() {
    LocalUserData::ResetLeaderboard();
    LocalUserData::ResetClanLeaderboard();
}

/// Empty unless the player is both signed in to the game services and logged in to the game.
Ref<SocialAdapterBase> SignedInAdapter() {
    const auto adapter = SocialManager::Instance()->GetDefaultAdapter();
    return adapter && adapter->IsLoggedIn() && Application::IsLoggedIn() ? adapter : nullptr;
}

}  // namespace

Task<bool> Game::CheckInternet() {
    if (Network::Reachability() != NetworkReachability::NotReachable) co_return true;
    // Waits until the player has closed the message, so a caller that gets false can go on without
    // showing one of its own.
    co_await OnServerErrorAsync(ServerError::NoIternetConnection, "");
    co_return false;
}

// Repeats the login until the server accepts it or a restart drops this root, so false means only
// that the root is gone. The country and the push token are fetched once and serve every attempt.
Task<bool> Game::Login() {
    const std::string country = co_await CountryInfoService::GetCountryCode();
    const std::string pushToken = co_await FirebaseHandler::Instance()->GetPushNotificationToken_Async();
    const CmdParams arguments{Settings::Get("ApplicationVersion"), LocalUserData::Platform, pushToken, country};
    ResetLeaderboards();

    for (int failures = 1; IsAlive(); ++failures) {
        UserManager::Instance()->Init();
        const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_login, arguments);
        if (!response->HasError()) break;
        // The pause grows with each failure: 1 * 2 s = 2 s after the first, 6 s after the third,
        // and 20 s from the tenth on.
        co_await Delay(std::min(failures, MostLoginPauseSteps) * LoginPauseStep);
    }
    // OnServerErrorAsync opens this popup without waiting for it, so it can stay up through the
    // retries and has to be closed once one succeeds.
    if (IsAlive()) co_await UIController::Instance()->ClosePanelAsync<UIServerMaintenancePopup>();
    // An assignment, not a comparison: the result is stored for the rest of the application and
    // returned at once.
    co_return isLoggedIn = IsAlive();
}

Task<> Game::CheckGDPR() {
    if (UserManager::Me()->UserSaveData->IsGDPRAccepted) co_return;
    co_await UIController::Instance()->ShowPanelAndWait<UIGDPRPopup>();
    if (IsAlive()) Service::Instance()->SendEvent_GDPRCompleted();
}

Task<bool> Game::CheckUserBan() {
    const auto ban = UserManager::Me()->BannedUser;
    if (!ban->IsBannedNow(ServerManager::Now())) co_return false;
    // Takes the same path as a ban reported by the server. Both codes open the same popup, and the
    // wait lasts until it closes.
    co_await OnServerErrorAsync(ban->IsPermanent ? ServerError::UserPermanentBanned : ServerError::UserTemporaryBanned,
                                "");
    co_return true;
}

Task<> Game::CheckSocialLogin() {
    if (LocalUserData::IsSocialLoginEnabled.Get()) co_await LoginToSocial();
}

Task<> Game::LoginToSocial() {
    co_await SocialManager::Instance()->LoginToDefaultAdapter();
    // A sign-in that has neither succeeded nor failed, as when another was running, gets one more try.
    if (!SignedInAdapter() && IsAlive()) {
        // When IsSocialLoginChecked is set, this clears the flag, so the next line makes no second
        // try and CheckSocialLogin skips the sign-in at the next start. A failure reported through
        // OnSocialLoginFailed clears the same flag.
        if (LocalUserData::IsSocialLoginChecked.Get()) LocalUserData::IsSocialLoginEnabled.Set(false);
        if (LocalUserData::IsSocialLoginEnabled.Get()) co_await SocialManager::Instance()->LoginToDefaultAdapter();
    }
    // Asked again, because the second try may have signed the player in since the check above.
    const auto adapter = SignedInAdapter();
    if (!adapter || !IsAlive()) co_return;

    // A success turns the automatic sign-in on again, even if an earlier failure or logout had
    // turned it off.
    LocalUserData::IsSocialLoginEnabled.Set(true);
    // An id equal to the profile's is already linked and needs no question. An empty SocialId, as
    // LogoutFromSocial leaves it, differs from every id that gets here, so the account is offered
    // again.
    if (!adapter->UserId.empty() && adapter->UserId != UserManager::Me()->UserSaveData->SocialId)
        co_await OfferAccountOf(adapter->UserId, adapter->UserName);
}

Task<> Game::OfferAccountOf(std::string socialId, std::string socialName) {
    ResetLeaderboards();
    const auto response =
        co_await ServerManager::Instance()->RunCommand(ServerCmd::user_getSocialUserInfo, {socialId, socialName, ""});
    // Without a UserInfo row in the answer there is no account to put before the player.
    if (!IsAlive() || response->HasError() || response->DatabaseChanges->UserInfo.Count() == 0) co_return;

    // The account that was found gets a UserData of its own for the popup, apart from the one that
    // UserManager::Me() gives.
    const auto other = MakeRef<UserData>();
    other->SetUserInfo(*response);
    co_await UIController::Instance()->ShowPanelAndWait<UISyncUserPopup>({socialId, socialName, other});
    // After a change of account, the purchases kept for the new one are due.
    if (IsAlive() && isMenuShowed) co_await UserManager::Me()->ResendKeptPurchases();
}

Task<> Game::LogoutFromSocial() {
    const auto adapter = SignedInAdapter();
    if (!adapter) co_return;
    // The outside service is left first and the server told afterwards. If the command fails,
    // SocialId keeps its value although the adapter has logged out.
    co_await adapter->Logout();
    if (!IsAlive()) co_return;
    const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_logoutFromSocial);
    // An answer cannot empty a field, and with the old id in it the next sign-in would not link the account again.
    if (IsAlive() && !response->HasError()) UserManager::Me()->UserSaveData->SocialId.clear();
}

// After either, the next start does not sign in by itself.
Task<> Game::OnSocialLoginFailed(Ref<SocialAdapterBase>) {
    LocalUserData::IsSocialLoginEnabled.Set(false);
    return {};
}

Task<> Game::OnSocialLoggedOut(Ref<SocialAdapterBase>) {
    LocalUserData::IsSocialLoginEnabled.Set(false);
    return {};
}

Task<> Game::AuthenticateNotifications() {
    NotificationManager& notifications = *NotificationManager::Instance();
    if (!notifications.IsAuthenticated()) co_await notifications.Authenticate();
    // Runs whatever came of Authenticate, whose outcome is not looked at here.
    if (IsAlive()) notifications.Init(MainBehaviour::Instance());
}

Task<> Game::CheckFacebookLogin() {
    const auto user = UserManager::Me()->UserSaveData;
    // Done for every player, while the login below is only for those whose profile already has a
    // FacebookID.
    co_await FacebookManager::Init_Async();
    if (!IsAlive() || user->FacebookID.empty()) co_return;

    co_await FacebookManager::Login_Async();
    if (!IsAlive() || FacebookManager::UserID.empty() || FacebookManager::UserToken.empty()) co_return;
    // Spares the server a command when nothing has changed. The same id with a new token is still
    // sent.
    if (FacebookManager::UserID == user->FacebookID && FacebookManager::UserToken == user->FacebookToken) co_return;
    co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_setUserFacebookId,
        {FacebookManager::UserID, FacebookManager::UserToken, FacebookManager::UserName});
}

}  // namespace vx
