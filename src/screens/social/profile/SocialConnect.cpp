/*
 * Runs the login and up to two server commands in sequence, checking between them that the player
 * is still there.
 */
#include "screens/social/profile/SocialConnect.h"

#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "services/social/FacebookManager.h"
#include "ui/UIController.h"

namespace vx {

Task<> ConnectSocialNetwork() {
    const auto me = UserManager::Me();
    if (!co_await FacebookManager::Login_Async() || !me.IsAlive()) co_return;
    const auto linked = co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_setUserFacebookId,
        {FacebookManager::UserID, FacebookManager::UserToken, FacebookManager::UserName});
    // The flag is read after linking, so a player who has had the reward still links the account
    // but doesn't ask for it again.
    if (linked->HasError() || !me.IsAlive() || me->UserSaveData->FBRewarded) co_return;
    const auto rewarded = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_setUserFacebookRewarded);
    if (rewarded->HasError()) co_return;
    // Only the second command's changes are presented.
    co_await UIController::Instance()->ShowRewardReceivedPopup(rewarded->DatabaseChanges,
                                                               ServerRewardReason::FBLoginReward);
}

}  // namespace vx
