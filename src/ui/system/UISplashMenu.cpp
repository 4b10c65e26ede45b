/*
 * Runs the start-up as a table of coroutines, strictly one after another. Each step says whether
 * to go on, and its share is then added to progressValue, towards which OnUpdate moves the visible
 * bar each frame. The order matters: the bundle list comes before the bundles, the log-in before
 * the steps that read the user, and the consent before the ads. An exception in a step ends the
 * sequence and is reported by AnimIn.
 */
#include "ui/system/UISplashMenu.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/content/AssetManager.h"
#include "data/texts/LocalizationData.h"
#include "engine/platform/Device.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "race/visual/VehicleShots.h"
#include "server/ClientInfoManager.h"
#include "server/ServerManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AppTracking.h"
#include "services/analytics/LTVEventManager.h"
#include "services/application/Application.h"
#include "services/push/FirebaseHandler.h"
#include "services/store/IAPManager.h"
#include "services/support/SupportManager.h"
#include "ui/UIController.h"

namespace vx {
namespace {

// The part of the whole bar that the local bundles fill while their own progress runs from 0 to 1.
constexpr float LocalBundlesShare = 0.35f;
constexpr float BarEasingPerSecond = 10;
constexpr float PatienceSeconds = 6;
constexpr int BundleListAttempts = 3;
/// The version that last found itself in the client-info file.
const DevicePreference<std::string> LastClientVersion{"lp_ClientVersion"};

/// Whether a popup, other than the unseen input blocker, tells the player what the start-up is waiting for.
bool IsMessageUp() {
    const auto ui = UIController::Instance();
    // It may be up during a server command, and counting it would hold back the notice just when
    // the server is slow.
    const auto blocker = ui->FindPanel<UIServerConnectionPopup>();
    return std::ranges::any_of(ui->Panels(), [&](const auto& panel) { return panel->IsPopup && panel != blocker; });
}

}  // namespace

VX_COMPONENT(UISplashMenu);

void UISplashMenu::InitComponents() {
    app = Application::Instance();
    pbLoading->Set(0);
    Extensions::SetText(txtVersion, Settings::Get("ApplicationVersion"));
}

Task<> UISplashMenu::AnimIn() {
    std::exception_ptr failure;
    try {
        co_await RunSteps();
    } catch (...) {
        // C++ allows no co_await inside a handler, so the exception is kept and reported after it.
        failure = std::current_exception();
    }
    if (failure) co_await app->ReportStartUpFailure(failure);
}

Task<> UISplashMenu::RunSteps() {
    static constexpr std::pair<Step, float> stepsAndShares[] = {
        {&UISplashMenu::Prepare, 0},
        {&UISplashMenu::WaitForNetwork, 0.2f},
        {&UISplashMenu::LoadBundleList, 0},
        {&UISplashMenu::LoadAssetBundles, 0},  // Adds its share as it goes.
        {&UISplashMenu::LoadClientInfo, 0.2f},
        {&UISplashMenu::LogIn, 0.1f},
        {&UISplashMenu::IntroducePlayer, 0.05f},
        {&UISplashMenu::AskForConsent, 0.02f},
        {&UISplashMenu::StartAdsAndSignIn, 0.05f},
        {&UISplashMenu::AuthoriseNotifications, 0.03f},
        {&UISplashMenu::DownloadUnlockedContent, 1},  // All that is left.
        {&UISplashMenu::FillBar, 0},
        {&UISplashMenu::DrawCarPictures, 0},
    };
    for (const auto& [step, share] : stepsAndShares) {
        const bool goesOn = co_await (this->*step)();
        // A restart may have replaced the application during the step. Close is reached only when
        // every step went on.
        if (!goesOn || !app.IsAlive()) co_return;
        AddProgress(share);
    }
    Close();
}

Task<bool> UISplashMenu::Prepare() {
    SupportManager::SetupCallback();
    Device::SetKeepScreenAwake(true);
    ShaderGlobals().SetKeyword("DO_CURVE", false);
    FirebaseHandler::Instance();  // Starts the push service, whose token the log-in needs.
    app->UpdateLocalization();
    co_return true;
}

Task<bool> UISplashMenu::WaitForNetwork() {
    while (app.IsAlive())
        if (co_await app->CheckInternet()) break;
    // Also reached when the application has gone, which RunSteps checks for itself.
    co_return true;
}

Task<bool> UISplashMenu::LoadBundleList() {
    for (int attempts = 1; app.IsAlive(); ++attempts) {
        if (co_await AssetManager::Init()) break;
        // Two failures in a row are retried silently; the third, the sixth and so on show a
        // message and wait for it to be closed.
        if (attempts % BundleListAttempts != 0) continue;
        Log::Error("AssetManager init failed...");
        co_await UIController::Instance()->ShowInfoPopupAndWait("Error while downloading configuration.");
    }
    co_return true;
}

Task<bool> UISplashMenu::LoadAssetBundles() {
    AssetManager::OnLoadAssetBundleProgess.Add({this, &UISplashMenu::OnAssetLoadProgress});
    co_await AssetManager::LoadLocalAssetBundles();
    // The bar's share for bundles is used up here, so later loads must not add to it.
    AssetManager::OnLoadAssetBundleProgess.RemoveAllOf(this);
    // Only the bundles that come with the installation must be there by now. The exception passes
    // through RunSteps to AnimIn.
    for (const BundleRecord& bundle : BundleLoader::Records())
        if (bundle.Type == BundleType::InstallTime && !AssetManager::IsAssetBundleLoaded(bundle.Name))
            throw std::runtime_error(text::Fill(LocalizationData::GetText("Splash_damaged"), {bundle.Name}));
    co_return true;
}

void UISplashMenu::OnAssetLoadProgress(float progress) {
    // The event gives the total so far, and the exchange turns it into the advance since the last
    // call: from 0.4 to 0.6 adds 0.2 * 0.35 = 0.07.
    AddProgress((progress - std::exchange(lastAssetBundleProgress, progress)) * LocalBundlesShare);
}

Task<bool> UISplashMenu::LoadClientInfo() {
    const std::string version = Settings::Get("ApplicationVersion");
    // True if this same version has already got past the check for a forced update below.
    co_await ClientInfoManager::Instance()->UpdateInfo(LastClientVersion.Get() == version);
    if (ClientInfoManager::Instance()->IsForceUpdateRequired()) co_return false;
    // Stored only after that check, so a version that must be updated never counts as known.
    LastClientVersion.Set(version);
    co_return true;
}

Task<bool> UISplashMenu::LogIn() {
    LocalUserData::LastLeaderboardRank.Set(-1);
    ServerManager::Instance()->SetUserId(LocalUserData::SavedUserID.Get());
    if (!co_await app->Login()) co_return false;
    Log::Info("userId = {}", UserManager::Me()->Id());
    co_return true;
}

Task<bool> UISplashMenu::IntroducePlayer() {
    const auto user = UserManager::Me()->UserSaveData;
    // The ads outlive a restart.
    if (!AdManager::Instance()->IsInitialized())
        AdManager::Instance()->SetUserId(std::to_string(LocalUserData::SavedUserID.Get()));
    IAPManager::SetTestUser(user->HasFlag(UserFlag::IsTester));
    SupportManager::Instance()->SetUserID(user->Id);
    app->UpdateLocalization();
    co_return true;
}

Task<bool> UISplashMenu::AskForConsent() {
    co_await AppTracking::ShowPopupAndWait();
    co_await app->CheckGDPR();
    // Waits for both dialogs, since the consent it reads may be given in them.
    if (app.IsAlive()) LTVEventManager::Instance()->Init(UserManager::Me()->UserSaveData->IsGDPRAccepted);
    co_return true;
}

Task<bool> UISplashMenu::StartAdsAndSignIn() {
    AdManager::Instance()->Init();
    co_await app->CheckSocialLogin();
    co_return true;
}

Task<bool> UISplashMenu::AuthoriseNotifications() {
    co_await app->AuthenticateNotifications();
    co_return true;
}

Task<bool> UISplashMenu::DownloadUnlockedContent() {
    // The content that the player needs now is waited for; the background download starts after it
    // and is not waited for.
    co_await UserManager::Me()->DownloadNeededAssets();
    AssetManager::CheckWifiState();
    AssetManager::StartBackgroundDownload();
    co_return true;
}

// Keeps the splash up until the eased bar, which OnUpdate moves, has caught up with the finished
// steps.
Task<bool> UISplashMenu::FillBar() {
    while (IsAlive() && ShownPercentage() < 100) co_await EndOfFrame();
    co_return true;
}

Task<bool> UISplashMenu::DrawCarPictures() {
    co_await VehicleShots::Instance()->StartCarShots();
    co_return true;
}

void UISplashMenu::AddProgress(float share) {
    // The clamp lets the table end with a share of 1, which fills whatever is left. A total that
    // stayed at 0.9 would keep FillBar waiting for good.
    progressValue = Clamp01(progressValue + share);
    secondsStill = 0;
}

int UISplashMenu::ShownPercentage() const {
    // Rounded, so that 0.996 already shows 100. The easing slows down as it nears 1, and cutting
    // off the fraction would hold FillBar up.
    return RoundToInt(loadingProgress * 100);
}

void UISplashMenu::OnUpdate(float) {
    const float frameTime = Clock::UnscaledDeltaTime();
    loadingProgress = Lerp(loadingProgress, progressValue, Clamp01(frameTime * BarEasingPerSecond));
    pbLoading->Set(loadingProgress, fmt::format("{}%", ShownPercentage()));

    // Starts again from 0 while a message is up, as the player then knows what is awaited.
    // AddProgress resets it too.
    secondsStill = IsMessageUp() ? 0 : secondsStill + frameTime;
    const bool isStill = secondsStill > PatienceSeconds;
    if (isStill) {
        const char* reason =
            ServerManager::Instance()->IsServerIdentityRefused() ? "Server_untrusted" : "Splash_still_trying";
        // The text is set only when the reason changes, not every frame.
        if (txtStillTrying->TextId() != reason) txtStillTrying->SetTextId(reason);
    }
    goStillTrying->SetActive(isStill);
}

}  // namespace vx
