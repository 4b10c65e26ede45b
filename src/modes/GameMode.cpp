/*
 * Runs a race as a chain of coroutines, from the start command through loading, driving and outro
 * back to the menu. The player may quit or the client restart during a wait, so the steps ask
 * `IsRunning` or `CheckIfLoggedIn` again after waiting, before they touch the race or the UI. The
 * flags behind those two are set before the first wait of an ending, which stops whatever else is
 * under way. Frame events must be off before `GameLogic` is destroyed, as the frame handlers use
 * it unchecked.
 */
#include "modes/GameMode.h"

#include "audio/MusicManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/MainBehaviour.h"
#include "data/texts/LocalizationData.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "modes/hud/UIIngameHUD.h"
#include "player/UserManager.h"
#include "race/GameLogicManager.h"
#include "race/camera/CameraManager.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleManager.h"
#include "services/application/Application.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {
namespace {

/// The first frames of a level are slow, and pass behind the loading cover.
constexpr auto SettleTime = 300ms;
constexpr auto QuitPause = 100ms;
// Both parts of the outro are in game time, unlike the pauses above, and make 3 seconds together.
constexpr float SecondsBeforeOutro = 1;
constexpr float OutroSeconds = 2;
constexpr double ReplayStepSeconds = 0.025;
/// After a longer absence the client restarts.
constexpr TimeSpan LongestReplay = 60min;

void StraightenWorld() {
    // These settings are global and outlive the race, so the ways out of it have to reset them.
    ShaderGlobals().SetKeyword("DO_CURVE", false);
    Environment::Current().Displace = {};
}

}  // namespace

// False when the server refuses or the race was closed during the command. A race closed while its
// level loads still gives true, since `StartNewLevel` then just returns. What `InitParams` throws
// passes straight to the caller, before anything was asked of the server.
Task<bool> GameMode::StartGame(ParamList parameters) {
    me = UserManager::Me();
    InitParams(parameters);
    const Ref<ServerResponse> response = co_await RunStartGameCommand();
    if (response->HasError() || !IsRunning()) co_return false;

    std::exception_ptr failure;
    try {
        CreateSaveData();
        co_await StartNewLevel();
    } catch (const std::exception&) {
        // A handler cannot contain `co_await`, so the exception is kept until the start has been
        // handed back, and thrown again after that.
        failure = std::current_exception();
    }
    if (!failure) co_return true;
    // The server has taken what the start costs, for a race that cannot be run.
    if (IsRunning()) {
        isLoadFailed = true;
        isHandedBack = co_await HandBackStart();
    }
    std::rethrow_exception(failure);
}

bool GameMode::CheckIfLoggedIn() const {
    return IsAlive() && Application::IsLoggedIn() && me.IsAlive();
}

Task<> GameMode::ReloadGame(Ref<GameModeSaveData> saveData) {
    EventSubscriptionOff();
    DestroyGameLogic();
    co_await UIController::Instance()->ClosePanelAsync<UIIngameHUD>();
    CreateSaveData();
    // The new save data already has this mode's subscription and the profile's camera; `Copy`
    // replaces the camera and leaves the subscription.
    SaveData->Copy(saveData);
    co_await StartNewLevel();
}

void GameMode::CreateSaveData() {
    SaveData = MakeRef<GameModeSaveData>();
    SaveData->OnMissionChanged.Add({this, &GameMode::OnMissionChanged});
    SaveData->StarterCameraMode = me->UserSaveData->CameraMode();
}

Task<> GameMode::StartNewLevel() {
    CreateGameData();
    // Set before the load, not after it: from here on the menu may be gone, even if loading fails,
    // and `AbandonStart` then has to bring it back.
    isLevelLoaded = true;
    co_await Scenes::LoadAsync("Game");
    if (!IsRunning()) co_return;
    MusicManager::SwitchState(MusicState::Ingame);
    GameLogic = MakeRef<GameLogicManager>();
    SetGameLogicData();
    GameLogic->Init(GameLogicData);
    GameLogic->SetCountdown(GetIntroCountdownTime());
    ShowHUD();
    // Frames run from here on, so the settling below is already part of `elapsedTime`.
    EventSubscriptionOn();

    co_await Delay(SettleTime);
    if (!IsRunning()) co_return;
    GameLogicManager::SetGameState(GameState::Intro);
    co_await UIController::Instance()->CloseAllPanelExcept<UIIngameHUD>();
    if (IsRunning()) PrepareAfterStartLevel();
}

