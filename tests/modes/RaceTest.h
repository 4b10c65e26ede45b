/// The whole game, with a veteran in the main menu, and short ways to start and finish a race.
#pragma once

#include "data/arenas/ArenaData.h"
#include "modes/GameModeManager.h"
#include "modes/GameModeSaveData.h"
#include "modes/IGameMode.h"
#include "modes/hud/UIIngameHUD.h"
#include "player/UserManager.h"
#include "race/GameLogicManager.h"
#include "race/vehicles/OpponentController.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleManager.h"
#include "server/ServerManager.h"
#include "tests/support/game/TestGame.h"
#include "ui/UIController.h"

namespace vx::test {

class RaceTest : public testing::Test {
protected:
    explicit RaceTest(const std::string& profile = "veteran") : game(profile) {}

    void SetUp() override {
        Play("menu");
        ServerManager::Instance()->OnCommandStarted.Add([this](ServerCmd command, bool) { sent.push_back(command); });
    }

    void Play(const std::string& lines) { game.Play(lines); }
    Ref<ServerResponse> Run(ServerCmd command, CmdParams arguments = {}) {
        return game.Await(ServerManager::Instance()->RunCommand(command, std::move(arguments)));
    }
    void FindOpponents(ArenaType arena = ArenaType::Arena1) {
        Me()->LastRaceInfos.Clear();
        Run(ServerCmd::user_getRaceInfos, {arena, Me()->UserSaveData->Name});
        std::vector<Ref<VehicleSaveData>> cars;
        for (const auto& opponent : Me()->GetLastRaceInfos()) cars.push_back(opponent->GetVehicleSaveData());
        game.Await(Me()->DownloadNeededAssets(false, cars));
    }
    void StartRacing(int arena = 1) { Play(fmt::format("race {}\nwait UIIngameHUD/goRaceStarted", arena)); }
    /// Wins, without the drive to the line, which the server refuses to count.
    void Finish() {
        Play("run 1");
        GameLogicManager::VehicleFinish(true, -1, true);
    }
    /// The autopilot drives to the line while the opponents stand still: it wins, since they never arrive, or comes
    /// last, behind the times of their recordings, when it first waits on the brake for a minute.
    void DriveToTheLine(bool isLast = false) {
        for (const auto& opponent : Vehicles().GetOpponentControllers()) {
            opponent->Enabled = false;
            if (!isLast) opponent->GetRaceInfoSaveData()->Time = 0;
        }
        if (isLast) Play("key Down 60");
        Play("autopilot on");
        constexpr float LongestRace = 300;
        const auto hasFinished = [] {
            const auto mode = GameModeManager::GetGameMode();
            return !mode || mode->IsClosing();
        };
        if (!game.Driver().RunUntil(hasFinished, LongestRace)) throw std::runtime_error("The race does not end");
        Play("autopilot off");
    }
    void LeaveResults() { Play("wait UIIngameResults/btnClose\nclick UIIngameResults/btnClose\nwait UIMainMenu"); }

    static Ref<LocalUserData> Me() { return UserManager::Me(); }
    static const ArenaData* FirstArena() { return ArenaData::GetData(ArenaType::Arena1); }
    static Ref<UIIngameHUD> Hud() { return UIController::Instance()->GetPanel<UIIngameHUD>(); }
    static VehicleManager& Vehicles() { return *GameLogicManager::GetModule<VehicleManager>(); }
    static PlayerVehicleController& Car() { return *Vehicles().GetPlayerController(); }
    static int Amount(CurrencyType type) { return Me()->GetCurrency(type)->Amount; }
    static float ScoreOf(MissionType type) {
        return GameModeManager::GetSaveData()->MissionSaveDataList->GetScore(type);
    }
    int64_t Sent(ServerCmd command) const { return std::ranges::count(sent, command); }

    TestGame game;

private:
    std::vector<ServerCmd> sent;
};

}  // namespace vx::test
