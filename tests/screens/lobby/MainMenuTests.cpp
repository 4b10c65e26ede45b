/*
 * Tests the main menu and what feeds it: mission news, offers, the showroom behind popups, locks
 * and chest slots. Most tests start a game, bring it to the menu and then either drive it by
 * script or write the account's data directly and look at the result. Some values, such as
 * OffersAndNews::offerCounter, are static and belong to the process rather than to one TestGame,
 * which is why one test plays two runs in a row.
 */
#include "engine/render/Camera.h"
#include "player/UserManager.h"
#include "screens/lobby/hub/MissionNews.h"
#include "screens/lobby/hub/OffersAndNews.h"
#include "server/ServerManager.h"
#include "tests/support/game/TestGame.h"
#include "ui/UIController.h"

namespace vx {

namespace {

TEST(MissionNews, ListsTheDayOnceAndThenOnlyWhatHasMoved) {
    test::TestGame game;
    game.Play("menu");
    const auto me = UserManager::Me();
    // The menu may already have listed today's missions, so the test asks for a day that nothing
    // has looked at yet.
    const DateTime tomorrow = ServerManager::Now().AddDays(1);

    const auto firstLook = CollectMissionNews(*me, tomorrow);
    ASSERT_GE(firstLook.size(), 2u);
    EXPECT_TRUE(CollectMissionNews(*me, tomorrow).empty());

    const auto moved = firstLook[0].As<DailyMissionSaveData>();
    const auto rewarded = firstLook[1].As<DailyMissionSaveData>();
    // Both missions have moved, but the second has also been rewarded, so the first alone is news.
    moved->Score = rewarded->Score = 1;
    rewarded->IsRewarded = true;
    EXPECT_EQ(CollectMissionNews(*me, tomorrow), std::vector{firstLook[0]});
}

TEST(MainMenu, TheMissionBannerPlaysAgainAfterItWasInterrupted) {
    test::TestGame game;
    // The race button is clicked as soon as the menu is up, which cuts the banner off.
    game.Play("menu\nclick UIMainMenu/btnRace\nwait UIArenaMenu\nrun 4");
    LocalUserData::LastShowedDailyMissionSeed.Set("");
    game.Play("key Escape\nwait UIMainMenu/goBanner 1");
}

TEST(MainMenu, TheShowroomIsHeldStillOnlyWhileAPopupsCoverIsWhollyIn) {
    test::TestGame game;
    game.Play("menu");
    const Ref<Camera> showroom = Camera::Main();
    ASSERT_TRUE(showroom);
    EXPECT_FALSE(showroom->IsHeldStill());
    // The half second gives the cover the time to come in wholly; until then the showroom still
    // moves.
    game.Play("click UITopBar/btnMessages\nwait UIMessagesPopup\nrun 0.5");
    EXPECT_TRUE(showroom->IsHeldStill());
    // It moves again as soon as the cover begins to leave, and not only once the popup has gone.
    game.Play("key Escape\nrun 0.05");
    EXPECT_FALSE(showroom->IsHeldStill());
    // The arena menu is no popup, so the showroom goes on moving behind it even after the same
    // half second.
    game.Play("wait-gone UIMessagesPopup\nclick UIMainMenu/btnRace\nwait UIArenaMenu\nrun 0.5");
    EXPECT_FALSE(showroom->IsHeldStill());
}

TEST(OffersAndNews, TheArenaOfferComesEveryFifthTime) {
    for (int counter = 1; counter < 15; ++counter) {
        OffersAndNews::offerCounter = counter;
        // The turns are the counters that leave 3 when divided by 5, such as 13 = 2 * 5 + 3.
        EXPECT_EQ(OffersAndNews::IsTurnOfArenaOffer(), counter == 3 || counter == 8 || counter == 13) << counter;
    }
}

TEST(MainMenu, EachRunOfTheGameCountsItsOwnChainsAndFetchesItsOwnMessageRewards) {
    for (const int run : {1, 2}) {
        {
            // The inner block ends this game before StartAsNewProcess sets up the next run.
            test::TestGame game;
            game.Play("menu");
            EXPECT_EQ(OffersAndNews::offerCounter, 1) << "run " << run;

            // Static, so that the handler can use it without a capture and after the block has
            // ended. A static is initialised once, hence the separate reset for the second run.
            static int fetches = 0;
            fetches = 0;
            ServerManager::Instance()->OnCommandStarted.Add(
                [](ServerCmd cmd, bool) { fetches += cmd == ServerCmd::user_getMessageReward; });
            for (int look = 0; look < 2; ++look)
                game.Play("click UITopBar/btnMessages\nwait UIMessagesPopup\nkey Escape\nwait-gone UIMessagesPopup");
            // The popup was opened twice, but the second look must do with what the first one
            // fetched.
            EXPECT_EQ(fetches, 1) << "run " << run;
        }
        test::StartAsNewProcess();
    }
}

TEST(MainMenu, LocksWaitForEnoughRaces) {
    test::TestGame game;
    game.Play("menu");
    const auto menu = UIController::Instance()->FindPanel<UIMainMenu>();
    const auto isEnabled = [&](const char* name) {
        return menu->Owner()->FindDescendant(name)->GetComponent<UIButton>()->Enabled;
    };
    // The rows sit on both sides of the limits: the clan opens at 6 races and not at 5, the sale
    // at 3 and not at 2. The row with 2 must stay last, because the click after the loop needs the
    // sale to be locked.
    for (const auto& [races, sale, clan] :
         {std::tuple{6, true, true}, {5, true, false}, {3, true, false}, {2, false, false}}) {
        UserManager::Me()->UserSaveData->PlayCount = races;
        // The count was written past the menu, which has to be told to read it again.
        menu->Refresh();
        EXPECT_EQ(isEnabled("btnWeeklySale"), sale) << races;
        EXPECT_EQ(isEnabled("btnClanNo"), clan) << races;
    }
    game.Play("click UIMainMenu/btnWeeklySale\nwait UIGeneralInfoPopup");
}

TEST(ChestSlot, OnlyAWatchedVideoStartsAWaitingChestOnceNoOtherUnlocks) {
    test::TestGame game;
    // After the skipped five minutes no other chest is unlocking, so the third slot, index 2,
    // offers to start its own.
    game.Play("menu\nskip 5m\nwait UIMainMenu/uiChests[2]/btnOpen");
    const auto chest = UserManager::Me()->GetChest(ChestSlot::PlaySlot3);
    game.Play("wait UIMainMenu/uiChests[2]/goForVideo 0\nwait UIMainMenu/uiChests[2]/goUnlockTime 0");
    // A cancelled video ends in a message and must leave the chest waiting.
    game.Play("click UIMainMenu/uiChests[2]/btnOpen\nclick SimulatedAd/btnCancel\nclick UIGeneralInfoPopup/btnClose");
    EXPECT_FALSE(chest->Started);

    game.Play("run 0.5\nclick UIMainMenu/uiChests[2]/btnOpen\nwait SimulatedAd\nwait-gone SimulatedAd\nrun 1");
    EXPECT_TRUE(chest->IsOpeningInProgress(ServerManager::Now()));
    // The video starts the countdown but does not open the chest, so the slot offers the speed-up
    // and no chest menu appears.
    game.Play(R"(wait UIMainMenu/uiChests[2]/btnSpeedUp 0
                 wait-gone UIMainMenu/uiChests[2]/btnOpen 0
                 wait-gone UIMainMenu/uiChests[2]/goUnlockTime 0
                 wait-gone UIChestOpenMenu 0)");
}

TEST(ChestSlot, ShowsTheTimeLeftUntilTheChestIsReady) {
    test::TestGame game;
    // The second slot is already counting down when the game starts. Of its three buttons just the
    // one for the current state may show: btnSpeedUp before the video, btnReady after it.
    game.Play(R"(menu
                 wait UIMainMenu/uiChests[1]/btnSpeedUp
                 wait-gone UIMainMenu/uiChests[1]/btnOpen 0
                 wait-gone UIMainMenu/uiChests[1]/btnReady 0
                 click UIMainMenu/uiChests[1]/btnSpeedUp
                 click UIChestInfoPopup/btnSpeedUpOtherOpeningVideo
                 wait SimulatedAd
                 wait-gone SimulatedAd
                 wait-gone UIChestInfoPopup
                 wait UIMainMenu/uiChests[1]/btnReady
                 wait-gone UIMainMenu/uiChests[1]/btnSpeedUp 0)");
}

}  // namespace

}  // namespace vx
