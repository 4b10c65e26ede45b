/// The life of one race: the start command, the level, the frames, the end command, the outro, the results and the
/// way back to the menu. The order of these is fixed here, and the modes fill in the steps.
#pragma once

#include <optional>

#include "data/arenas/ArenaType.h"
#include "modes/GameModeSaveData.h"
#include "modes/IGameMode.h"
#include "player/LocalUserData.h"
#include "race/GameLogicData.h"

namespace vx {

class PlayerVehicleController;
class UIIngameHUD;
class VehicleManager;

class GameMode : public IGameMode {
public:
    Task<bool> StartGame(ParamList parameters) final;
    Task<> AbandonStart() final;
    Task<> ReloadGame(Ref<GameModeSaveData> saveData) final;
    Task<> EndGame(bool completed) final;
    Task<> DestroyGame() final;
    void Destroy() final;
    void PauseGame(bool pause) final;

    bool IsAlive() const final { return !isDestroyed; }
    bool IsClosing() const final { return isEndGameCalled || isQuitting; }
    bool HasLeft() const final { return hasLeft; }
    Ref<GameModeSaveData> GetSaveData() const final { return SaveData; }
    virtual vx::GameModeType GameModeType() const = 0;

protected:
    // The start, in order.
    /// Throws for parameters that cannot be raced.
    virtual void InitParams(const ParamList& parameters) = 0;
    virtual Task<Ref<ServerResponse>> RunStartGameCommand() = 0;
    /// Asks the server for what the start took, for a race that could not be loaded after it. Whether it came back.
    virtual Task<bool> HandBackStart() { co_return false; }
    /// Fills `GameLogicData`.
    virtual void CreateGameData() = 0;
    /// Between the making of the race loop and its `Init`.
    virtual void SetGameLogicData() {}
    virtual void EventSubscriptionOn();
    virtual void PrepareAfterStartLevel() {}
    /// True when the menu that starts this mode stays open meanwhile, so that a refused start need not bring it back.
    virtual bool StartsFromOwnMenu() const { return false; }

    // The race.
    virtual void OnUpdate(float deltaTime);
    virtual void OnUpdateSeconds() {}
    virtual void OnMissionChanged(MissionType /*type*/) {}

    // The end, in order.
    virtual void OnGameEnded() = 0;
    virtual void CreateIngameResult() = 0;
    virtual void ShowHUDFinished() = 0;
    virtual Task<Ref<ServerResponse>> RunEndGameCommand() = 0;
    virtual void EventSubscriptionOff();
    /// Ends when the player may go on.
    virtual Task<> ShowResults(Ref<ServerResponse> response, bool isCleared) = 0;
    /// The answer is empty when the race did not come about.
    virtual Task<> OnBackToMenu(Ref<ServerResponse> response) = 0;

    /// For when a picture of it stands in its place. Cars are then drawn unbent, wherever they stand.
    static void StopDrawingRace();
    /// False once the client has restarted, which any command may bring about.
    bool CheckIfLoggedIn() const;
    /// Whether the race is still to be driven: not finished, quit or dropped.
    bool IsRunning() const { return CheckIfLoggedIn() && !IsClosing(); }

    Ref<LocalUserData> me;
    Ref<vx::GameLogicData> GameLogicData;
    Ref<UIIngameHUD> Hud;
    Ref<GameModeSaveData> SaveData;
    Ref<VehicleManager> vehicleManager;
    Ref<PlayerVehicleController> myVehicle;
    /// Seconds since the level was ready, the countdown included.
    float elapsedTime = 0;

private:
    void CreateSaveData();
    Task<> StartNewLevel();
    void ShowHUD();

    void OnLateUpdate(float deltaTime);
    void OnApplicationPause(bool pause);
    void SimulateAppBackgroundTime(TimeSpan missed);

    Task<Ref<ServerResponse>> SendResult();
    Task<> PlayOutro();
    void DestroyGameLogic();
    Task<> LoadMenuScene();
    Task<> LeaveGame();

    std::optional<DateTime> applicationPauseTime;
    bool isLevelLoaded = false;
    bool isLoadFailed = false;
    bool isHandedBack = false;
    bool isEndGameCalled = false;
    bool isQuitting = false;
    bool hasLeft = false;
    bool isDestroyed = false;
};

}  // namespace vx
