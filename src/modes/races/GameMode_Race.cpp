/*
 * Builds the race record, then turns game events and the state of each frame into HUD updates and
 * mission scores. `CreateGameData` lets the derived mode add its opponents. During the race the
 * event handlers and `OnUpdate` report through `Score`, while `OnGameStateChanged` switches
 * `OnUpdate` between countdown and race. `OnGameEnded` adds the scores of the finish and then
 * shuts `Score`, so anything reported later is dropped.
 */
#include "modes/races/GameMode_Race.h"

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "modes/hud/UIIngameHUD.h"
#include "race/GameLogicManager.h"
#include "race/vehicles/OpponentController.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {
namespace {

using enum MissionType;

constexpr size_t MostOpponentsPresented = 3;
constexpr int MissionSpeed = 200;
constexpr float PolePositionSeconds = 10;

int Percent(float share) {
    return RoundToInt(share * 100);
}

}  // namespace

void GameMode_Race::CreateGameData() {
    GameLogicData = MakeRef<vx::GameLogicData>();
    vx::GameLogicData& data = *GameLogicData;
    data.ArenaType = arenaData->Type;
    data.WorldType = arenaData->WorldType;
    data.RoadSegmentIndexes = arenaData->Segments;
    data.TrackLength = GetTrackLength();
    data.PlayerVehicleSaveData = vehicleSaveData;
    data.PlayerVehicleStat = vehicleSaveData->GetStatData();
    data.FBID = me->UserSaveData->FacebookID;
    data.PlayerName = me->UserSaveData->Name;
    data.UserLastTrophies = userLastTrophies;
    data.CameraMode = SaveData->StarterCameraMode;
    data.IntroType = GetIntroType();
    // The derived mode fills `PlaybackDatas` here, so the opponents can be counted only
    // afterwards. `GetIntroCountdownTime` builds on that count and grows by one for each opponent.
    CreatePlaybackDatas();
    opponentCount = static_cast<int>(data.PlaybackDatas.size());
    Log::Info("Game seed: {}", data.RandomSeed);
}

void GameMode_Race::EventSubscriptionOn() {
    GameMode::EventSubscriptionOn();
    GameLogicManager::GameStateChanged.Add({this, &GameMode_Race::OnGameStateChanged});
    GameLogicManager::OvertakeTraffic.Add({this, &GameMode_Race::OnOvertakeTraffic});
    GameLogicManager::ActivateNitro.Add({this, &GameMode_Race::OnActivateNitro});
    GameLogicManager::OnBraking.Add({this, &GameMode_Race::OnBraking});
    GameLogicManager::Crash.Add({this, &GameMode_Race::OnCrash});
    GameLogicManager::OpponentFinished.Add({this, &GameMode_Race::OnOpponentFinished});
    GameLogicManager::NearMiss.Add({this, &GameMode_Race::OnNearMiss});
    GameLogicManager::NitroPickup.Add({this, &GameMode_Race::OnNitroPickup});
    GameLogicManager::PlayerCrashed.Add({this, [this](float seconds) { Hud->SetCrash(seconds); }});
    vehicleManager->PositionChanged.Add({this, &GameMode_Race::OnPositionChanged});
}

void GameMode_Race::EventSubscriptionOff() {
    GameMode::EventSubscriptionOff();
    // Removal goes by owner, which also covers the lambda on `PlayerCrashed`. An event added in
    // `EventSubscriptionOn` has to be listed here too, or its handler would stay subscribed.
    const auto leave = [this](auto&... events) { (events.RemoveAllOf(this), ...); };
    using Race = GameLogicManager;
    leave(Race::GameStateChanged, Race::OvertakeTraffic, Race::ActivateNitro, Race::OnBraking, Race::Crash,
          Race::OpponentFinished, Race::NearMiss, Race::NitroPickup, Race::PlayerCrashed);
    // The manager may be null by the time the mode unsubscribes.
    if (vehicleManager) leave(vehicleManager->PositionChanged);
}

