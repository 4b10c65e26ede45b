/*
 * Keeps the current mode in one global and passes starts, quits and the end of the race on to it.
 * The coroutines hold a reference of their own, as the global may be emptied or replaced while
 * they wait. When they finish they clear it only if it is still theirs.
 */
#include "modes/GameModeManager.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "core/GeneralUtils.h"
#include "data/arenas/ArenaData.h"
#include "engine/scene/Loop.h"
#include "modes/races/GameMode_Race_CarSeries.h"
#include "modes/races/GameMode_Race_Tutorial.h"
#include "race/GameLogicManager.h"

namespace vx::GameModeManager {
namespace {

Ref<IGameMode> gameMode;

/// The next race may have taken the place of a mode that was still greeting the player in the menu.
void Clear(const Ref<IGameMode>& mode) {
    if (gameMode == mode) gameMode = nullptr;
}

Task<> OnEndGame() {
    const Ref<IGameMode> mode = gameMode;
    if (!mode || mode->IsClosing()) co_return;
    GeneralUtils::RestoreTimeScale();
    // Runs when `EndGame` throws as well, so a failed ending does not block later starts.
    const ScopeExit clear = [&] { Clear(mode); };
    co_await mode->EndGame(true);
}

// The parameters are taken by value because the coroutine outlives its caller's temporaries.
Task<> Start(Ref<IGameMode> mode, ParamList parameters) {
    if (gameMode && !gameMode->HasLeft()) co_return;
    GameLogicManager::GameEnded.Add(&OnEndGame);
    Loop::OnQuit().Add(&Destroy);
    // Set before the first wait, so a second start during the command is ignored.
    gameMode = mode;

    bool isStarted = false;
    try {
        isStarted = co_await mode->StartGame(std::move(parameters));
    } catch (const std::exception& failure) {
        // The callers do not wait for this task, so the failure is logged here and then treated
        // like a refusal.
        Log::Exception(failure);
    }
    // A mode that is closing finds its own way back to the menu; `AbandonStart` would compete with
    // it.
    if (isStarted || mode->IsClosing()) co_return;
    Clear(mode);
    co_await mode->AbandonStart();
}

// Takes its own reference: the caller passes the global, which `Clear` empties.
Task<> Quit(Ref<IGameMode> mode) {
    GeneralUtils::RestoreTimeScale();
    const ScopeExit clear = [&] { Clear(mode); };
    co_await mode->DestroyGame();
}

}  // namespace

void StartZorvikGameMode(const ArenaData* arenaData, bool isVideoStart) {
    if (arenaData && arenaData->IsTutorial())
        Start(MakeRef<GameMode_Race_Tutorial>(), {arenaData, isVideoStart});
    else
        Start(MakeRef<GameMode_Race_Zorvik>(), {arenaData, isVideoStart});
}

void StartDragGameMode(const ArenaData* arenaData, bool isVideoStart) {
    Start(MakeRef<GameMode_Drag>(), {arenaData, isVideoStart});
}

void StartCarSeriesGameMode(VehicleType vehicleType, Ref<CarSeriesEventArenaSaveData> arenaSaveData) {
    Start(MakeRef<GameMode_Race_CarSeries>(), {vehicleType, arenaSaveData});
}

void DestroyGame() {
    if (gameMode && !gameMode->IsClosing()) Quit(gameMode);
}

void Destroy() {
    // Emptied first, so whatever `Destroy` calls finds no mode, and a second call does nothing.
    const Ref<IGameMode> mode = std::exchange(gameMode, nullptr);
    if (!mode) return;
    GeneralUtils::RestoreTimeScale();
    mode->Destroy();
}

void PauseGame(bool pause) {
    if (gameMode) gameMode->PauseGame(pause);
}

// True from the start command on, so `GetGameLogic` can still be null meanwhile.
bool IsIngame() {
    return static_cast<bool>(gameMode);
}

Ref<IGameMode> GetGameMode() {
    return gameMode;
}

Ref<GameLogicManager> GetGameLogic() {
    return gameMode ? gameMode->GameLogic : nullptr;
}

Ref<GameModeSaveData> GetSaveData() {
    return gameMode ? gameMode->GetSaveData() : nullptr;
}

IntroType GetIntroCameraType() {
    return gameMode ? gameMode->GetIntroType() : IntroType::focusOnCar;
}

}  // namespace vx::GameModeManager
