/*
 * Races the week's car-series missions in a running game and checks how they end, on the screen
 * and in the stored progress. StartMissionWhere finds a fitting mission, has the ones before it
 * counted as won, and leaves the car, progress, mission and index in the fixture's fields. A test
 * then raises events, presses keys or sets values to bring the mission to its end. ExpectOutcome
 * compares the result with those fields, so it needs a successful start before it.
 */
#include "core/plain/FormatUtil.h"
#include "data/vehicles/VehicleData.h"
#include "tests/modes/RaceTest.h"
#include "tools/drive/script/Targets.h"

namespace vx::test {
namespace {

using enum MissionType;

class CarSeriesRace : public RaceTest {
protected:
    /// Reports the missions before it as won, and races the first one of this type in any of this week's events.
    void StartMission(MissionType wanted, const char* until = "UIIngameHUD/goMission") {
        StartMissionWhere([&](const MissionData& found, int) { return found.MissionType == wanted; }, until);
    }
    /// The same for the mission at that place in the arena's list.
    void StartMissionAt(int wanted, const char* until = "UIIngameHUD/goMission") {
        StartMissionWhere([&](const MissionData&, int index) { return index == wanted; }, until);
    }
    // Events are tried in turn, and one without a fitting mission is passed over before anything
    // is granted or sent. For a match at place 2, the missions at places 0 and 1 are reported as
    // won first, so that the wanted one is next.
    void StartMissionWhere(const std::function<bool(const MissionData&, int)>& isWanted, const char* until) {
        for (const auto& [vehicleClass, event] : Me()->GetCarSeriesEvents(ServerManager::Now())) {
            car = event->VehicleType;
            progress = Me()->GetCarSeriesEventArenaSaveData(event->Seed, vehicleClass, ArenaType::Arena1);
            const auto missions = progress->GetMissions(ServerManager::Now());
            int index = 0;
            const auto found =
                std::ranges::find_if(missions, [&](const MissionData& it) { return isWanted(it, index++); });
            if (found == missions.end()) continue;
            Play(fmt::format("server grant {} 1\nserver grant Hard 1000\nserver grant Soft 100000", ToString(car)));
            Run(ServerCmd::user_joinCarSeries, {vehicleClass});
            std::for_each(missions.begin(), found, [this](const MissionData& earlier) { ReportAsWon(earlier); });
            mission = *found;
            // Read after the earlier wins, as the base that ExpectOutcome counts from.
            missionIndex = progress->MissionIdx;
            game.Await(Me()->DownloadNeededAssets(true, {Me()->GetVehicle(car)}));
            Me()->UserSaveData->SetIsTagEnabled(false);
            GameModeManager::StartCarSeriesGameMode(car, progress);
            return Play(fmt::format("wait {}\nrun 0.5\nlint", until));
        }
        FAIL() << "no such mission this week";
    }
    // The other outcome's panel must be absent as well. A win moves the stored index on by one,
    // from 2 to 3 for instance, and a loss leaves it at 2.
    void ExpectOutcome(bool isWon) {
        Play(fmt::format("wait UIIngameHUD/{} 0.1\nrun 2\nlint\nwait-gone UIIngameHUD/{} 0\nwait UICarSeriesMenu",
                         isWon ? "goMissionCompleted" : "goMissionFailed",
                         isWon ? "goMissionFailed" : "goMissionCompleted"));
        EXPECT_EQ(progress->MissionIdx, missionIndex + (isWon ? 1 : 0));
    }