void GameMode_Race::OnGameStateChanged(GameState state) {
    if (state == GameState::Intro) {
        // Has to be set before `PresentRacers` starts, since that coroutine stops once it finds
        // the flag cleared.
        isCountDown = true;
        Hud->ShowBeforeRaceGUI();
        PresentRacers();
    } else if (state == GameState::Ingame) {
        isCountDown = false;
        Hud->SetRaceWillStartTimer(0);
        Hud->ShowRaceGUI();
    }
}

std::vector<Ref<UserData>> GameMode_Race::GetRacers() const {
    std::vector<Ref<UserData>> racers{me};
    const DateTime serverTime = ServerManager::Now();
    for (const auto& opponent : vehicleManager->GetOpponentControllers())
        racers.push_back(opponent->GetUserData(serverTime));
    return racers;
}

Task<> GameMode_Race::PresentRacers() {
    const auto racers = GetRacers();
    const auto cars = vehicleManager->GetOpponentVehicles();
    Hud->InitRacerInfos(racers);
    // Entry 0 of `racers` is the player, so car 0 belongs to `racers[1]`. With five opponents the
    // first three get 1.7 seconds each, and the player follows after 5.1.
    for (size_t index = 0; index < std::min(cars.size(), MostOpponentsPresented); ++index) {
        Hud->ShowPlayerOnIntro(racers[index + 1], cars[index], 0);
        co_await Delay(OPPONENT_SHOW_TIME_MILLISEC);
        // The race may have started or ended during the wait; the remaining introductions are then
        // dropped.
        if (!IsRunning() || !isCountDown) co_return;
    }
    // The last argument is what the start has cost: 500 trophies before and 480 now pass 20.
    Hud->ShowPlayerOnIntro(me, vehicleManager->GetPlayerVehicle(), userLastTrophies - GetTrophies());
}

void GameMode_Race::OnUpdate(float deltaTime) {
    GameMode::OnUpdate(deltaTime);
    // The steps below read `GameLogic`, which can still be null here.
    if (!GameLogic) return;
    if (isCountDown) {
        UpdateCountdown();
    } else {
        surviveTime += deltaTime;
        // Reports the whole stretch since the last crash, which `OnCrash` sets back to 0. The
        // driving and nitro scores in `UpdateGauges` report one frame's share at a time instead.
        Score(SurviveForXSeconds, surviveTime);
    }
    UpdateGauges(deltaTime);
    CheckPolePosition();
    if (HasNearMissCombo()) UpdateNearMissCombo();
}

void GameMode_Race::UpdateCountdown() {
    const int seconds = CeilToInt(GameLogic->CountDown);
    // Rounding up shows 3 while 2.1 seconds are left, and the HUD is told only when the whole
    // number changes.
    if (std::exchange(lastCountdownTime, seconds) != seconds) Hud->SetRaceWillStartTimer(seconds);
}

void GameMode_Race::UpdateGauges(float deltaTime) {
    const PlayerVehicleController& car = *myVehicle;
    // The cast drops the fraction, so 199.9 is shown as 199 and earns no speed score. A crashed
    // car counts as standing still for both.
    const int speed = car.IsCrash ? 0 : static_cast<int>(car.AbsoluteSpeed());
    Hud->SetSpeed(speed);
    // Any state but 0 counts as active; 2 is passed on as boosted and 3 as hasted.
    Hud->SetNitro(car.GetNitroTankSizeRelative(), car.NitroDuration / car.NitroMaxDuration, car.NitroState != 0,
                  car.NitroState == 2, car.NitroState == 3);
    if (speed >= MissionSpeed) {
        Score(DriveAbove200kmhForXSeconds, deltaTime);
        // The opposite lane earns its score on top of the one above, not in place of it.
        if (arenaData->IsInOppositeLane(car.GetPosition().x))
            Score(DriveAbove200kmhForXSecondsInOpposingLane, deltaTime);
    }
    if (car.NitroState != 0) Score(UseNitroForXSeconds, deltaTime);
}

void GameMode_Race::CheckPolePosition() {
    if (isTakePolePositionMissionChecked || GameLogic->ElapsedIngameTime <= PolePositionSeconds) return;
    // Set whatever the position is: the lead is looked at once, on the first frame past ten
    // seconds, and taking it later earns nothing.
    isTakePolePositionMissionChecked = true;
    if (vehicleManager->GetMyVehcileInfo()->position == 1) Score(TakePolePositionAtTheBeginningOfTheRace, 1);
}

