/// The loop of one race. It drives the six modules in a fixed order, and keeps the state, the countdown, the race
/// clock, the crash timers and the ranking. It needs no window and knows no interface: modes and HUD listen to its
/// events. The road is straight in here, z along it and x across; the bends are only drawn.
#pragma once

#include <array>

#include "base/Event.h"
#include "base/Math.h"
#include "data/client/PowerupData.h"
#include "data/client/SoundType.h"
#include "race/GameLogicData.h"
#include "race/IGameLogicModule.h"
#include "race/traffic/CarType.h"

namespace vx {

class AssetLoader;
class CameraManager;
class PowerupManager;
class RoadManager;
class SceneObject;
class TrafficManager;
class VehicleLogic;
class VehicleManager;

class GameLogicManager final : public Object {
public:
    /// The shares of the nitro tank that the listeners of `NearMiss` and `NitroPickup` grant.
    static constexpr float NearMissNitro = 0.2f;
    static constexpr float PickupNitro = 0.3f;

    /// After the ranking at the player's finish.
    static inline Event<> GameEnded;
    /// After the modules have been told.
    static inline Event<GameState> GameStateChanged;
    static inline Event<CarType> OvertakeTraffic;
    /// In every step in which the player brakes.
    static inline Event<> OnBraking;
    /// A generated bot, by its slot, has crossed the line.
    static inline Event<int> OpponentFinished;
    static inline Event<> ActivateNitro;
    /// No car has this nitro, so nothing raises it.
    static inline Event<> ActivateShockwaveNitro;
    /// Any racer's crash begins, with the obstacle's position, or ends.
    static inline Event<VehicleLogic&, bool, Vec3> Crash;
    static inline Event<VehicleLogic&, bool> SlowDownCrash;
    /// Raised by the camera button.
    static inline Event<> CameraModeChange;
    /// The player has crashed, and is out for so many seconds.
    static inline Event<float> PlayerCrashed;
    /// The player's near miss: where it happened, and whether it was a perfect one.
    static inline Event<Vec3, bool> NearMiss;
    static inline Event<> NitroPickup;

    /// Becomes `Instance()`. Make it with `MakeRef` once the race's scene has loaded.
    GameLogicManager();
    ~GameLogicManager() override;

    /// Null outside a race, where the static calls below do nothing.
    static GameLogicManager* Instance() { return instance; }
    template <class T>
    static T* GetModule() {
        if (instance)
            for (const auto& module : instance->modules)
                if (auto* match = dynamic_cast<T*>(module.Get())) return match;
        return nullptr;
    }

    /// Loads and places everything. The race writes the start lane and the camera mode back into the record.
    void Init(Ref<GameLogicData> data);
    void SetCountdown(int seconds) { CountDown = static_cast<float>(seconds); }
    /// One step, which ends by testing the trigger contacts. It may run several times in a frame.
    void Update(float deltaTime);
    void LateUpdate(float deltaTime);
    void PauseGame(bool pause);
    /// The cars and the road stay until their scene goes.
    void Destroy();

    GameState State() const { return gameState; }
    const GameLogicData& Data() const { return *gameLogicData; }
    /// In the order of rank; empty until the player has finished.
    const std::vector<VehicleResult>& VehicleResults() const { return vehicleResults; }
    /// Keeps level with the camera along z, for decoration that travels with the race.
    const Ref<SceneObject>& CameraFollower() const { return cameraFollower; }
    /// Whether Q crashes the player's car and V flashes its paint.
    bool HasDevelopmentKeys() const { return hasDevelopmentKeys; }

    static void SetGameState(GameState state);
    static void SetCrash(VehicleLogic& vLogic, Vec3 obstaclePosition);
    static void SetSlowDown(VehicleLogic& vLogic);
    static void DoNearmiss(const VehicleLogic& vLogic, Vec3 pos, bool perfect);
    static void PickupPowerup(PowerupType type);
    /// Plays one of the race's sounds once, on `parent` if there is one.
    static void PlaySound(SoundType type, const Ref<SceneObject>& parent = nullptr);
    /// Only the player's first finish counts. It ranks the racers and ends the race.
    static void VehicleFinish(bool playerCar, int opponentIdx, bool isFinished);

    /// Seconds until the start; it keeps its overshoot below zero.
    float CountDown = 10;
    bool IsPaused = false;
    float ElapsedIngameTime = 0;

private:
    struct CrashTimer {
        Ref<VehicleLogic> VLogic;
        float Timer;
    };

    void OnGameStateChanged(GameState state);
    void CrashUpdate(float deltaTime);
    void IntroTimer(float deltaTime);
    void DetectOvertake();
    void FinishOpponent(int opponentIdx);
    void FinishPlayer(bool isFinished);
    Ref<RaceInfoSaveData> MakePlayerRaceInfo() const;
    bool IsPlayer(const VehicleLogic& vLogic) const;

    static inline GameLogicManager* instance = nullptr;

    Ref<GameLogicData> gameLogicData;
    Ref<AssetLoader> loader;
    Ref<RoadManager> roadManager;
    Ref<VehicleManager> vehicleManager;
    Ref<TrafficManager> trafficManager;
    Ref<CameraManager> cameraManager;
    Ref<PowerupManager> powerupManager;
    std::array<Ref<IGameLogicModule>, 6> modules;
    Ref<SceneObject> cameraFollower;

    GameState gameState = GameState::Intro;
    bool isPlay = false;
    bool hasDevelopmentKeys;
    std::vector<CrashTimer> crashTimers;
    std::vector<CrashTimer> slowDownCrashTimers;
    std::vector<VehicleResult> vehicleResults;
};

}  // namespace vx
