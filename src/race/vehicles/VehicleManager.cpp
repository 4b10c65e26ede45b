/*
 * Creates the racers, sets them on the grid, steps them through the race and publishes their
 * standings. The player's car has its own controller, while an opponent follows a recording or is
 * driven by a bot. The player is index 0 in the HUD list and opponents follow from 1, in the order
 * of `opponentVehicles` and `opponentControllers`; lookups by index rely on that. Crash events
 * arrive here and are passed to the controller of the car concerned.
 */
#include "race/vehicles/VehicleManager.h"

#include <numeric>

#include "base/Log.h"
#include "core/plain/ListUtils.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/RaceStart.h"
#include "data/arenas/WorldData.h"
#include "engine/scene/Template.h"
#include "player/rows/RaceInfoSaveData.h"
#include "race/AssetLoader.h"
#include "race/GameLogicManager.h"
#include "race/vehicles/BotVehicleController.h"
#include "race/vehicles/PlaybackVehicleController.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/visual/VehicleModel.h"

namespace vx {
namespace {

constexpr float StartDistance = RaceStart::GridDistance;
constexpr float AutoControlSpeed = RaceStart::IntroSpeed;
/// A parked opponent sets off once the player is this near.
constexpr float ReleaseDistance = 800;

}  // namespace

void VehicleManager::Init(GameLogicData& raceData) {
    data = &raceData;
    // One generator serves the whole setup: the player's gear table, then the bots, then the
    // player's lane. Reordering these steps changes the race that a seed gives.
    SeededRandom setupRandom(data->RandomSeed);
    CreateVehicles(setupRandom);
    PositionVehicles(setupRandom);
    // Comes after positioning, because the parking distances are added to the grid distance.
    ParkOpponents();
    RefreshVehicleInfos();
    GameLogicManager::Crash.Add({this, &VehicleManager::OnCrash});
    GameLogicManager::SlowDownCrash.Add({this, &VehicleManager::OnSlowDownCrash});
}

// Takes back the handlers added in `Init`, so that the events do not call an object that is gone.
void VehicleManager::Destroy() {
    GameLogicManager::Crash.RemoveAllOf(this);
    GameLogicManager::SlowDownCrash.RemoveAllOf(this);
}

void VehicleManager::CreateVehicles(SeededRandom& setupRandom) {
    const VehicleSaveData& row = *data->PlayerVehicleSaveData;
    playerVehicle = CreateCar(row, true);
    playerController = MakeRef<PlayerVehicleController>();
    playerController->Init(*WorldData::GetData(data->WorldType), *row.GetVehicleData(), playerVehicle,
                           data->PlayerVehicleStat, setupRandom);
    // Must be the first entry, ahead of the opponents, because index 0 stands for the player.
    vehicleHUDInfos.push_back({.fbId = data->FBID, .playerName = data->PlayerName});
    for (const PlaybackData& slot : data->PlaybackDatas) AddOpponent(slot, setupRandom);
}

Ref<VehicleLogic> VehicleManager::CreateCar(const VehicleSaveData& row, bool isPlayer) const {
    const auto car = Instantiate(GameLogicManager::GetModule<AssetLoader>()->Vehicles.at(row.Type));
    // Finds the car's parts, which the calls below need.
    car->InitCar();
    car->SetVehicleData(*row.GetVehicleData(), isPlayer);
    car->VModel->SetCarItems(row);
    car->SetWheels();
    car->VModel->Prewarm();
    car->SetWorld(*WorldData::GetData(data->WorldType));
    car->VModel->Prewarm();
    return car;
}

// Adds one entry each to the cars, the controllers and the HUD list, so that their order stays the
// same.
void VehicleManager::AddOpponent(const PlaybackData& slot, SeededRandom& setupRandom) {
    const RaceInfoSaveData& info = *slot.SaveData;
    const auto car = opponentVehicles.emplace_back(CreateCar(*info.GetVehicleSaveData(), false));
    car->VModel->Enable3dSounds();

    auto recording = info.RacePlaybackData ? RacePlaybackPlayer::Open(*info.RacePlaybackData) : std::nullopt;
    if (recording) {
        opponentControllers.push_back(MakeRef<PlaybackVehicleController>(slot, car, std::move(*recording)));
    } else {
        // A bot also drives when there is no recording at all; only one that cannot be opened is
        // worth a warning.
        if (info.RacePlaybackData) Log::Warning("The recording of race {} is unusable; a bot drives", info.RaceId);
        opponentControllers.push_back(
            MakeRef<BotVehicleController>(slot, car, *ArenaData::GetData(data->ArenaType), setupRandom));
    }
    vehicleHUDInfos.push_back({.isRealPlayer = !info.IsFakeUser,
                               .fbId = info.FBID,
                               .playerName = info.UserName,
                               .botId = info.IsFakeUser ? static_cast<int>(info.UserId) : 0});
}

/// Opponents take their recorded lanes, which they may share; the player gets one of the others.
void VehicleManager::PositionVehicles(SeededRandom& setupRandom) {
    const auto& lanes = ArenaData::GetData(data->ArenaType)->LanesDatas;
    const auto place = [&](VehicleLogic& car, int wanted) {
        // A recorded lane may not exist in this arena: with four lanes, a wanted 7 becomes 3.
        // There must be at least one lane.
        const int lane = Clamp(wanted, 0, static_cast<int>(lanes.size()) - 1);
        car.Move(StartDistance, lanes[static_cast<size_t>(lane)].PosX, 0);
        return lane;
    };

    std::vector<int> allLanes(lanes.size());
    std::iota(allLanes.begin(), allLanes.end(), 0);
    std::vector<int> freeLanes = allLanes;
    // With four lanes and opponents in 1, 1 and 3, lanes 0 and 2 stay free. A lane that is already
    // erased is simply not found again.
    for (const auto& opponent : opponentControllers)
        std::erase(freeLanes, place(*opponent->GetVehicle(), opponent->GetRaceInfoSaveData()->LaneIndex));
    // If the opponents fill every lane, the player shares one. The draw is made even when
    // `chosenLane` overrides it, so the generator advances the same way.
    const int drawn = ListUtils::GetRandom(freeLanes.empty() ? allLanes : freeLanes, setupRandom);
    data->PlayerStartLaneIndex = place(*playerVehicle, chosenLane.value_or(drawn));
}

void VehicleManager::ParkOpponents() {
    if (!missionData || missionData->MissionType != MissionType::CatchUpOnTheOtherRacers) return;
    const auto& distances = missionData->OpponentDistances;
    // The shortest of three counts decides: 3 opponents, 2 distances and an `OpponentCount` of 5
    // park 2 cars. The rest start from the grid as usual.
    const size_t count = std::min(opponentVehicles.size(), distances.size());
    for (size_t slot = 0; slot < count && std::cmp_less(slot, missionData->OpponentCount); ++slot) {
        opponentVehicles[slot]->SetActive(false);
        opponentVehicles[slot]->Move(static_cast<float>(distances[slot]), 0, 0);
        // Stops the controller's updates as well as the car, until `UpdateMission` switches both
        // on.
        opponentControllers[slot]->Enabled = false;
    }
}

void VehicleManager::UpdateMission(float playerZ) {
    for (const auto& opponent : opponentControllers) {
        // A car parked at 1500 sets off once the player passes 700. Opponents that are already
        // enabled are skipped, so the release happens once.
        if (!opponent->Enabled && playerZ > opponent->GetVehicle()->Owner()->Position().z - ReleaseDistance) {
            opponent->Enabled = true;
            opponent->GetVehicle()->SetActive(true);
        }
    }
}

void VehicleManager::ShowCarsForTutorial(float distance) {
    isSimulationEnabled = true;
    for (const auto& car : opponentVehicles) {
        // `Move` is relative, so the distance already covered is taken off: a car at 30 that
        // should stand at 100 moves by 70.
        car->Move(distance - car->DistanceTaken, 0, 0);
        car->MarkJump();
    }
}

// The ghosts are set up on entering the race itself, and they need the player's model, which
// exists since `Init`.
void VehicleManager::OnGameStateChanged(GameState state) {
    gameState = state;
    if (state == GameState::Outro) playerController->Finished();
    if (state == GameState::Ingame) {
        playerVehicle->VModel->SetCurve(true);
        for (const auto& car : opponentVehicles) car->VModel->InitGhost(true, playerVehicle->VModel);
    }
}

// The intro rolls the cars at a fixed speed without their controllers. In states other than intro,
// race and outro nobody is moved here, but the standings are still refreshed and sent.
void VehicleManager::Update(float deltaTime) {
    if (gameState == GameState::Intro) {
        playerVehicle->Move(AutoControlSpeed * deltaTime, 0, 0);
        if (isSimulationEnabled)
            for (const auto& car : opponentVehicles) car->Move(AutoControlSpeed * deltaTime, 0, 0);
    } else if (gameState == GameState::Ingame || gameState == GameState::Outro) {
        playerController->Update(deltaTime);
        for (const auto& opponent : opponentControllers)
            if (isSimulationEnabled && opponent->Enabled) opponent->Update(deltaTime);
    }
    UpdateMission(playerVehicle->Owner()->Position().z);
    // Comes after all movement, so that the listeners get this step's places.
    RefreshVehicleInfos();
    PositionChanged.Raise(vehicleHUDInfos);
}

// Index 2 is `opponentVehicles[1]`. An index past the last opponent gives null, which the callers
// below turn into zero values.
const VehicleLogic* VehicleManager::FindRacer(size_t idx) const {
    if (idx == 0) return playerVehicle.Get();
    return idx <= opponentVehicles.size() ? opponentVehicles[idx - 1].Get() : nullptr;
}

// The share of the track covered: 1500 of 3000 gives 0.5. It is not capped, so it can pass 1 after
// the finish.
float VehicleManager::GetProgress(size_t idx) const {
    const VehicleLogic* car = FindRacer(idx);
    return car ? car->DistanceTaken / static_cast<float>(data->TrackLength) : 0;
}

Vec3 VehicleManager::GetWorldPosition(size_t idx) const {
    const VehicleLogic* car = FindRacer(idx);
    // The player is located by its scene object and an opponent by its model.
    return car ? (idx == 0 ? car->Owner() : car->Model)->Position() : Vec3();
}

void VehicleManager::RefreshVehicleInfos() {
    for (size_t idx = 0; idx < vehicleHUDInfos.size(); ++idx) {
        HUDCarInfo& info = vehicleHUDInfos[idx];
        info.progress = GetProgress(idx);
        info.worldPos = GetWorldPosition(idx);
        // Not checked for null, as the HUD list holds exactly one entry per car.
        info.isCrashed = FindRacer(idx)->Crash;
        info.isFinished = info.progress >= 1;
    }
    // A second pass, because a place can be counted only once every car's progress is up to date.
    // Equal progress shares a place: 0.5, 0.5 and 0.3 give 1, 1 and 3.
    for (HUDCarInfo& info : vehicleHUDInfos) {
        const auto isAhead = [&](const HUDCarInfo& other) { return other.progress > info.progress; };
        info.position = 1 + static_cast<int>(std::ranges::count_if(vehicleHUDInfos, isAhead));
    }
}

OpponentController* VehicleManager::FindController(const VehicleLogic& car) const {
    for (const auto& opponent : opponentControllers)
        if (opponent->GetVehicle() == &car) return opponent.Get();
    // A car that is not an opponent has no entry, and its event then changes only the flag on the
    // car.
    return nullptr;
}

void VehicleManager::OnCrash(VehicleLogic& car, bool crash, Vec3 obstacle) {
    car.Crash = crash;
    if (playerVehicle == &car) {
        playerController->SetCrash(crash, obstacle);
        // Follows `SetCrash`, which has by then put the model back and ended the crash path, so
        // the car sets off again from its proper place.
        if (!crash) playerController->Revive();
    } else if (OpponentController* opponent = FindController(car)) {
        opponent->SetCrash(crash);
    }
}

void VehicleManager::OnSlowDownCrash(VehicleLogic& car, bool crash) {
    car.SlowDownCrash = crash;
    if (playerVehicle == &car)
        playerController->SetSlowDownCrash(crash);
    else if (OpponentController* opponent = FindController(car))
        opponent->SetSlowDownCrash(crash);
}

}  // namespace vx
