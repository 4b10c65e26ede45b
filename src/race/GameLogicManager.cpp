/*
 * Runs one race: it hands the same data to six modules, steps them in a fixed order, moves the
 * race from intro to outro and ranks the racers when the player is done. Calls such as SetCrash,
 * PlaySound and VehicleFinish reach the current race through `instance` and do nothing when there
 * is none. Crashes go out as events, once when a car is out and again when its timer ends. Init
 * must come before the first Update, and Destroy gives the physics back its automatic stepping.
 */
#include "race/GameLogicManager.h"

#include "audio/CarEngineSound.h"
#include "audio/SoundManager.h"
#include "base/Settings.h"
#include "data/shared/RaceRules.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "player/rows/RaceInfoSaveData.h"
#include "race/AssetLoader.h"
#include "race/LocalRacer.h"
#include "race/camera/CameraManager.h"
#include "race/camera/CameraSetup.h"
#include "race/camera/ParabolicReflection.h"
#include "race/powerups/PowerupManager.h"
#include "race/road/RoadManager.h"
#include "race/traffic/TrafficManager.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"
#include "race/visual/VehicleModel.h"

namespace vx {
namespace {

constexpr float SlowDownCrashSeconds = 1;
constexpr float UnfinishedPenalty = 100000;

/// Runs the timers down, newest first, and reports the car of each that ends.
void RunDown(auto& timers, float deltaTime, auto onEnd) {
    // Going from the back keeps the remaining indexes right after an erase. A timer that a
    // listener adds lands at the end and waits for the next step.
    for (size_t index = timers.size(); index-- > 0;) {
        timers[index].Timer -= deltaTime;
        if (timers[index].Timer > 0) continue;
        // Copied out because the erase destroys the entry; the entry is gone before the listeners
        // hear of it.
        const Ref<VehicleLogic> car = timers[index].VLogic;
        timers.erase(timers.begin() + static_cast<ptrdiff_t>(index));
        onEnd(*car);
    }
}

}  // namespace

// With a finisher at 95 seconds and a racer still driving at 80, the values are 95 and 100080, so
// the finisher comes first. This holds as long as times stay far below the penalty.
float VehicleResult::GetSortValue() const {
    return SaveData->Time + (Finished ? 0 : UnfinishedPenalty);
}

GameLogicManager::GameLogicManager()
    : loader(MakeRef<AssetLoader>()),
      roadManager(MakeRef<RoadManager>()),
      vehicleManager(MakeRef<VehicleManager>()),
      trafficManager(MakeRef<TrafficManager>()),
      cameraManager(MakeRef<CameraManager>()),
      powerupManager(MakeRef<PowerupManager>()),
      modules{loader, roadManager, vehicleManager, trafficManager, cameraManager, powerupManager},
      hasDevelopmentKeys(Settings::GetBool("RaceDevelopmentKeys")) {
    // From here on the newest race is the one that outside calls reach.
    instance = this;
}

GameLogicManager::~GameLogicManager() {
    Destroy();
}

void GameLogicManager::Init(Ref<GameLogicData> data) {
    cameraFollower = SceneObject::Create("CamFollower");
    gameLogicData = std::move(data);
    // Every racer may be out at once.
    crashTimers.reserve(gameLogicData->PlaybackDatas.size() + 1);
    slowDownCrashTimers.reserve(gameLogicData->PlaybackDatas.size() + 1);
    // The loader is first in the list, so its content is there when the other modules set
    // themselves up.
    for (const auto& module : modules) module->Init(*gameLogicData);
    loader->LetGoOfTheLastRace();
    // Update steps the physics itself, once a call and after the modules, so the engine must not
    // step it as well.
    Physics::SetAutoStep(false);
    // The sky is warmed apart from the objects, as it is a material of the environment and not a
    // scene object.
    const auto warm = [] {
        for (const auto& object : Scenes::TopObjects()) Rendering::Prewarm(*object);
        if (const Ref<Material>& sky = Environment::Current().Sky) Rendering::Prewarm(*sky);
    };
    warm();
    // Without the rig the road draws no mirror, with shaders of its own.
    if (const Ref<CameraSetup>& camera = cameraManager->GetCameraSetup();
        camera && camera->DropsReflectionWhenRacing()) {
        // The second pass warms the shaders for the time after the reflection is dropped, so that
        // they need not be prepared in the middle of the race.
        ShaderGlobals().SetKeyword(ParabolicReflection::Keyword, false);
        warm();
        ShaderGlobals().SetKeyword(ParabolicReflection::Keyword, true);
    }
}

void GameLogicManager::Destroy() {
    // Lets the destructor follow an explicit Destroy without tearing things down twice.
    if (instance != this) return;
    for (const auto& module : modules) module->Destroy();
    if (cameraFollower) cameraFollower->Destroy();
    Physics::SetAutoStep(true);
    instance = nullptr;
}

void GameLogicManager::Update(float deltaTime) {
    if (IsPaused || instance != this) return;
    // A listener may drop the race in the middle of a step.
    const Ref<GameLogicManager> keptAlive = this;

    VehicleLogic& player = *vehicleManager->GetPlayerVehicle();
    if (hasDevelopmentKeys && Input::WasKeyPressed(Key::Q) && gameState == GameState::Ingame && !player.Crash)
        SetCrash(player, player.Owner()->Position() + Axis::Forward);

    for (const auto& module : modules) module->Update(deltaTime);
    CrashUpdate(deltaTime);
    // The clock comes before the intro timer, so the step that ends the countdown adds nothing:
    // with steps of 0.02 it still reads 0 after that step and 0.02 after the next.
    if (isPlay) ElapsedIngameTime += deltaTime;
    IntroTimer(deltaTime);
    DetectOvertake();
    // Only z is taken from the camera; its sway and height do not reach the follower.
    cameraFollower->SetPosition({0, 0, cameraManager->GetCamera()->Owner()->Position().z});
    Physics::Step();
}

void GameLogicManager::LateUpdate(float deltaTime) {
    if (IsPaused || instance != this) return;
    for (const auto& module : modules) module->LateUpdate(deltaTime);
}

void GameLogicManager::PauseGame(bool pause) {
    VehicleModel& model = *vehicleManager->GetPlayerVehicle()->VModel;
    // A paused race updates no module, so the engine sound gets its resting values here, before
    // the mute.
    if (pause && model.Engine) model.Engine->UpdateEngine(false, false, 0, 1, 0);
    model.MuteSounds(pause);
    IsPaused = pause;
}

void GameLogicManager::IntroTimer(float deltaTime) {
    // A countdown at or below 0 is not running, which also keeps it from ending twice. From 0.03,
    // steps of 0.02 give 0.01 and then -0.01, and the second one starts the race.
    if (CountDown <= 0 || gameState != GameState::Intro) return;
    CountDown -= deltaTime;
    if (CountDown <= 0) OnGameStateChanged(GameState::Ingame);
}

void GameLogicManager::SetGameState(GameState state) {
    // The intro is announced late, by a timer; a race that has moved on meanwhile does not go back to it.
    if (instance && (state != GameState::Intro || instance->gameState == GameState::Intro))
        Ref(instance)->OnGameStateChanged(state);
}

void GameLogicManager::OnGameStateChanged(GameState state) {
    // Set before anyone is told, so modules and listeners already see the new state; the modules
    // hear of it before the listeners.
    gameState = state;
    if (state == GameState::Ingame) isPlay = true;
    if (state == GameState::Outro) {
        trafficManager->DestroyTraffic();
        trafficManager->SetSpawningEnabled(false);
    }
    for (const auto& module : modules) module->OnGameStateChanged(state);
    GameStateChanged.Raise(state);
}

bool GameLogicManager::IsPlayer(const VehicleLogic& vLogic) const {
    return vehicleManager->GetPlayerVehicle() == &vLogic;
}

// Takes a car out of the race for a time that the player's RespawnSpeed sets: 0 gives
// LongestCrash, 100 gives ShortestCrash and 50 the middle of the two. CrashUpdate raises the
// matching end of the crash.
void GameLogicManager::SetCrash(VehicleLogic& vLogic, Vec3 obstaclePosition) {
    if (!instance) return;
    // Opponents are out for as long as the player would be.
    const float seconds = Lerp(RaceRules::LongestCrash, RaceRules::ShortestCrash,
                               instance->gameLogicData->PlayerVehicleStat.RespawnSpeed / 100);
    instance->crashTimers.push_back({&vLogic, seconds});
    if (instance->IsPlayer(vLogic)) {
        PlaySound(SoundType::Game_Crash, vLogic.Owner());
        PlayerCrashed.Raise(seconds);
    }
    Crash.Raise(vLogic, true, obstaclePosition);
}

void GameLogicManager::SetSlowDown(VehicleLogic& vLogic) {
    if (!instance) return;
    instance->slowDownCrashTimers.push_back({&vLogic, SlowDownCrashSeconds});
    SlowDownCrash.Raise(vLogic, true);
}

void GameLogicManager::CrashUpdate(float deltaTime) {
    // Timers stand still from the outro on, so a car that is out when the player finishes gets no
    // end event.
    if (gameState == GameState::Ended || gameState == GameState::Outro) return;
    RunDown(crashTimers, deltaTime, [](VehicleLogic& car) { Crash.Raise(car, false, {}); });
    RunDown(slowDownCrashTimers, deltaTime, [](VehicleLogic& car) { SlowDownCrash.Raise(car, false); });
}

void GameLogicManager::DoNearmiss(const VehicleLogic& vLogic, Vec3 pos, bool perfect) {
    // Only the player's near misses count; a call for another car does nothing.
    if (instance && instance->IsPlayer(vLogic)) NearMiss.Raise(pos, perfect);
}

void GameLogicManager::PickupPowerup(PowerupType type) {
    if (instance && type == PowerupType::Nitro) NitroPickup.Raise();
}

void GameLogicManager::PlaySound(SoundType type, const Ref<SceneObject>& parent) {
    if (!instance) return;
    const auto& sounds = instance->loader->Sounds;
    if (const auto sound = sounds.find(type); sound != sounds.end())
        SoundManager::PlaySoundAndDestroy(sound->second, parent);
}

/// At most one a step; further cars are counted in the steps that follow.
void GameLogicManager::DetectOvertake() {
    const float playerDistance = vehicleManager->GetPlayerVehicle()->DistanceTaken;
    for (TrafficCarData* car : trafficManager->Lanes().carDatas) {
        // The mark is never taken back here, so a car that gets ahead again and is passed once
        // more does not count twice. Oncoming cars do not count at all.
        if (car->Distance < playerDistance && !car->IsOvertaken && !car->LaneData->isOpposite) {
            car->IsOvertaken = true;
            OvertakeTraffic.Raise(car->ID.CarType);
            return;
        }
    }
}

void GameLogicManager::VehicleFinish(bool playerCar, int opponentIdx, bool isFinished) {
    if (!instance) return;
    // The index matters only for an opponent, and isFinished only for the player.
    if (playerCar)
        Ref(instance)->FinishPlayer(isFinished);
    else
        instance->FinishOpponent(opponentIdx);
}

/// A real opponent keeps the time of its record, even when a bot has driven in its place.
void GameLogicManager::FinishOpponent(int opponentIdx) {
    const auto& slots = gameLogicData->PlaybackDatas;
    if (opponentIdx < 0 || opponentIdx >= std::ssize(slots)) return;
    RaceInfoSaveData& opponent = *slots[static_cast<size_t>(opponentIdx)].SaveData;
    if (!opponent.IsFakeUser) return;
    // Written into the shared row before the event; FinishPlayer later reads it to tell whether
    // this opponent got there first.
    opponent.Time = ElapsedIngameTime;
    OpponentFinished.Raise(opponentIdx);
}

void GameLogicManager::FinishPlayer(bool isFinished) {
    // The outro is entered before the results are made, so a second finish, even one from a
    // listener, ends here and the list is filled once.
    if (gameState == GameState::Outro) return;
    OnGameStateChanged(GameState::Outro);

    vehicleResults.push_back({MakePlayerRaceInfo(), isFinished});
    // An opponent counts as finished when its time is above 0 and not past the clock. If the
    // player finishes at 62, a record of 60.5 ranks ahead, while one of 65 is unfinished and sorts
    // at 100065.
    for (const PlaybackData& slot : gameLogicData->PlaybackDatas)
        vehicleResults.push_back({slot.SaveData, slot.SaveData->Time > 0 && slot.SaveData->Time <= ElapsedIngameTime});
    // Equal values keep the order of insertion, which puts the player ahead of an opponent with
    // the same time; ranks are still all different.
    std::ranges::stable_sort(vehicleResults, {}, &VehicleResult::GetSortValue);
    int rank = 0;
    for (VehicleResult& result : vehicleResults) result.Rank = ++rank;
    GameEnded.Raise();
}

// Builds the same kind of row that opponents are replayed from: the recorded drive together with
// the arena, seed, car and start lane. The lane is known only once the cars have been placed.
Ref<RaceInfoSaveData> GameLogicManager::MakePlayerRaceInfo() const {
    const LocalRacer me = LocalRacer::Current();
    const GameLogicData& data = *gameLogicData;
    auto info = MakeRef<RaceInfoSaveData>();
    info->UserId = me.UserId;
    info->UserName = me.Name;
    info->FBID = me.FBID;
    info->Trophies = me.Trophies;
    info->LastTrophies = data.UserLastTrophies;
    info->VehicleType = data.PlayerVehicleSaveData->Type;
    info->VehicleItems1 = data.PlayerVehicleSaveData->Items1;
    info->VehicleItems2 = data.PlayerVehicleSaveData->Items2;
    info->ArenaId = data.ArenaType;
    info->Seed = data.RandomSeed;
    info->Time = ElapsedIngameTime;
    info->Data =
        RacePlaybackData::ToJSON(vehicleManager->GetPlayerController()->GetPlaybackRecorder().GetRecordedData());
    info->LaneIndex = data.PlayerStartLaneIndex;
    return info;
}

}  // namespace vx
