/*
 * Checks what upgrades cost, when they are refused and what they change, for a single stat, a
 * level and a rank-up, paid with coins or with a video. Scripts click through the screens, and
 * then the balances and the car's save data are compared, so a double charge shows up as a wrong
 * sum. PowerLvlIdx counts from 0 and the screens from 1: Lv 4 is index 3. The last two tests leave
 * the garage, one to measure the upgraded car on the road and one to follow the tutorial on
 * another account.
 */
#include "data/shared/IntList.h"
#include "data/vehicles/VehicleClassData.h"
#include "race/vehicles/VehicleLogic.h"
#include "tests/modes/RaceTest.h"
#include "tests/screens/garage/GarageTest.h"

namespace vx {
namespace {

using enum VehicleType;
using Upgrades = test::GarageTest;

TEST_F(Upgrades, AStatRisesForCoinsUpToTheLimitOfTheRank) {
    OpenGarage();
    Play("click UICarSelectMenu/uiCarCard[2]");
    // The car begins at Lv 1, so three clicks bring it to Lv 4, where the limit of its rank
    // replaces the offer.
    for (int level = 2; level <= 4; ++level)
        Play(
            fmt::format("click UICarSelectMenu/btnUpgradeStat\nexpect UICarSelectMenu/txtLevel Lv {}\nrun 0.2", level));
    Play("wait UICarSelectMenu/uiCarStat[0]/goRankLimit 1\nwait-gone UICarSelectMenu/uiCarStat[0]/txtChange 0");
    // The steps to Lv 2, 3 and 4 cost 60, 90 and 140.
    ExpectLedger(25'000 - 60 - 90 - 140, 600);
    EXPECT_EQ(Car(Car_003)->PowerLvlIdx, 3);
}

TEST_F(Upgrades, WithoutCoinsAVideoRaisesOnlyTheFirstLevels) {
    // Takes the whole starting balance, which leaves the video as the way to pay.
    Play("server grant Soft -25000");
    OpenGarage();
    // Car_001 starts at Lv 4, so two videos bring it to Lv 6. From there the stat's button asks
    // for coins again and ends in the popup, with the index still at 5.
    for (int level = 5; level <= 6; ++level)
        Play(
            fmt::format("click UICarSelectMenu/btnUpgradeVideo\nwait SimulatedAd\nwait-gone SimulatedAd\n"
                        "expect UICarSelectMenu/txtLevel Lv {}\nrun 0.2",
                        level));
    Play("click UICarSelectMenu/uiCarStat[0]/btnUpgradeStat\nwait UINotEnoughGoldPopup");
    ExpectLedger(0, 600);
    EXPECT_EQ(Car(Car_001)->PowerLvlIdx, 5);
}

TEST_F(Upgrades, ALevelIsPaidOnceAndCelebratedWithItsOwnCar) {
    Play(R"(show UICarUpgradePopup
            click UICarUpgradePopup/btnUpgrade
            wait UICarLevelUpAnimPopup
            wait-gone UIMainMenu/btnRace 0.5)");
    // The upgraded car is not the selected one, so the showroom has to change cars for the
    // celebration and change back once it is closed.
    EXPECT_EQ(InShowroom(), Car_002);
    Play(R"(run 8
            wait-gone UICarLevelUpAnimPopup/goContinue 0
            expect UICarLevelUpAnimPopup/txtNewLevel Level 2
            click UICarLevelUpAnimPopup/btnClose
            wait UIMainMenu/btnRace)");
    EXPECT_EQ(InShowroom(), Car_001);
    ExpectLedger(24'900, 600);
    EXPECT_EQ(Car(Car_002)->GetRank(), 2);
}

TEST_F(Upgrades, ACelebrationThatIsLeftMovesTheCameraNoMore) {
    OpenGarage();
    const auto camera = Extensions::Find(UICar3D::Instance()->Owner(), "Camera", -1);
    // The two seconds let the camera come to rest, so that the position taken next is a fair one
    // to compare with.
    Play("click UICarSelectMenu/uiCarCard[3]\nrun 2");
    const Vec3 inGarage = camera->LocalPosition();
    // Skipping cuts the celebration short. The six seconds after it give any movement left over
    // from it the time to show.
    Play(R"(click UICarSelectMenu/btnRankUp
            click UICarLevelUpAnimPopup/btnSkip
            wait UICarSelectMenu/goMaxed
            run 6
            wait UITopBar/goBack 0)");
    EXPECT_LT(glm::distance(camera->LocalPosition(), inGarage), 0.1f);
    EXPECT_TRUE(Car(Car_004)->IsMaxed());
}

TEST_F(Upgrades, TheRankUpCostsWhatTheUpgradeOfTheSameLevelCostsAndIsPaidOnce) {
    OpenGarage();
    // Read before the purchase, because the price belongs to the level that the car has now.
    const int price = Car(Car_004)->GetVehicleLevelData()->Price.GetCurrencyAmount(CurrencyType::Soft);
    // One reply of the server gets lost on the way, yet the screen must still arrive at goMaxed.
    // The ledger then tells whether the price was taken once or twice.
    Play(fmt::format(R"(click UICarSelectMenu/uiCarCard[3]
                        expect UICarSelectMenu/btnRankUp RANK UP {}
                        server drop-replies 1
                        click UICarSelectMenu/btnRankUp
                        click UICarLevelUpAnimPopup/btnSkip
                        wait UICarSelectMenu/goMaxed)",
                     FormatUtil::FormatNumber(price, false)));
    ExpectLedger(25'000 - price, 600);
}

TEST_F(Upgrades, ARefusalChargesNothingAndShowsTheAccountAsItIs) {
    OpenGarage();
    // The coins go elsewhere, so the server refuses what the screen still offers.
    Play(R"(server grant Soft -24990
            click UICarSelectMenu/btnUpgradeStat
            expect UITopBar/txtSC 10
            expect UICarSelectMenu/uiCarStat[0]/txtLevel LV 4
            wait UICarSelectMenu/uiCarStat[0]/btnUpgradeVideo)");
    // Index 3 is the LV 4 that the screen shows: neither side has moved.
    EXPECT_EQ(Car(Car_001)->PowerLvlIdx, 3);
    // The screen knows of the 10 coins by now, so the rank-up ends in the popup.
    Play("click UICarSelectMenu/uiCarCard[3]\nclick UICarSelectMenu/btnRankUp\nwait UINotEnoughGoldPopup");
    ExpectLedger(10, 600);
    EXPECT_EQ(Car(Car_004)->GetRank(), 2);
}

TEST_F(Upgrades, ThePopupFollowsItsLatestCarAndOffersNothingForOneThatIsMissing) {
    Play("show UICarUpgradePopup\nwait UICarUpgradePopup/btnUpgradeStat 0");
    // The popup is still open from the script above, so a panel that has already drawn an owned
    // car is handed another. Car_030 is not owned, and the buttons drawn for the earlier car must
    // go.
    UIController::Instance()->ShowPanel<UICarUpgradePopup>({Car(Car_030)});
    Play(R"(wait UICarUpgradePopup/state/goNotOwned 1
            wait-gone UICarUpgradePopup/btnUpgrade 0
            wait-gone UICarUpgradePopup/btnUpgradeStat 0
            wait-gone UICarUpgradePopup/btnUpgradeVideo 0)");
}

TEST_F(Upgrades, ASecondClickWhileTheServerIsSlowBuysNothing) {
    OpenGarage();
    const auto button = Extensions::Find(UIController::Instance()->FindPanel<UICarSelectMenu>()->Owner(), "stats", -1)
                            ->GetComponentInChildren<UIButton>();
    // Shared with the handler, which this test does not remove and which may therefore be called
    // after the test's own variables are gone.
    const auto commands = std::make_shared<int>(0);
    ServerManager::Instance()->OnCommandStarted.Add([commands] { ++*commands; });
    Play("server delay 1s");
    // The second click follows 0.1 seconds after the first, well within the second for which the
    // server holds back its answer.
    for (int click = 0; click < 2; ++click) {
        button->SimulateClick();
        Play("run 0.1");
    }
    Play("expect UICarSelectMenu/txtLevel Lv 5\nrun 2");
    // The two seconds before this are longer than the delay, so a second purchase would have been
    // counted and charged by now. One step from Lv 4 to Lv 5 costs 200.
    EXPECT_EQ(*commands, 1);
    EXPECT_EQ(Held(CurrencyType::Soft), 25'000 - 200);
}

using UpgradedCar = test::RaceTest;

TEST_F(UpgradedCar, IsFasterOnTheRoad) {
    // Power shows above the speeds that the first seconds reach, where the gears' draws tell more.
    const auto metresInEightSeconds = [&] {
        StartRacing();
        game.Driver().RunUntil([] { return GameLogicManager::Instance()->ElapsedIngameTime >= 8; }, 20);
        // The distance is the position along z at the eighth second, so the comparison relies on
        // both races starting from the same place.
        const float metres = Vehicles().GetPlayerVehicle()->Owner()->Position().z;
        Play("restart\nmenu");
        return metres;
    };
    const float before = metresInEightSeconds();
    // The upgrades go straight to the server, as the car is under test here and not the screens. A
    // refused one ends the test, since the second race would then prove nothing.
    for (int level = 3; level < 6; ++level)
        ASSERT_FALSE(Run(ServerCmd::user_upgradeVehicleStat, {Car_001, StatType::POWER, level, false})->HasError());
    EXPECT_GT(metresInEightSeconds(), before + 1);
}

// Starts from the account "new" instead of the one that the other garage tests use. The test
// itself brings it to the point where the upgrade tutorial is due.
class UpgradeTutorial : public test::GarageTest {
protected:
    UpgradeTutorial() : GarageTest("new") {}
};

TEST_F(UpgradeTutorial, LeadsFromTheMainMenuToTheFirstLevel) {
    using enum TutorialType;
    Play("click UIGDPRPopup/btnContinue\nwait UIIngameHUD");
    // These tutorials are marked as done so that none of them comes up in place of the one for the
    // upgrade.
    const IntList others{{ToInt(Ingame), ToInt(FirstPlay), ToInt(OpenChest), ToInt(BattlePass)}};
    game.Await(ServerManager::Instance()->RunCommand(ServerCmd::user_completeTutorial, {others}));
    // The grants come before the relaunch, so the menu that opens afterwards already finds the car
    // ready for its upgrade.
    Play(R"(server grant Car_001 5
            server grant Soft 100
            relaunch
            menu
            wait UITutorialPanel
            run 1
            click UITutorialPanel/btn
            wait UICarUpgradePopup
            run 2
            click UITutorialPanel/btn
            wait UICarLevelUpAnimPopup/goContinue
            click UICarLevelUpAnimPopup/btnClose
            restart
            menu)");
    EXPECT_TRUE(UserManager::Me()->UserSaveData->IsTutorialCompleted(CarUpgrade));
    EXPECT_EQ(Car(Car_001)->GetRank(), 2);
}

}  // namespace
}  // namespace vx
