#include "data/vehicles/VehicleData.h"
#include "tests/modes/RaceTest.h"

namespace vx::test {
namespace {

using enum MissionType;

class CarSeriesRace : public RaceTest {
protected:
    /// Reports the missions before it as won, and races the first one of this type in any of this week's events.
    void StartMission(MissionType wanted) {
        for (const auto& [vehicleClass, event] : Me()->GetCarSeriesEvents(ServerManager::Now())) {
            car = event->VehicleType;
            progress = Me()->GetCarSeriesEventArenaSaveData(event->Seed, vehicleClass, ArenaType::Arena1);
            const auto missions = progress->GetMissions(ServerManager::Now());
            const auto found = std::ranges::find(missions, wanted, &MissionData::MissionType);
            if (found == missions.end()) continue;
            Play(fmt::format("server grant {} 1\nserver grant Hard 1000\nserver grant Soft 100000", ToString(car)));
            Run(ServerCmd::user_joinCarSeries, {vehicleClass});
            std::for_each(missions.begin(), found, [this](const MissionData& earlier) { ReportAsWon(earlier); });
            mission = *found;
            missionIndex = progress->MissionIdx;
            game.Await(Me()->DownloadNeededAssets(true, {Me()->GetVehicle(car)}));
            Me()->UserSaveData->SetIsTagEnabled(false);
            GameModeManager::StartCarSeriesGameMode(car, progress);
            return Play("wait UIIngameHUD/goMission\nrun 0.5\nlint");
        }
        FAIL() << "no such mission this week";
    }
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
    Play("expect UIIngameHUD/txtNearMissCombo x1\nrun 3.8\nlint\nwait-gone UIIngameHUD/goNearMissCombo 0.5");
    for (int count = 0; count < mission.TargetValue; ++count) {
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
    GameModeManager::GetGameLogic()->ElapsedIngameTime = static_cast<float>(mission.TimeLimit);
    Play("run 0.05");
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
    for (int count = 0; count < mission.TargetValue; ++count) GameLogicManager::NearMiss.Raise({}, false);
    ExpectOutcome(false);
}

TEST_F(CarSeriesRace, AnArenaWithNoMissionLeftIsRefusedBeforeTheStartCommand) {
    const LogCapture log;
    const auto event = Me()->GetCarSeriesEvents(ServerManager::Now()).At(VehicleClassType::Class_C);
    progress = Me()->GetCarSeriesEventArenaSaveData(event->Seed, event->VehicleClassType, ArenaType::Arena1);
    progress->MissionIdx = CarSeriesArenaData::SlotCount;
    GameModeManager::StartCarSeriesGameMode(event->VehicleType, progress);
    EXPECT_FALSE(GameModeManager::IsIngame());
    EXPECT_EQ(Sent(ServerCmd::user_startCarSeriesGame), 0);
}

}  // namespace
}  // namespace vx::test
