/*
 * Opens the player's profile popup in a test game and checks what it offers: the reward for a
 * social login, the kick button and the clan button. Save data is changed or a server command is
 * run between two openings, and the second opening must follow the new state.
 */
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tests/support/game/TestGame.h"
#include "tools/drive/script/Targets.h"
#include "ui/UIController.h"

namespace vx {
namespace {

TEST(Profile, ConnectingTheSocialNetworkIsRewarded) {
    test::TestGame game;
    game.Play(R"(menu
        click UITopBar/btnPlayerInfo
        click UIPlayerInfoPopup/btnFacebookConnect
        click SimulatedLogin/btnAccept
        click UIRewardReceivedPopup/btnClose
        wait-gone UIPlayerInfoPopup/goFacebookConnect)");
    EXPECT_TRUE(UserManager::Me()->UserSaveData->FBRewarded);
}

TEST(Profile, OnlyTheOwnerIsOfferedAKickAndTheServerHasTheLastWord) {
    test::TestGame game;
    game.Play("menu");
    const auto me = UserManager::Me();
    const auto clan = me->GetMyClan();
    ASSERT_NE(clan->OwnerId, me->Id());
    const auto member = game.Await(LocalUserData::GetUserData(clan->OwnerId, clan->ClanId, ServerManager::Now()));
    UIController::Instance()->ShowPanel<UIPlayerInfoPopup>({member});
    game.Play("wait UIPlayerInfoPopup/btnViewClan");
    EXPECT_FALSE(drive::FindTarget("UIPlayerInfoPopup/btnKickFromClan"));

    // Only the client's copy of the clan is changed, so the button appears while the server still
    // knows the old owner. The server therefore refuses the kick, and the member's clan id stays
    // as it was.
    clan->OwnerId = me->Id();
    UIController::Instance()->ShowPanel<UIPlayerInfoPopup>({member});
    game.Play(
        "click UIPlayerInfoPopup/btnKickFromClan\nclick UIGeneralInfoPopup/btnYes\nwait-gone "
        "UIGeneralInfoPopup/btnYes\nrun 1");
    EXPECT_EQ(member->UserSaveData->ClanId, clan->ClanId);
}

TEST(Profile, TheOwnProfileShowsTheClanThatThePlayerIsInNow) {
    test::TestGame game;
    // The first opening fills the popup with the clan, so that the second would reveal a button
    // left over from it.
    game.Play(R"(menu
        click UITopBar/btnPlayerInfo
        wait UIPlayerInfoPopup/btnViewClan
        key Escape
        wait-gone UIPlayerInfoPopup)");
    const auto me = UserManager::Me();
    game.Await(ServerManager::Instance()->RunCommand(ServerCmd::user_leaveClan, {me->UserSaveData->ClanId}));
    ASSERT_EQ(me->UserSaveData->ClanId, 0);
    game.Play(R"(click UITopBar/btnPlayerInfo
        wait UIPlayerInfoPopup/goIsMe
        run 0.5)");
    EXPECT_FALSE(drive::FindTarget("UIPlayerInfoPopup/btnViewClan"));
}

}  // namespace
}  // namespace vx
