#include "data/shared/IntList.h"
#include "tests/screens/economy/EconomyTest.h"

namespace vx {
namespace {

class EconomyTutorials : public test::EconomyTest {
protected:
    EconomyTutorials() : EconomyTest("new") {}

    static bool IsCompleted(TutorialType type) { return UserManager::Me()->UserSaveData->IsTutorialCompleted(type); }
};

TEST_F(EconomyTutorials, LeadToTheFirstChestAndThenToThePass) {
    using enum TutorialType;
    Play("click UIGDPRPopup/btnContinue\nwait UIIngameHUD");
    const IntList others{{ToInt(Ingame), ToInt(FirstPlay), ToInt(CarUpgrade)}};
    game.Await(ServerManager::Instance()->RunCommand(ServerCmd::user_completeTutorial, {others}));
    Play("relaunch\nmenu");
    WinRace(ArenaType::Arena1);

    Play("restart\nmenu\nwait UITutorialPanel\nrun 1\nclick UITutorialPanel/btn");
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_TRUE(IsCompleted(OpenChest));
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

}  // namespace
}  // namespace vx