    VehicleType car = VehicleType::None;
    Ref<CarSeriesEventArenaSaveData> progress;
    MissionData mission;
    int missionIndex = 0;

private:
    // Wins without a race: the score sent is exactly the mission's target. It reads the car and
    // progress fields, so both must be set before, and the start command has to come before the
    // end that belongs to it.
    void ReportAsWon(const MissionData& earlier) {
        const VehicleClassType vehicleClass = progress->VehicleClassType;
        const ServerMissionSaveDataList scores{{{earlier.MissionType, static_cast<float>(earlier.TargetValue)}}};
        Run(ServerCmd::user_startCarSeriesGame, {vehicleClass, progress->Seed, ArenaType::Arena1});
        Run(ServerCmd::user_endCarSeriesGame, {vehicleClass, car, ArenaType::Arena1, scores});
        // For the tank to fill.
        Play("skip 2h");
    }
};

TEST_F(CarSeriesRace, AComboLapsesAfterFourSecondsAndWinsAtItsTarget) {
    StartMission(ReachXNearMissCombo);
    GameModeManager::PauseGame(true);
    GameLogicManager::NearMiss.Raise({}, false);
    // Sets the upper bound: after 3.8 s and at most 0.5 s more, the combo is gone by 4.3 s.
    Play("expect UIIngameHUD/txtNearMissCombo x1\nrun 3.8\nlint\nwait-gone UIIngameHUD/goNearMissCombo 0.5");
    for (int count = 0; count < mission.TargetValue; ++count) {
        // Sets the lower bound: a combo that lapsed within 3.9 s would never reach the target. The
        // mission must still be open before each near miss, so it cannot be won early.
        Play("run 3.9\nwait UIIngameHUD/goMission 0");
        GameLogicManager::NearMiss.Raise({}, false);
    }
    ExpectOutcome(true);
    Play("wait UIRewardReceivedPopup");
}

TEST_F(CarSeriesRace, BrakingLosesAMissionThatForbidsIt) {
    StartMission(ReachTheFinishLineWithoutBraking);
    Play("key Down");
    ExpectOutcome(false);
}

TEST_F(CarSeriesRace, ATimeTrialThatRunsOutIsNotReportedAsFinished) {
    StartMission(ReachFinishLineXSec);
    Play("wait UIIngameHUD/goRaceWillEnd 0");
    // Puts the race at its limit, so that the short run after it goes over without waiting the
    // time out.
    GameModeManager::GetGameLogic()->ElapsedIngameTime = static_cast<float>(mission.TimeLimit);
    Play("run 0.05");
    // Both types stand for reaching the line, so neither may be in the list, whatever its value.
    for (const auto& score : GameModeManager::GetSaveData()->MissionSaveDataList->Items)
        EXPECT_THAT(score.Type, testing::Not(testing::AnyOf(ReachFinishLineXSec, ReachTheFinishLineWithoutBraking)));
    ExpectOutcome(false);
}

TEST_F(CarSeriesRace, ABotOverTheLineLosesARaceToWin) {
    StartMission(WinTheRace);
    EXPECT_EQ(std::ssize(Vehicles().GetOpponentControllers()), mission.OpponentCount);
    GameLogicManager::VehicleFinish(false, 0, true);
    ExpectOutcome(false);
}

TEST_F(CarSeriesRace, TheLineEndsAnOpenMissionAsLost) {
    StartMission(NearMissXTrafficCars);
    Finish();
    // Enough near misses to win, had they come before the line; the loss must stand.
    for (int count = 0; count < mission.TargetValue; ++count) GameLogicManager::NearMiss.Raise({}, false);
    ExpectOutcome(false);
}

TEST_F(CarSeriesRace, AnArenaThatCannotBeRacedIsRefusedBeforeTheStartCommand) {
    const auto event = Me()->GetCarSeriesEvents(ServerManager::Now()).At(VehicleClassType::Class_C);
    progress = Me()->GetCarSeriesEventArenaSaveData(event->Seed, event->VehicleClassType, ArenaType::Arena1);
    // The arena data is shared and const, so the lanes are kept aside and put back after each
    // case.
    auto& lanes = const_cast<ArenaData*>(FirstArena())->LanesDatas;
    const auto allLanes = lanes;
    const int opponents = progress->GetActualMission(ServerManager::Now())->OpponentCount;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no mission left", [&] { progress->MissionIdx = CarSeriesArenaData::SlotCount; }},
        {"a lane for each bot and none for the player", [&] { lanes.erase(lanes.begin() + opponents, lanes.end()); }},
    };
    for (const auto& [name, breakIt] : cases) {
        SCOPED_TRACE(name);
        const LogCapture log;
        const int index = progress->MissionIdx;
        breakIt();
        GameModeManager::StartCarSeriesGameMode(event->VehicleType, progress);
        // Lanes and index are put right before the game runs on, so only a check made inside the
        // start call itself can see the broken state.
        lanes = allLanes;
        progress->MissionIdx = index;
        Play("run 0.5");
        EXPECT_FALSE(GameModeManager::IsIngame());
        EXPECT_EQ(Sent(ServerCmd::user_startCarSeriesGame), 0);
        EXPECT_THAT(log.Text(), testing::HasSubstr("mission"));
    }
}

TEST_F(CarSeriesRace, TheIntroShowsThePlayersTrophiesAsTheyAre) {
    const int trophies = Amount(CurrencyType::Trophies);
    ASSERT_GT(trophies, 0);
    StartMissionAt(0, "UIIngameHUD/goRaceCountdown");
    const auto isShown = [](const char* target, const std::string& text) {
        const auto element = drive::FindTarget(target);
        return element && drive::TextOf(element->Owner()) == text;
    };
    // The name tells that the panel has been filled, so the trophies can be compared at once.
    EXPECT_TRUE(game.Driver().RunUntil(
        [&] { return isShown("UIIngameHUD/uiPlayerInfoRaceCountdown/txtName", Me()->UserSaveData->Name); }, 10));
    EXPECT_TRUE(
        isShown("UIIngameHUD/uiPlayerInfoRaceCountdown/txtTrophies", FormatUtil::FormatNumber(trophies, false)));
}

TEST_F(CarSeriesRace, TheLastMissionsRewardComesBeforeTheArenasOwnWhichIsCollectedOnce) {
    using enum ServerCmd;
    StartMissionAt(CarSeriesArenaData::SlotCount - 1);
    GameModeManager::GetSaveData()->AddScore(mission.MissionType, static_cast<float>(mission.TargetValue));
    Play("wait UIIngameHUD/goMissionCompleted\nwait UIRewardReceivedPopup 30\nrun 1");
    EXPECT_EQ(Sent(user_collectCarSeriesArenaReward), 0);
    // Both rewards use the same popup, so it must be seen to go before it is awaited again;
    // otherwise the first could be taken for the second.
    Play("click UIRewardReceivedPopup/btnClose\nwait-gone UIRewardReceivedPopup\nwait UIRewardReceivedPopup\nrun 1");
    EXPECT_EQ(Sent(user_collectCarSeriesArenaReward), 1);
    Play("click UIRewardReceivedPopup/btnClose\nwait-gone UIRewardReceivedPopup\nwait UICarSeriesMenu");
    const auto row =
        Me()->GetCarSeriesEventArenaSaveData(progress->Seed, progress->VehicleClassType, ArenaType::Arena1);
    EXPECT_TRUE(row->IsRewarded);

    Play("click UITopBar/goBack\nwait UIEventSelectMenu");
    // Opening the menu anew must neither send the command again nor show the reward once more.
    UIController::Instance()->ShowPanel<UICarSeriesMenu>({progress->VehicleClassType});
    Play("wait UICarSeriesMenu\nrun 2");
    EXPECT_EQ(Sent(user_collectCarSeriesArenaReward), 1);
    Play("wait-gone UIRewardReceivedPopup 0");
}

}  // namespace
}  // namespace vx::test