void GameMode::ShowHUD() {
    const auto ui = UIController::Instance();
    ui->ShowPanel<UIIngameHUD>();
    Hud = ui->GetPanel<UIIngameHUD>();
    Hud->SetTime(0);
    // The HUD was opened after the cover, which therefore moves to the end of its siblings to stay
    // in front.
    if (const auto loadingCover = ui->FindPanel<UISearchOpponentMenu>()) loadingCover->Owner()->SetAsLastSibling();
}

Task<> GameMode::AbandonStart() {
    EventSubscriptionOff();
    DestroyGameLogic();
    if (!CheckIfLoggedIn()) co_return;
    // Refused before any loading, with the starting menu still open: there is nothing to restore.
    if (!isLevelLoaded && StartsFromOwnMenu()) co_return;
    co_await UIController::Instance()->CloseAllPanel();
    co_await LoadMenuScene();
    if (CheckIfLoggedIn()) co_await OnBackToMenu(nullptr);
    // Only a load that failed after the server's consent needs explaining; a plain refusal ends
    // here.
    if (!isLoadFailed || !CheckIfLoggedIn()) co_return;
    std::string message = LocalizationData::GetText("Race_not_loaded"_id);
    if (isHandedBack) message += " " + LocalizationData::GetText("Race_start_given_back"_id);
    co_await UIController::Instance()->ShowInfoPopupAndWait(std::move(message));
}

void GameMode::EventSubscriptionOn() {
    const auto main = MainBehaviour::Instance();
    main->OnUpdateEvent.Add({this, &GameMode::OnUpdate});
    main->OnUpdateSecondsEvent.Add({this, &GameMode::OnUpdateSeconds});
    main->OnLateUpdateEvent.Add({this, &GameMode::OnLateUpdate});
    main->OnApplicationPauseEvent.Add({this, &GameMode::OnApplicationPause});
    vehicleManager = GameLogicManager::GetModule<VehicleManager>();
    myVehicle = vehicleManager->GetPlayerController();
}

// Several endings come through here, some of them one after the other, so a repeated call must do
// no harm.
void GameMode::EventSubscriptionOff() {
    const auto main = MainBehaviour::Instance();
    if (!main) return;
    main->OnUpdateEvent.RemoveAllOf(this);
    main->OnUpdateSecondsEvent.RemoveAllOf(this);
    main->OnLateUpdateEvent.RemoveAllOf(this);
    main->OnApplicationPauseEvent.RemoveAllOf(this);
}

void GameMode::OnUpdate(float deltaTime) {
    elapsedTime += deltaTime;
    GameLogic->Update(deltaTime);
    // `GameLogic` may have been cleared during its own `Update`, so it is tested again.
    if (GameLogic) Hud->SetTime(GameLogic->ElapsedIngameTime);
}

void GameMode::OnLateUpdate(float deltaTime) {
    GameLogic->LateUpdate(deltaTime);
}

void GameMode::PauseGame(bool pause) {
    // Asking for the state it is already in does nothing, and a request before the race loop
    // exists is dropped.
    if (GameLogic && GameLogic->IsPaused != pause) GameLogic->PauseGame(pause);
}

// The time is taken out when the game returns, so a return without a pause before it replays
// nothing.
void GameMode::OnApplicationPause(bool pause) {
    if (pause)
        applicationPauseTime = Clock::UtcNow();
    else if (const auto pausedAt = std::exchange(applicationPauseTime, std::nullopt))
        SimulateAppBackgroundTime(Clock::UtcNow() - *pausedAt);
}

/// The opponents do not wait for a player who has put the game aside.
void GameMode::SimulateAppBackgroundTime(TimeSpan missed) {
    // Replays the absence in steps of at most 0.025 seconds: 0.06 becomes 0.025, 0.025 and 0.01.
    // The longest replay takes about 144000 steps, all before the next frame. The loop ends early
    // if the race is dropped on the way, and a clock that was set back gives a negative time and
    // no steps.
    double remaining = std::min(missed, LongestReplay).TotalSeconds();
    while (remaining > 0 && GameLogic) {
        const double step = std::min(remaining, ReplayStepSeconds);
        OnUpdate(static_cast<float>(step));
        remaining -= step;
    }
}