void GameMode_Race::UpdateNearMissCombo() {
    const auto sinceLast = static_cast<float>(Clock::GameTime() - lastNearMissTime);
    // A chain that has run out is reset here, so `OnNearMiss` merely counts up. One second after a
    // near miss the HUD gets 0.75 as the time left, and after four seconds 0.
    if (sinceLast > NEARMISS_COMBO_DURATION) nearMissCount = 0;
    Hud->OnNearMissCombo(nearMissCount, 1 - Clamp01(sinceLast / NEARMISS_COMBO_DURATION));
}

void GameMode_Race::OnPositionChanged(const std::vector<HUDCarInfo>& infos) {
    Hud->SetRacePositions(infos);
}

void GameMode_Race::OnNearMiss(Vec3 position, bool /*perfect*/) {
    myVehicle->AddNitro(GameLogicManager::NearMissNitro);
    Hud->OnNitroAdded(position, Percent(GameLogicManager::NearMissNitro), true);
    lastNearMissTime = Clock::GameTime();
    Score(NearMissXTrafficCars, 1);
    // Scores the length of the chain so far, so the third near miss in time reports 3. Modes
    // without the combo skip the count, because `OnUpdate` would not reset it for them.
    if (HasNearMissCombo()) Score(ReachXNearMissCombo, static_cast<float>(++nearMissCount));
}

void GameMode_Race::OnNitroPickup() {
    myVehicle->AddNitro(GameLogicManager::PickupNitro);
    Hud->OnNitroAdded(myVehicle->GetPosition(), Percent(GameLogicManager::PickupNitro), false);
    GameLogicManager::PlaySound(SoundType::Game_Powerup);
}

void GameMode_Race::OnOvertakeTraffic(CarType type) {
    // Barriers arrive through the same event as overtaken cars but count towards a mission of
    // their own.
    Score(type == CarType::Barrier ? AvoidXPoliceBlockades : OvertakeXTrafficCars, 1);
}

void GameMode_Race::Score(MissionType type, float value) {
    if (!areScoresFinal) SaveData->AddScore(type, value);
}

void GameMode_Race::OnGameEnded() {
    Log::Info("RACE TIME: {}", elapsedTime);
    // A win needs the player's own result, marked as finished and ranked first; a player without a
    // result scores nothing here.
    const IngameResult standings{.Results = GameLogic->VehicleResults()};
    if (const auto* mine = standings.GetVehicleResult(me->Id()); mine && mine->Finished && mine->Rank == 1)
        Score(WinTheRace, 1);
    // A race that was cut short did not reach the line, so neither its time nor an unused brake
    // may count.
    if (!isCutShort) {
        Score(ReachFinishLineXSec, GameLogic->ElapsedIngameTime);
        if (!brakeUsed) Score(ReachTheFinishLineWithoutBraking, 1);
    }
    // Has to follow the scores above, which `Score` would otherwise drop.
    areScoresFinal = true;
    Hud->ShowRaceEndedGUI();
    SoundManager::PlaySound(SoundType::UIRaceFinish);
}

void GameMode_Race::CreateIngameResult() {
    ingameResult = MakeRef<IngameResult>(
        IngameResult{.Results = GameLogic->VehicleResults(), .HasFreeChestSlot = me->HasFreeChestSlot()});
}

void GameMode_Race::ShowHUDFinished() {
    const VehicleResult* mine = ingameResult->GetVehicleResult(me->Id());
    // Without opponents there is no placing to show, and the player may have no result at all.
    if (opponentCount > 0 && mine) Hud->ShowFinished(*mine, IsTutorial());
}

Task<> GameMode_Race::OnBackToMenu(Ref<ServerResponse> response) {
    const auto ui = UIController::Instance();
    if (response && arenaData->IsTutorial())
        co_await ui->ShowRewardReceivedPopup(response->DatabaseChanges, ServerRewardReason::IngameTutorialReward);
    // The login is checked after the popup has been awaited, so the menu is not opened for a
    // session that ended meanwhile.
    if (CheckIfLoggedIn()) co_await ui->ShowMenu();
}

}  // namespace vx
