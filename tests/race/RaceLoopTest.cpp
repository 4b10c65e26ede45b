/*
 * Plays short races with the fixture and checks the rules of the race loop, from the countdown to
 * what remains after a race is destroyed. A test fills in setup first and then builds the race
 * from it with Start, StartOnEmptyRoad or StandaloneRace::Create, so the order of these lines
 * matters. Time moves on when a test steps, holds a key or runs the race. The outcome is read back
 * through Logic(), Car(), Opponent() and the race's modules. Several tests call GameLogicManager
 * directly, to bring about a finish, a crash or a change of state at a chosen moment.
 */
#include "base/Settings.h"
#include "data/arenas/ArenaData.h"
#include "engine/platform/Input.h"
#include "race/vehicles/BotVehicleController.h"
#include "tests/race/RaceFixture.h"
#include "tests/support/data/TestData.h"

namespace vx::test {
namespace {

using RaceLoop = RaceTest;
using testing::ElementsAre;

// Builds on a generated bot and clears IsFakeUser, which turns it into a recorded player for the
// ranking. Lane numbers go in unchecked, so that a test can pass one that is out of range.
Ref<RaceInfoSaveData> RealOpponent(std::string name, float time, int lane = 0) {
    const auto opponent = MakeBots(1, 1)[0];
    opponent->IsFakeUser = false;
    opponent->UserName = std::move(name);
    opponent->Time = time;
    opponent->LaneIndex = lane;
    return opponent;
}

TEST_F(RaceLoop, CarsRollThroughTheCountdownWhichAPauseHolds) {
    setup.Opponents = MakeBots(1, 1);
    setup.Countdown = 3;
    race = StandaloneRace::Create(setup);
    // Four steps of 0.5 s use up 2 s of the 3 s countdown. The 5 s stepped during the pause must
    // not count, or the state would no longer be Intro at the check below.
    for (int step = 0; step < 4; ++step) race->Step(0.5f);
    Logic().PauseGame(true);
    race->Step(5);
    Logic().PauseGame(false);
    EXPECT_EQ(Logic().State(), GameState::Intro);

    // The last second of the countdown. The race clock still reads 0 here although both cars have
    // rolled 275 m, so they enter the timed race side by side.
    race->Step(1);
    EXPECT_EQ(Logic().State(), GameState::Ingame);
    EXPECT_EQ(Logic().ElapsedIngameTime, 0);
    EXPECT_EQ(Car().DistanceTaken, 275);
    EXPECT_EQ(Opponent(0).DistanceTaken, 275);

    // Sets the intro state again in a race that is already running. The next step has to return to
    // Ingame and still count its whole 0.25 s.
    GameLogicManager::SetGameState(GameState::Intro);
    race->Step(0.25f);
    EXPECT_EQ(Logic().State(), GameState::Ingame) << "an intro announced too late";
    EXPECT_EQ(Logic().ElapsedIngameTime, 0.25f);
}

TEST_F(RaceLoop, FinishersRankByTimeThenUnfinishedBotsBeforeUnfinishedReplays) {
    setup.Opponents = {RealOpponent("slow", 97), MakeBots(1, 1)[0], RealOpponent("fast", 93.1f)};
    setup.Opponents[1]->UserName = "bot";
    Start();
    int endings = 0;
    GameLogicManager::GameEnded.Add({race, [&] { ++endings; }});
    // The player's time falls between the two recorded ones: 93.1 < 95.2 < 97. That gives rank 2
    // behind "fast", while "slow" is still on the road and ranks even below the bot.
    Logic().ElapsedIngameTime = 95.2f;
    GameLogicManager::VehicleFinish(false, 0, true);
    GameLogicManager::VehicleFinish(true, -1, true);
    // The same finish reported twice. The second report must neither add a result nor end the race
    // again, so endings stays at 1.
    GameLogicManager::VehicleFinish(true, -1, true);

    std::vector<std::string> order;
    for (const VehicleResult& result : Logic().VehicleResults())
        order.push_back(fmt::format("{} {} {}", result.Rank, result.SaveData->UserName, result.Finished));
    EXPECT_THAT(order, ElementsAre("1 fast true", "2  true", "3 bot false", "4 slow false"));
    EXPECT_EQ(endings, 1);
}

TEST_F(RaceLoop, BotThatCrossesTheLineGetsItsTimeOnce) {
    setup.Opponents = MakeBots(1, 1);
    setup.TrackLength = 600;
    StartOnEmptyRoad();
    std::vector<float> finishes;
    // Notes the race clock at the moment of the event. ElementsAre with one value checks two
    // things: the event came exactly once, and the clock then agreed with the Time in the bot's
    // save data.
    GameLogicManager::OpponentFinished.Add({race, [&] { finishes.push_back(Logic().ElapsedIngameTime); }});
    EXPECT_EQ(race->Run().Rank, 2);
    EXPECT_THAT(finishes, ElementsAre(setup.Opponents[0]->Time));
}

TEST_F(RaceLoop, LanesOutOfRangeAreClampedAndAFullGridStillStarts) {
    setup.Lane.reset();
    // Lanes are 3.6 m apart with centres at -5.4, -1.8, 1.8 and 5.4. Lane -7 is clamped to 0 and
    // lane 99 to 3, so with lane 1 taken as well the player is left with lane 2.
    setup.Opponents = {RealOpponent("a", 1, -7), RealOpponent("b", 1, 1), RealOpponent("c", 1, 99)};
    Start();
    EXPECT_FLOAT_EQ(Opponent(0).Owner()->Position().x, -5.4f);
    EXPECT_FLOAT_EQ(Opponent(2).Owner()->Position().x, 5.4f);
    EXPECT_EQ(Logic().Data().PlayerStartLaneIndex, 2);

    // Four bots fill all four lanes, so the player has to share one. Which one is left open, but
    // it must be a lane that exists.
    setup.Opponents = MakeBots(1, 4);
    Start();
    EXPECT_THAT(Logic().Data().PlayerStartLaneIndex, testing::AllOf(testing::Ge(0), testing::Le(3)));
    for (const HUDCarInfo& racer : Module<VehicleManager>().GetVehicleInfos()) EXPECT_EQ(racer.position, 1);
}

TEST_F(RaceLoop, BrokenRecordingIsDrivenByABot) {
    setup.Opponents = {RealOpponent("cut", 80)};
    // The buffers hold no usable recording. The opponent must still get a controller and drive on,
    // instead of failing the start or standing still.
    setup.Opponents[0]->RacePlaybackData = RacePlaybackData{Bytes(17), {}, Bytes(5)};
    StartOnEmptyRoad();
    Hold({}, 2);
    EXPECT_TRUE(Module<VehicleManager>().GetOpponentControllers()[0].As<BotVehicleController>());
    EXPECT_GT(Opponent(0).DistanceTaken, 430);
}

TEST_F(RaceLoop, CatchUpMissionParksTheOpponentsThatHaveADistance) {
    setup.Opponents = MakeBots(1, 2);
    // There are two opponents but only one distance. The first is parked and inactive until the
    // player comes near, the second has no entry and races from the start.
    setup.Mission = {
        .MissionType = MissionType::CatchUpOnTheOtherRacers, .OpponentCount = 3, .OpponentDistances = {1000}};
    StartOnEmptyRoad();
    EXPECT_FALSE(Opponent(0).Owner()->IsActive());
    EXPECT_TRUE(Opponent(1).Owner()->IsActive());

    const float parkedAt = Opponent(0).DistanceTaken;
    HoldUntil(Gas, [&] { return Opponent(0).Owner()->IsActive(); });
    // The parked car wakes when the player is 800 m behind it. The wait ends on a whole step, so
    // the player may be slightly past that point, hence the 1.5 m.
    EXPECT_NEAR(Car().DistanceTaken, parkedAt - 800, 1.5f);
    Hold(Gas, 1);
    EXPECT_GT(Opponent(0).DistanceTaken, parkedAt + 10);
}

TEST_F(RaceLoop, HiddenOpponentsWaitAndGoOnFromWhereTheyAreShown) {
    setup.Opponents = MakeBots(1, 1);
    StartOnEmptyRoad();
    const float before = Opponent(0).DistanceTaken;
    Module<VehicleManager>().HideCarsForTutorial();
    Hold(Gas, 1);
    // Compared exactly, because a hidden opponent must not creep forward at all.
    EXPECT_EQ(Opponent(0).DistanceTaken, before);
    // The opponent goes on from the 900 m given here, not from the distance at which it was
    // hidden.
    Module<VehicleManager>().ShowCarsForTutorial(900);
    Press(Gas);
    EXPECT_NEAR(Opponent(0).Owner()->Position().z, 900, 1);
}

TEST_F(RaceLoop, OvertakesAreCountedOneAStep) {
    StartOnEmptyRoad();
    const int before = race->Counts().Overtakes;
    // Both cars are behind the player as soon as they are added, so two overtakes are due at once.
    // The first step counts one, the second the other and the third none: 1, 2, 2.
    AddTraffic(-30, 3.6f, 0);
    AddTraffic(-60, 3.6f, 0);
    for (int expected : {1, 2, 2}) {
        race->Step();
        EXPECT_EQ(race->Counts().Overtakes - before, expected);
    }
}

TEST_F(RaceLoop, BotsSteerRoundTrafficAlikeAtAnyFrameRate) {
    const auto sidewaysAfterHalfASecond = [&](int rate) {
        setup.Opponents = MakeBots(1, 1);
        setup.Lane = 3;
        Start();
        // The bot's own lane is blocked, and every other has its next car far away.
        for (TrafficCarData* car : Module<TrafficManager>().Lanes().carDatas) car->Distance += 500;
        // Only the bot's lane gets a car this near, so steering out of it is the bot's one good
        // choice. Both rates start from this same layout.
        Module<TrafficManager>().Lanes().carDatasOnLanes[0].front()->Distance = 600;
        // Half a second at either rate: 30 steps of 1/60 s or 72 steps of 1/144 s.
        for (int step = 0; step < rate / 2; ++step) race->Step(1.0f / static_cast<float>(rate));
        return Opponent(0).Owner()->Position().x + 5.4f;
    };
    const float at60 = sidewaysAfterHalfASecond(60);
    // Makes sure that the bot moved at all. Two bots that both stayed in their lane would also
    // agree with each other.
    EXPECT_GT(at60, 0.2f);
    EXPECT_NEAR(sidewaysAfterHalfASecond(144), at60, at60 * 0.1f);
}

TEST_F(RaceLoop, CrashKeyWorksOnlyWithTheDevelopmentSetting) {
    // The case without the setting has to come first, since the setting stays on once it is made.
    for (bool isOn : {false, true}) {
        if (isOn) Settings::Set("RaceDevelopmentKeys", "true");
        Start();
        // Pressed and let go before the frame runs, so the press must be remembered until the
        // frame looks for it.
        Input::PushKey(Key::Q, true);
        Input::PushKey(Key::Q, false);
        race->Frame();
        EXPECT_EQ(Player().IsCrash, isOn);
    }
}

TEST_F(RaceLoop, DestroyedRaceLeavesNothingThatActs) {
    setup.Skill = 1;
    Start();
    // Gets the car under way first, so that anything still moving it after Destroy would show in
    // its position.
    Hold({}, 5);
    Logic().Destroy();
    EXPECT_EQ(GameLogicManager::GetModule<VehicleManager>(), nullptr);

    const Vec3 position = Player().GetPosition();
    // These calls and events belong to GameLogicManager, which outlasts the race. A handler that
    // the race had failed to remove would crash the car or change the camera mode here.
    GameLogicManager::SetCrash(Car(), {});
    GameLogicManager::Crash.Raise(Car(), true, {});
    GameLogicManager::CameraModeChange.Raise();
    for (int frame = 0; frame < 5; ++frame) race->Frame();
    EXPECT_EQ(Player().GetPosition(), position);
    EXPECT_FALSE(Player().IsCrash);
    EXPECT_EQ(Logic().Data().CameraMode, 0);
}

TEST_F(RaceLoop, MissingTrafficModelsAndSoundsAreSkippedWithTheLayoutUnchanged) {
    const auto layout = [&] {
        Start();
        std::vector<float> distances;
        for (const TrafficCarData* car : Module<TrafficManager>().Lanes().carDatas) distances.push_back(car->Distance);
        return distances;
    };
    const auto complete = layout();
    const LogCapture log;
    LoadDataBase({{"balance/world.json", "traffic/Saloon.xml", "traffic/Gone.xml"},
                  {"balance/sounds.json", "sounds/Game_Crash.xml", "sounds/Gone.xml"}});
    // The missing model must not move any car, because a recording fits only the traffic it was
    // driven in.
    EXPECT_EQ(layout(), complete);
    // With its sound missing, the crash itself still has to happen.
    GameLogicManager::SetCrash(Car(), {});
    EXPECT_TRUE(Player().IsCrash);
}

}  // namespace
}  // namespace vx::test