Task<> GameMode::EndGame(bool completed) {
    if (IsClosing()) co_return;
    // Set before the first wait, so that a second end or a quit during the outro is turned away by
    // `IsClosing`.
    isEndGameCalled = true;
    myVehicle->StopEngine();
    OnGameEnded();
    CreateIngameResult();
    ShowHUDFinished();

    // The frame events stay on while the answer and the outro are awaited, so the world keeps
    // moving until `EventSubscriptionOff` below.
    const Ref<ServerResponse> resultResponse = co_await SendResult();
    if (!CheckIfLoggedIn()) co_return;
    co_await PlayOutro();
    if (!CheckIfLoggedIn()) co_return;
    EventSubscriptionOff();
    co_await ShowResults(resultResponse, completed);
    if (!CheckIfLoggedIn()) co_return;

    DestroyGameLogic();
    co_await LoadMenuScene();
    if (CheckIfLoggedIn()) co_await UIController::Instance()->CloseAllPanel();
    if (CheckIfLoggedIn()) co_await LeaveGame();
    if (CheckIfLoggedIn()) co_await OnBackToMenu(resultResponse);
}

/// A command that fails before it has an answer counts as answered with an error.
Task<Ref<ServerResponse>> GameMode::SendResult() {
    try {
        // Awaited inside the `try`, or a failure of the command would pass the handler by. With
        // the error answer, `EndGame` still goes on to the outro and the results.
        co_return co_await RunEndGameCommand();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        co_return MakeRef<ServerResponse>(ServerResponse{.error = ServerError::null_response, .msg = failure.what()});
    }
}

Task<> GameMode::PlayOutro() {
    co_await DelayGameTime(SecondsBeforeOutro);
    if (!CheckIfLoggedIn()) co_return;
    GameLogicManager::GetModule<CameraManager>()->ShowOutroCamera();
    myVehicle->SetOutroUpdate(true);
    co_await DelayGameTime(OutroSeconds);
}

Task<> GameMode::DestroyGame() {
    if (IsClosing()) co_return;
    // Also makes `IsRunning` false, so a start that is still loading stops at its next check.
    isQuitting = true;
    EventSubscriptionOff();
    // There is no vehicle yet when the player quits before `EventSubscriptionOn`.
    if (myVehicle) myVehicle->StopEngine();
    DestroyGameLogic();
    const auto ui = UIController::Instance();
    co_await ui->HidePanelAsync<UIIngameHUD>();
    co_await Delay(QuitPause);
    if (CheckIfLoggedIn()) co_await LeaveGame();
    if (CheckIfLoggedIn()) co_await ui->CloseAllPanel();
    if (CheckIfLoggedIn()) co_await LoadMenuScene();
    if (CheckIfLoggedIn()) co_await ui->ShowMenu();
}

void GameMode::Destroy() {
    EventSubscriptionOff();
    DestroyGameLogic();
    StraightenWorld();
    // From now on `CheckIfLoggedIn` is false, and coroutines still waiting give up when they
    // resume.
    isDestroyed = true;
}

void GameMode::StopDrawingRace() {
    GameLogicManager::GetModule<CameraManager>()->GetCamera()->SetActive(false);
    StraightenWorld();
}

void GameMode::DestroyGameLogic() {
    // Emptied before `Destroy` runs, so code called from there finds no race loop, and a second
    // call does nothing.
    if (const auto logic = std::exchange(GameLogic, nullptr)) logic->Destroy();
}

Task<> GameMode::LoadMenuScene() {
    co_await Scenes::LoadAsync("Menu");
    StraightenWorld();
    MusicManager::SwitchState(MusicState::Menu);
}

Task<> GameMode::LeaveGame() {
    // A quit during the start command comes before there is any save data.
    if (SaveData) SaveData->IsActive = false;
    co_await TutorialManager::Instance()->SetTutorialCompleted(TutorialType::Ingame);
    // From here on the manager accepts another start, even while this mode is still finishing.
    hasLeft = true;
}

}  // namespace vx
