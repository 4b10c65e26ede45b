/*
 * Carries a new root from its creation to the menu or the tutorial race. Create starts Run without
 * waiting for it, and Run passes an exception from Init to the start-up report. Init sets up the
 * server's address, the services, the interface and the listeners before it waits for the splash
 * panel, and reads the profile only after that. A restart can overtake any wait, so the chain
 * checks IsAlive before it goes on to touch what may by then belong to a newer root.
 */
#include "app/Game.h"

#include "app/TimeZoneChoice.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/MainBehaviour.h"
#include "core/plain/TimeUtils.h"
#include "data/arenas/ArenaData.h"
#include "data/client/TimeZoneData.h"
#include "data/texts/LocalizationData.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "modes/GameModeManager.h"
#include "player/UserManager.h"
#include "server/ClientInfoManager.h"
#include "server/ServerManager.h"
#include "services/signin/SocialManager.h"
#include "services/store/IAPManager.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {
namespace {

std::string TellOfSetAsideProgress(const std::vector<Path>& setAside) {
    std::vector<std::string> files;
    for (const Path& file : setAside) files.push_back(file.string());
    return LocalizationData::GetText("Progress_set_aside") + "\n" + text::Join(files, "\n");
}

}  // namespace

Ref<Game> Game::Create(std::vector<Path> setAside) {
    const auto game = MakeRef<Game>();
    // Comes before Run, so that code reached from the chain already finds this root as the
    // instance.
    game->BecomeInstance();
    game->Run(std::move(setAside));
    return game;
}

Task<> Game::Run(std::vector<Path> setAside) {
    // C++ allows no co_await inside a catch block, so the exception is kept here and reported
    // after it.
    std::exception_ptr failure;
    try {
        co_await Init(std::move(setAside));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) co_await ReportStartUpFailure(failure);
}

Task<> Game::Init(std::vector<Path> setAside) {
    RegisterLaunch();
    ServerManager::Instance()->SetHost(Settings::Get("GameServerAddress"));
    ServerManager::Instance()->SetTimeZone(GetDefaultTimeZoneData().Id);
    IAPManager::Instance()->Initialize();
    SocialManager::Instance()->Initialize();
    const auto ui = UIController::Instance();
    ui->Init();
    // Comes before the chain's first wait, so that answers and errors arriving during the splash
    // panel find the root listening.
    Subscribe();
    UpdateLocalization();

    if (!setAside.empty()) co_await ui->ShowInfoPopupAndWait(TellOfSetAsideProgress(setAside));
    co_await ui->ShowPanelAndWait<UISplashMenu>();
    if (!IsAlive()) co_return;

    const auto user = UserManager::Me()->UserSaveData;
    MusicManager::Init(user->IsMusicEnabled());
    SoundManager::Init(user->IsSoundEnabled());
    // For a banned player the chain ends here, after the popup has closed. HandOver does not run,
    // so isMenuShowed stays false and changes of focus are ignored.
    if (co_await CheckUserBan() || !IsAlive()) co_return;
    MusicManager::SwitchState(MusicState::Menu);
    TutorialManager::Instance()->Init();
    CheckNewVersion();
    co_await CheckFacebookLogin();
    // Also serves an account change made earlier in the start-up: OfferAccountOf resends purchases
    // itself only once isMenuShowed is set.
    if (IsAlive()) co_await UserManager::Me()->ResendKeptPurchases();
    if (IsAlive()) co_await HandOver();
}

void Game::RegisterLaunch() {
    constexpr const char* LaunchCountKey = "Game_LaCo";
    // IsFirstLaunch relies on a missing key reading as 0, which gives 0 + 1 = 1. With 1 stored,
    // this launch is number 2.
    launchCount = Preferences::GetInt(LaunchCountKey) + 1;
    Preferences::SetInt(LaunchCountKey, launchCount);
}

void Game::CheckNewVersion() {
    LocalUserData::SavedVersion.Set(Settings::Get("ApplicationVersion"));
}

