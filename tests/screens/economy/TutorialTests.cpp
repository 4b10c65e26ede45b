#include "data/shared/IntList.h"
#include "tests/screens/economy/EconomyTest.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {
namespace {

class EconomyTutorials : public test::EconomyTest {
protected:
    EconomyTutorials() : EconomyTest("new") {}

    static bool IsCompleted(TutorialType type) { return UserManager::Me()->UserSaveData->IsTutorialCompleted(type); }

    /// A new player whose tutorials but the chest's and the pass's are done, in the menu.
    void PastTheOtherTutorials() {
        using enum TutorialType;
        Play("click UIGDPRPopup/btnContinue\nwait UIIngameHUD");
        const IntList others{{ToInt(Ingame), ToInt(FirstPlay), ToInt(CarUpgrade)}};
        game.Await(ServerManager::Instance()->RunCommand(ServerCmd::user_completeTutorial, {others}));
        Play("relaunch\nmenu");
    }

    /// Such a player wins a race and taps where the chest tutorial points, which starts the first chest's unlock and
    /// holds the player while it lasts.
    void StartTheFirstChest() {
        PastTheOtherTutorials();
        WinRace(ArenaType::Arena1);
        Play(
            "restart\nmenu\nwait UITutorialPanel\nrun 1\nclick UITutorialPanel/btn\nwait "
            "UIMainMenu/uiChests[0]/goTutorialWait");
    }
};

TEST_F(EconomyTutorials, LeadToTheFirstChestAndThenToThePass) {
    using enum TutorialType;
    // The first tap starts the chest, and the player waits for it.
    StartTheFirstChest();
    EXPECT_EQ(LeaveRewards(), 0);
    EXPECT_FALSE(UIController::Instance()->IsInputEnabled());
    EXPECT_FALSE(IsCompleted(OpenChest));
    Play("wait UIMainMenu/uiChests[0]/btnReady 15\nwait UITutorialPanel 3\nrun 1\nclick UITutorialPanel/btn");
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_TRUE(IsCompleted(OpenChest));
    EXPECT_TRUE(UIController::Instance()->IsInputEnabled());
    EXPECT_FALSE(IsCompleted(BattlePass));

    Play(R"(server grant BattlePassXP 100
            restart
            menu
            wait UITutorialPanel
            run 1
            click UITutorialPanel/btn
            click UIBattlePassMenu/btnNewSeasonAnimClose)");
    EXPECT_TRUE(IsCompleted(BattlePass));
}

TEST_F(EconomyTutorials, AFailedCommandDuringTheChestWaitGivesTheInputBack) {
    using enum TutorialType;
    StartTheFirstChest();
    ASSERT_FALSE(UIController::Instance()->IsInputEnabled());

    // Refused, the command ends the tutorial, which no longer holds the player.
    game.Await(ServerManager::Instance()->RunCommand(ServerCmd::user_speedUpChestVideo,
                                                     {ChestSlot::PlaySlot4, ChestType::Gold, ArenaType::Arena1}));
    Play("wait-gone UIMainMenu/uiChests[0]/goTutorialWait 1\nclick UIMainMenu/btnCars");
    EXPECT_TRUE(UIController::Instance()->IsInputEnabled());
}

TEST_F(EconomyTutorials, PointsAtTheFirstChestOnlyOnceNoOtherHoldsItBack) {
    using enum TutorialType;
    PastTheOtherTutorials();
    WinRace(ArenaType::Arena1);
    WinRace(ArenaType::Arena1);
    const auto second = UserManager::Me()->GetChest(ChestSlot::PlaySlot2);
    game.Await(ServerManager::Instance()->RunCommand(ServerCmd::user_collectChest,
                                                     {second->Slot, second->Type, second->ArenaType, int64_t{0}}));
    ASSERT_TRUE(second->IsOpeningInProgress(ServerManager::Now()));

    Play("restart\nmenu\nrun 3\nwait-gone UITutorialPanel 0");
    EXPECT_TRUE(TutorialManager::Instance()->IsActualTutorial(OpenChest));
    const int secondsLeft = static_cast<int>(second->GetRemainingTime(ServerManager::Now())) + 2;
    Play(fmt::format("skip {}s\nwait UITutorialPanel 5\nrun 1\nclick UITutorialPanel/btn", secondsLeft));
    Play("wait UIMainMenu/uiChests[0]/goTutorialWait");
    EXPECT_TRUE(UserManager::Me()->GetChest(ChestSlot::PlaySlot1)->Started);
}

}  // namespace
}  // namespace vx
