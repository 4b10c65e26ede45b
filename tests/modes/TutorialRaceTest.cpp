/*
 * Plays the tutorial race and checks that a prompt stays until its input comes or its time is up,
 * and that the script leaves the clock alone after the finish.
 */
#include "base/Clock.h"
#include "data/GeneralData.h"
#include "data/vehicles/VehicleData.h"
#include "tests/modes/RaceTest.h"

namespace vx::test {
namespace {

class TutorialRace : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        Me()->UserSaveData->SetIsTagEnabled(false);
        StartRacing(ToInt(ArenaType::Tutorial));
    }
};

TEST_F(TutorialRace, EachPromptWaitsForItsOwnInputOrTenSeconds) {
    EXPECT_EQ(Car().GetVehicleData().Type, GeneralData::GetData()->TutorialVehicle);
    // Steering before the prompt appears does not answer it, and neither does A while it is shown.
    Play("key Left 0.1\nwait UIIngameHUD/goTutorialSteer\nkey A\nrun 2\nwait UIIngameHUD/goTutorialSteer 0\nlint");
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.1f);
    Play(
        "key Right\nwait-gone UIIngameHUD/goTutorialSteer 0.1\n"
        "wait UIIngameHUD/goTutorialOpponents\nrun 2\nlint\nkey A\nwait-gone UIIngameHUD/goTutorialOpponents 0.1\n"
        "wait UIIngameHUD/goTutorialNitro\nkey Space\nwait-gone UIIngameHUD/goTutorialNitro 0.1\nrun 2");
    EXPECT_EQ(Clock::TimeScale(), 1);
    // Still there after 9.5 seconds and gone within one more, which brackets the ten.
    Play(
        "wait UIIngameHUD/goTutorialTraffic\nrun 9.5\nlint\nwait UIIngameHUD/goTutorialTraffic 0\n"
        "wait-gone UIIngameHUD/goTutorialTraffic 1");
}

TEST_F(TutorialRace, TheScriptEndsWithTheRace) {
    Play("wait UIIngameHUD/goTutorialSteer\nrun 0.1");
    GameLogicManager::VehicleFinish(true, -1, true);
    Play("wait UIIngameHUD/txtRaceEndedTutorial 1");
    // False means that 16 seconds passed with the clock at full speed throughout.
    EXPECT_FALSE(game.Driver().RunUntil([] { return Clock::TimeScale() != 1; }, 16));
}

}  // namespace
}  // namespace vx::test