// These listeners lapse by themselves when a restart begins, because their owner is then no longer alive.
void Game::Subscribe() {
    MainBehaviour::Instance()->OnApplicationFocusEvent.Add({this, &Game::OnApplicationFocusEvent});
    ServerManager& server = *ServerManager::Instance();
    server.OnDatabaseChanged.AddListener({this, &Game::OnDatabaseChanged});
    server.OnServerError.AddListener({this, &Game::OnServerErrorAsync});
    server.OnCommandStarted.Add({this, &Game::OnCommandStarted});
    server.OnSlowConnection.Add({this, &Game::OnSlowConnection});
    server.OnCommandEnded.Add({this, &Game::OnCommandEnded});
    ClientInfoManager::Instance()->OnInfoUpdated.Add({this, &Game::OnServerInfoUpdated});
    SocialManager::Instance()->OnLoginFailed.AddListener({this, &Game::OnSocialLoginFailed});
    SocialManager::Instance()->OnLoggedOut.AddListener({this, &Game::OnSocialLoggedOut});
    LocalizationData::OnLocalizationChanged.Add({this, &Game::OnLocalizationChanged});
}

// The three server events lose every listener, whoever added it, while SocialManager loses only
// the root's own two. RunRestart calls this after the panels have closed, and the Launcher when it
// ends.
void Game::Destroy() {
    UserManager::Destroy();
    ServerManager& server = *ServerManager::Instance();
    server.OnDatabaseChanged.RemoveAllListeners();
    server.OnServerError.RemoveAllListeners();
    server.OnServerUpdated.RemoveAllListeners();
    SocialManager::Instance()->OnLoginFailed.RemoveListener({this, &Game::OnSocialLoginFailed});
    SocialManager::Instance()->OnLoggedOut.RemoveListener({this, &Game::OnSocialLoggedOut});
}

Task<> Game::HandOver() {
    const bool knowsHowToRace = UserManager::Me()->UserSaveData->IsTutorialCompleted(TutorialType::Ingame);
    co_await (knowsHowToRace ? ShowMenu() : StartTutorialRace());
    isMenuShowed = true;
    if (IsAlive()) UIController::Instance()->EndStartUp();
    // Focus events before this point were ignored, so the absence is counted from now. Otherwise
    // the first return of the focus would be measured against a time that was never set, and could
    // cause a restart.
    lastFocus = Clock::UtcNow();
}

Task<> Game::ShowMenu() {
    co_await Scenes::LoadAsync("Menu");
    if (IsAlive()) co_await UIController::Instance()->ShowMenu();
}

Task<> Game::StartTutorialRace() {
    const auto me = UserManager::Me();
    // Emptied before the request, so that the opponents read below cannot be left over from an
    // earlier one.
    me->LastRaceInfos.Clear();
    const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_getRaceInfos,
                                                                         {ArenaType::Tutorial, me->UserSaveData->Name});
    if (!IsAlive()) co_return;
    // The menu is the way out when the opponents cannot be had. HandOver then ends the start-up
    // just as it does after a race has begun.
    if (response->HasError()) co_return co_await ShowMenu();

    std::vector<Ref<VehicleSaveData>> cars;
    for (const auto& opponent : me->GetLastRaceInfos()) cars.push_back(opponent->GetVehicleSaveData());
    // The opponents' cars must have their assets before the race starts, so the download is
    // awaited first.
    co_await me->DownloadNeededAssets(false, cars);
    if (IsAlive()) GameModeManager::StartZorvikGameMode(ArenaData::GetData(ArenaType::Tutorial), false);
}

void Game::UpdateLocalization() {
    // The default value of LanguageType stands for no choice yet. The device's language is then
    // stored as the choice, so a later change of the device's language does not alter the game's.
    if (LocalUserData::SelectedLanguage.Get() == LanguageType{})
        LocalUserData::SelectedLanguage.Set(LocalizationData::GetDefaultLanguage(Device::Language()));
    LocalizationData::ChangeLocalization(LocalUserData::SelectedLanguage.Get());
    // The language may have been this one since before the root listened.
    OnLocalizationChanged();
}

void Game::OnLocalizationChanged() {
    TimeUtils::SetTimeShortStrings(
        LocalizationData::GetText("Time_short_day"), LocalizationData::GetText("Time_short_hour"),
        LocalizationData::GetText("Time_short_minute"), LocalizationData::GetText("Time_short_second"),
        LocalizationData::GetText("Time_day"), LocalizationData::GetText("Time_days"));
}

}  // namespace vx
