#include "tools/drive/game/DrivenGame.h"

#include <map>

#include "app/Game.h"
#include "app/Launcher.h"
#include "backend/LocalServer.h"
#include "base/Http.h"
#include "base/Preferences.h"
#include "base/Scheduler.h"
#include "core/content/BundleLoader.h"
#include "data/DataBase.h"
#include "data/texts/LocalizationData.h"
#include "engine/gui/widgets/Text.h"
#include "engine/platform/Device.h"
#include "player/UserManager.h"
#include "server/InstallationSecret.h"
#include "ui/UIController.h"

namespace vx::drive {
namespace {

constexpr float StartUpSeconds = 60;
/// Lets a popup begin what it does on opening before it is closed.
constexpr float GlanceSeconds = 0.25f;

[[clang::no_destroy]] std::unique_ptr<Launcher> launcher;
int64_t veteranId = 0;
[[clang::no_destroy]] std::map<std::type_index, std::shared_ptr<void>> keptForTheGame;

void LoadTexts(Driver& driver) {
    // The text table's columns that are not named like their locale.
    const std::map<std::string, std::string> locales{{"ESP", "es"}, {"POR", "pt"}, {"JPN", "ja"},
                                                     {"KOR", "ko"}, {"CH", "zh"},  {"VIE", "vi"}};
    if (const auto locale = locales.find(driver.GetOptions().Language); locale != locales.end())
        Device::SetLanguage(locale->second);
    DataBase::InitInstanceFromBundle();
    LocalizationData::ChangeLocalization(LocalizationData::GetDefaultLanguage(Device::Language()));
    Text::SetTranslator([](std::string_view id) { return LocalizationData::GetText(LocalizationID{std::string(id)}); });
}

void BecomeVeteran() {
    veteranId = TheServer().MakeVeteran(GetInstallationSecret());
    for (const char* mentorDialog : {"dia0", "dia1", "dia3", "dia4", "dia5"}) Preferences::SetInt(mentorDialog, 1);
    LocalUserData::IsNameChangeShowed.Set(true);
}

void Start(Driver& driver) {
    launcher = std::make_unique<Launcher>();
    if (driver.GetOptions().Profile == "veteran") BecomeVeteran();
}

/// Ends the game, and what was kept for it, so that a second game in the process starts without it.
void Stop() {
    launcher.reset();
    veteranId = 0;
    keptForTheGame.clear();
}

/// Holds the virtual clock while a request is under way, unless the server is holding its answer for that clock.
void WaitForAnswers(Driver&) {
    const backend::LocalServer* server = launcher ? launcher->Server() : nullptr;
    while (!Http::Settle(1ms) && !(server && server->HeldReplies() > 0)) {
    }
}

/// The topmost panel, if it is one that lies over the splash or the main menu and waits for the player.
Ref<UIPanelBase> Greeting() {
    const auto ui = UIController::Instance();
    const std::array scenery{ui->FindPanel<UISplashMenu>(), ui->FindPanel<UIMainMenu>(), ui->FindPanel<UITopBar>(),
                             ui->FindPanel<UIDownloadAssetsPopup>()};
    if (ui->IsPanelAlive<UIServerConnectionPopup>()) return nullptr;
    const auto& panels = ui->Panels();
    const auto found = std::find_if(panels.rbegin(), panels.rend(), [&](const Ref<UIPanelBase>& panel) {
        return panel.IsAlive() && panel->IsShown() && std::ranges::count(scenery, panel) == 0;
    });
    return found == panels.rend() ? nullptr : *found;
}

bool IsStartUpOver() {
    const Ref<Game>& game = TheLauncher().CurrentGame();
    return game.IsAlive() && game->IsMenuShowed();
}

const bool isPluggedIn = [] {
    GameHooks::Instance() = {
        .Prepare = LoadTexts,
        .Start = Start,
        .BeforeFrame = WaitForAnswers,
        .Stop = Stop,
        .IsPanel =
            [](const SceneObject& object) {
                const SceneObject* parent = object.Parent();
                return object.GetComponent<UIPanelBase>() ||
                       (parent && !parent->Parent() && !object.GetComponentInChildren<UIController>());
            },
    };
    return true;
}();

}  // namespace

Launcher& TheLauncher() {
    if (!launcher) throw std::runtime_error("the game is not running");
    return *launcher;
}

backend::LocalServer& TheServer() {
    if (!TheLauncher().Server()) throw std::runtime_error("the game is not using its local server");
    return *TheLauncher().Server();
}

std::shared_ptr<void>& KeptForTheGame(std::type_index type) {
    return keptForTheGame[type];
}

int64_t PlayerId(Driver& driver) {
    if (!Application::IsLoggedIn() && veteranId != 0) return veteranId;
    if (!driver.RunUntil(Application::IsLoggedIn, StartUpSeconds)) throw std::runtime_error("nobody is logged in");
    return UserManager::Me()->Id();
}

void Relaunch(Driver& driver, const std::function<void()>& whileDown) {
    // The content loader belongs to the process, and would wait for ever for a job that was cut off.
    driver.RunUntil([] { return !BundleLoader::IsBusy(); }, StartUpSeconds);
    launcher.reset();
    if (whileDown) whileDown();
    launcher = std::make_unique<Launcher>();
}

void Reinstall(Driver& driver) {
    Relaunch(driver, [] {
        Preferences::DeleteAll();
        std::filesystem::remove(InstallationSecretFile());
    });
}

void FinishStartUp(Driver& driver) {
    constexpr int MostGreetings = 50;
    for (int greetings = 0; greetings < MostGreetings; ++greetings) {
        if (!driver.RunUntil([] { return IsStartUpOver() || Greeting(); }, StartUpSeconds)) break;
        if (IsStartUpOver()) return;
        driver.Run(GlanceSeconds);
        const Ref<UIPanelBase> greeting = Greeting();
        if (greeting && greeting->IsHideClose() && !UIController::Instance()->IsPanelAlive<UIMainMenu>()) return;
        UIController::Instance()->HidePanel(greeting);
    }
    throw std::runtime_error("the start-up does not end");
}

}  // namespace vx::drive
