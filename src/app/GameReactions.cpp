/// What the root does about commands, their errors and the window's focus, and the restart that some of them end in.

#include "app/Game.h"
#include "app/Storage.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "data/texts/LocalizationData.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Scenes.h"
#include "modes/GameModeManager.h"
#include "player/LocalUserData.h"
#include "player/RateNowManager.h"
#include "server/ClientInfoManager.h"
#include "server/ServerManager.h"
#include "services/support/SupportManager.h"
#include "ui/UIController.h"
#include "ui/system/SplashScene.h"
#include "ui/system/UIServerConnectionPopup.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {
namespace {

/// After a longer time without the focus, the game starts again with fresh data.
constexpr double LongestAbsenceMinutes = 15;
constexpr double LongestAbsenceInRaceMinutes = 60;

Task<> ShowMessage(std::string message) {
    return UIController::Instance()->ShowInfoPopupAndWait(std::move(message));
}

Task<> ReportOtherError(ServerError error, const std::string& message) {
    const std::string report = fmt::format("SERVER MESSAGE:\n{}\n{}", error, message);
    if (Settings::GetBool("ShowServerMessages")) return ShowMessage(report);
    Log::Info("{}", report);
    return {};
}

struct StartUpFailure {
    std::string Problem;
    /// A file that came with the game, which no restart can mend.
    std::optional<Path> DamagedFile;
};

StartUpFailure Understand(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const InstalledFileError& damaged) {
        return {damaged.what(), damaged.File()};
    } catch (const std::exception& other) {
        return {other.what()};
    } catch (...) {
        return {"an unknown failure"};
    }
}

/// A probe fails too when the server that it asks is the game's own, and it refuses that server's certificate.
std::string ExplainNoInternet() {
    return LocalizationData::GetText(ServerManager::Instance()->IsServerIdentityRefused() ? "Server_untrusted"
                                                                                          : "Server_internet_fail");
}

/// To the client, a server that does not prove who it is, or a local server that cannot write, looks like one that
/// does not answer.
std::string ExplainTimeout() {
    if (ServerManager::Instance()->IsServerIdentityRefused()) return LocalizationData::GetText("Server_untrusted");
    const auto problem = FindStorageProblem();
    return problem ? LocalizationData::GetText("Storage_failed") + "\n" + *problem
                   : LocalizationData::GetText("ServerConnection");
}

}  // namespace

Task<> Game::OnServerErrorAsync(ServerError error, std::string message) {
    co_await TutorialManager::Instance()->RemoveActualTutorial();
    if (!IsAlive()) co_return;

    const auto ui = UIController::Instance();
    switch (error) {
        using enum ServerError;
        case NoIternetConnection: co_await ShowMessage(LocalizationData::GetText("Server_internet_fail")); break;
        case NeedForceUpdate:
        case InvalidServerVersion: co_await ui->ShowPanelAndWait<UIForceUpdatePopup>(); break;
        case ServerMaintenance: ui->ShowPanel<UIServerMaintenancePopup>(); break;
        case NoIternetConnectionAndRestart: co_await ShowMessageAndRestart(ExplainNoInternet()); break;
        case Timeout: co_await ShowMessageAndRestart(ExplainTimeout()); break;
        case UserNotFound: co_await ShowMessage(LocalizationData::GetText("Server_user_fail")); break;
        case LoginFailed: co_await ShowMessage(LocalizationData::GetText("Server_login_fail")); break;
        case InvalidChecksum: co_await ShowMessage("Wrong message."); break;
        case InvalidPurchaseReceipt: co_await ShowMessage("Invalid purchase."); break;
        case UserTemporaryBanned:
        case UserPermanentBanned: co_await ui->ShowPanelAndWait<UIUserBannedPopup>(); break;
        default: co_await ReportOtherError(error, message);
    }
}

Task<> Game::ReportStartUpFailure(std::exception_ptr failure) {
    const StartUpFailure seen = Understand(failure);
    Log::Error("The start-up failed: {}", seen.Problem);
    if (!IsAlive()) co_return;
    if (!seen.DamagedFile)
        co_return co_await ShowMessageAndRestart(LocalizationData::GetText("Splash_failed") + "\n" + seen.Problem);
    co_await ShowMessage(text::Fill(LocalizationData::GetText("Splash_damaged_file"), {seen.DamagedFile->string()}));
    Quit();
}

Task<> Game::ShowMessageAndRestart(std::string message) {
    co_await ShowMessage(std::move(message));
    if (IsAlive()) Restart();
}

Task<> Game::RunRestart() {
    const auto ui = UIController::Instance();
    ui->Shut();
    // Whoever asked for the restart may finish the frame with the panels and the profile that it has.
    co_await NextFrame();
    ServerManager::Instance()->ForgetAddress();
    RateNowManager::Instance()->HasPositiveEvent = false;
    ShaderGlobals().SetKeyword("DO_CURVE", false);
    // A sequence that was under way may open another panel while these close.
    while (!ui->Panels().empty()) co_await ui->CloseAllPanel();
    GameModeManager::Destroy();
    Destroy();
    SplashScene::Destroy();
    Scenes::Load(SplashSceneName);
}

void Game::OnApplicationFocusEvent(bool hasFocus) {
    if (!isMenuShowed) return;
    const double minutes = GameModeManager::IsIngame() ? LongestAbsenceInRaceMinutes : LongestAbsenceMinutes;
    if (!hasFocus)
        lastFocus = Clock::UtcNow();
    else if (lastFocus.AddMinutes(minutes) < Clock::UtcNow())
        Restart();
}

// It is the first listener, so the id is in place before the profile applies the answer.
Task<> Game::OnDatabaseChanged(Ref<ServerResponse> response) {
    if (response->userID != 0) ServerManager::Instance()->SetUserId(response->userID);
    return {};
}

void Game::OnCommandStarted(ServerCmd cmd, bool blocksInput) {
    if (blocksInput) UIController::Instance()->ShowPanel<UIServerConnectionPopup>({cmd});
}

void Game::OnSlowConnection(ServerCmd cmd) {
    const auto blocker = UIController::Instance()->GetPanel<UIServerConnectionPopup>();
    if (blocker && cmd != ServerCmd::user_login) blocker->ShowLoading();
}

void Game::OnCommandEnded() {
    UIController::Instance()->HidePanel<UIServerConnectionPopup>();
}

void Game::OnServerInfoUpdated() {
    const ClientInfoManager& info = *ClientInfoManager::Instance();
    if (info.IsForceUpdateRequired()) OnServerError(ServerError::NeedForceUpdate, "");
    ServerManager::Instance()->SetServerVersion(info.GetServerVersion().value_or(""));
    ServerManager::Instance()->SetClientVersion(info.GetClientVersion());
    SupportManager::Instance()->SetUserID(LocalUserData::SavedUserID.Get());
}

}  // namespace vx
