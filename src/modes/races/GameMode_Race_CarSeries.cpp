/*
 * Runs one mission against bots and ends the race once the mission is won or lost. `InitParams`
 * has to come first, because track length, seed, bots and HUD are taken from the mission that it
 * checks and stores. During the race the time limit, the brake, a finishing opponent and changed
 * scores can each lead to `OnMissionEnd`, where the first verdict stands. If the race ends by
 * itself, `OnGameEnded` counts a mission that is still open as failed.
 */
#include "modes/races/GameMode_Race_CarSeries.h"

#include <numeric>

#include "base/CosmeticRandom.h"
#include "core/plain/TimeUtils.h"
#include "data/vehicles/VehicleData.h"
#include "modes/hud/UIIngameHUD.h"
#include "race/GameLogicManager.h"
#include "race/traffic/TrafficManager.h"
#include "race/vehicles/VehicleManager.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

void GameMode_Race_CarSeries::InitParams(const ParamList& parameters) {
    vehicleSaveData = me->GetVehicle(parameters.Get<VehicleType>(0));
    carSeriesEventArenaSaveData = parameters.Get<Ref<CarSeriesEventArenaSaveData>>(1);
    arenaData = carSeriesEventArenaSaveData->GetArenaData();
    const auto mission = carSeriesEventArenaSaveData->GetActualMission(ServerManager::Now());
    if (!arenaData || !mission) throw std::invalid_argument("The event's arena has no mission to race");
    // The player needs a lane too.
    if (mission->OpponentCount >= std::ssize(arenaData->LanesDatas) ||
        mission->OpponentCount > std::ssize(mission->OpponentDifficulties))
        throw std::invalid_argument("The mission has more opponents than free lanes or difficulties");
    actualMission = *mission;
}

Task<Ref<ServerResponse>> GameMode_Race_CarSeries::RunStartGameCommand() {
    // Has to be read before the command is sent, because `PresentRacers` shows the difference
    // between this and the later balance.
    userLastTrophies = GetTrophies();
    const CarSeriesEventArenaSaveData& row = *carSeriesEventArenaSaveData;
    return ServerManager::Instance()->RunCommand(ServerCmd::user_startCarSeriesGame,
                                                 {row.VehicleClassType, row.Seed, row.ArenaType});
}

int GameMode_Race_CarSeries::GetTrackLength() const {
    // A mission length of 0 leaves the arena's own length in force.
    return actualMission.TrackLength > 0 ? actualMission.TrackLength : GameMode_Race::GetTrackLength();
}

int32_t GameMode_Race_CarSeries::GetSeed() const {
    // Only the low 32 bits of the ticks are kept, and the unsigned sum wraps where a signed one
    // could overflow. Arena type 2 with mission type 5 adds 2005 to the week's number.
    const auto week = static_cast<uint32_t>(TimeUtils::GetSeedDateTime(carSeriesEventArenaSaveData->Seed).Ticks());
    return static_cast<int32_t>(static_cast<uint32_t>(arenaData->Type) * 1000 + week +
                                static_cast<uint32_t>(actualMission.MissionType));
}

void GameMode_Race_CarSeries::CreatePlaybackDatas() {
    GameLogicData->RandomSeed = GetSeed();
    std::vector<int> freeLanes(arenaData->LanesDatas.size());
    std::iota(freeLanes.begin(), freeLanes.end(), 0);
    // This generator picks the bots, so the same seed gives the same draw. The lanes come from
    // `CosmeticRandom` and do not depend on this seed.
    SeededRandom random(GameLogicData->RandomSeed);
    auto& slots = GameLogicData->PlaybackDatas;
    for (const auto& bot : RaceInfoSaveData::GetRandomBots(random, actualMission.OpponentCount)) {
        const auto lane = freeLanes.begin() + CosmeticRandom::Range(0, static_cast<int>(freeLanes.size()));
        bot->LaneIndex = *lane;
        // A lane that is taken out cannot go to a second bot.
        freeLanes.erase(lane);
        // Each pass adds one slot, so `slots.size()` is the index of the current bot: the first
        // reads entry 0.
        bot->AIDifficultyMultiplier = actualMission.OpponentDifficulties[slots.size()];
        slots.push_back({bot});
    }
}

void GameMode_Race_CarSeries::SetGameLogicData() {
    GameLogicManager::GetModule<VehicleManager>()->SetMissionData(actualMission);
    GameLogicManager::GetModule<TrafficManager>()->SetMissionData(actualMission);
}

void GameMode_Race_CarSeries::SetHUDMission() {
    // With a limit of 60 and 45 seconds driven, the HUD gets 15 as the time left.
    Hud->SetMission(actualMission, SaveData->MissionSaveDataList->GetScore(actualMission.MissionType),
                    static_cast<float>(actualMission.TimeLimit) - GameLogic->ElapsedIngameTime);
}

void GameMode_Race_CarSeries::OnUpdate(float deltaTime) {
    GameMode_Race::OnUpdate(deltaTime);
    const auto limit = static_cast<float>(actualMission.TimeLimit);
    // A limit of 0 means that there is none. Once time is up this may call on every frame, which
    // the guard in `OnMissionEnd` absorbs.
    if (GameLogic && limit != 0 && GameLogic->ElapsedIngameTime >= limit) OnMissionEnd(false);
}

void GameMode_Race_CarSeries::OnUpdateSeconds() {
    if (!isMissionEnded) SetHUDMission();
}

void GameMode_Race_CarSeries::OnMissionChanged(MissionType type) {
    if (type == actualMission.MissionType) SetHUDMission();
    const auto completes = [this](const auto& entry) { return actualMission.IsCompleted(entry.Type, entry.Score); };
    if (std::ranges::any_of(SaveData->MissionSaveDataList->Items, completes)) OnMissionEnd(true);
}

void GameMode_Race_CarSeries::OnBraking() {
    GameMode_Race::OnBraking();
    // One touch of the brake loses this mission at once; for others the base merely notes it.
    if (actualMission.MissionType == MissionType::ReachTheFinishLineWithoutBraking) OnMissionEnd(false);
}

void GameMode_Race_CarSeries::OnOpponentFinished(int /*opponentIndex*/) {
    // With an opponent over the line first place is gone, so the race need not be driven on.
    if (actualMission.MissionType == MissionType::WinTheRace) OnMissionEnd(false);
}

void GameMode_Race_CarSeries::OnMissionEnd(bool completed) {
    // Raised before the race is ended below, so any further call, even one set off by that ending,
    // leaves the verdict alone.
    if (std::exchange(isMissionEnded, true)) return;
    // The race is cut short only while no vehicle has a result. `isCutShort` must be set before
    // `VehicleFinish`, because `GameMode_Race::OnGameEnded` reads it to withhold the finish-line
    // scores.
    if (GameLogic->VehicleResults().empty()) {
        isCutShort = true;
        GameLogicManager::VehicleFinish(true, -1, completed);
    }
    completed ? Hud->ShowMissionCompleted() : Hud->ShowMissionFailed();
}

void GameMode_Race_CarSeries::OnGameEnded() {
    GameMode_Race::OnGameEnded();
    // What the scores of the finish have not completed is lost.
    OnMissionEnd(false);
}

Task<Ref<ServerResponse>> GameMode_Race_CarSeries::RunEndGameCommand() {
    return ServerManager::Instance()->RunCommand(ServerCmd::user_endCarSeriesGame,
                                                 {vehicleSaveData->GetVehicleData()->ClassType, vehicleSaveData->Type,
                                                  arenaData->Type, SaveData->MissionSaveDataList});
}

Task<> GameMode_Race_CarSeries::OnBackToMenu(Ref<ServerResponse> response) {
    const auto ui = UIController::Instance();
    ui->ShowPanel<UICarSeriesMenu>({carSeriesEventArenaSaveData->VehicleClassType});
    if (!response) co_return;
    // The mission's reward is shown before the arena's, and the login is checked anew for each, as
    // it may end while a popup is open.
    for (const auto reason : {ServerRewardReason::CarSeriesMissionReward, ServerRewardReason::CarSeriesArenaReward})
        if (CheckIfLoggedIn()) co_await ui->ShowRewardReceivedPopup(response->DatabaseChanges, reason);
}

}  // namespace vx
