/*
 * Shows a download's progress in one of two modes, which the third parameter picks. In the
 * foreground mode a coroutine loads the named bundles one after another and retries after an
 * error; in the background mode each frame reads AssetManager's counters instead. Both modes set
 * realProgress, towards which OnUpdate eases the bar, and both end in Finish, which lifts the lock
 * that Close otherwise obeys.
 */
#include "ui/system/UIDownloadAssetsPopup.h"

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/content/AssetManager.h"
#include "data/texts/LocalizationData.h"
#include "engine/scene/ComponentType.h"
#include "services/application/Application.h"
#include "ui/UIController.h"

namespace vx {
namespace {

constexpr float BarEasingPerSecond = 10;
/// The easing never quite arrives, and the percentage is cut off, so it would stay at 99.
constexpr float BarSnapDistance = 0.0005f;
constexpr float BytesPerMegabyte = 1024 * 1024;

// Works in double, since a float holds whole numbers exactly only up to about 16.7 million, which
// a bundle's bytes may exceed. A fraction of a byte is cut off.
int64_t ShareOf(int64_t bytes, float share) {
    return static_cast<int64_t>(static_cast<double>(bytes) * share);
}

}  // namespace

VX_COMPONENT(UIDownloadAssetsPopup);

void UIDownloadAssetsPopup::InitComponents() {
    bundles = paramList.Get<std::vector<std::string>>(0);
    forceWait = paramList.Get<bool>(1);
    isBGDownload = paramList.Get<bool>(2);

    btnClose->SetActive(!forceWait);
    btnPause->SetActive(false);
    // The background download may have been paused before this popup opened; only then is there
    // something to continue.
    btnContinue->SetActive(isBGDownload && AssetManager::BackgroundDownload_IsPaused);
    btnClose->Click = {this, &UIDownloadAssetsPopup::Close};
    btnPause->Click = {this, &UIDownloadAssetsPopup::OnPause};
    btnContinue->Click = {this, &UIDownloadAssetsPopup::OnContinue};

    if (isBGDownload) {
        maxSize = AssetManager::BackgroundDownload_TotalSize;
        AssetManager::OnBackgroundDownloadCompleted.Add({this, &UIDownloadAssetsPopup::Finish});
    } else {
        for (const std::string& bundle : bundles) maxSize += BundleLoader::GetDownloadSize(bundle);
        DownloadBundles();
    }
}

Task<> UIDownloadAssetsPopup::DownloadBundles() {
    // A restart during the download makes its error stale, so the loop then ends without a
    // message.
    const int restarts = Application::RestartCount();
    // A panel cannot close before it has been shown, as this one would when nothing is missing.
    co_await NextFrame();
    // Each pass begins at the first bundle again, but those that are loaded by now are skipped, so
    // a retry only repeats what is missing. There is no limit: the next try follows when the
    // player has closed the message.
    while (const auto error = co_await DownloadEachOnce()) {
        if (Application::RestartCount() != restarts) co_return;
        co_await UIController::Instance()->ShowInfoPopupAndWait(LocalizationData::GetText("Download_error") + "\n" +
                                                                *error);
    }
    realProgress = 1;
    if (!AssetManager::BackgroundDownload_IsPaused && !BundleLoader::IsBusy()) AssetManager::ResumeBackgroundDownload();
    Finish();
}

Task<std::optional<std::string>> UIDownloadAssetsPopup::DownloadEachOnce() {
    int64_t bytesBefore = 0;
    for (const std::string& bundle : bundles) {
        const int64_t size = BundleLoader::GetDownloadSize(bundle);
        if (!AssetManager::IsAssetBundleLoaded(bundle)) {
            const auto job = AssetManager::LoadAssetBundle(bundle);
            job->Start();
            while (!job->IsDone) {
                SetProgress(bytesBefore + ShareOf(size, job->Progress));
                co_await NextFrame();
            }
            if (!job->Bundle) co_return job->Error;
        }
        // Counted for a bundle that was already loaded too, because maxSize includes it. With
        // sizes of 30 and 70, the second at one half gives 30 + 35 = 65 of 100.
        bytesBefore += size;
        while (isPaused && IsAlive()) co_await Delay(100ms);
    }
    co_return std::nullopt;
}

void UIDownloadAssetsPopup::CheckBackgroundDownloading() {
    // A download that has broken off rests, and would keep a player who chose to wait for it here for good.
    if (!isCloseEnabled && !BundleLoader::IsBusy()) btnClose->SetActive(!forceWait);
    if (AssetManager::BackgroundDownload_IsCompleted)
        realProgress = 1;
    else
        SetProgress(
            AssetManager::BackgroundDownload_DownloadedSize +
            ShareOf(AssetManager::BackgroundDownload_ActualSize, AssetManager::BackgroundDownload_ActualProgress()));
}

void UIDownloadAssetsPopup::SetProgress(int64_t bytesDone) {
    // Without a known size the bar rests at 0 until the end of the download sets it to 1.
    realProgress = maxSize > 0 ? static_cast<float>(bytesDone) / static_cast<float>(maxSize) : 0;
}

void UIDownloadAssetsPopup::OnUpdate(float) {
    if (isBGDownload) CheckBackgroundDownloading();
    // The share of the remaining way grows with the frame's time: 0.016 s covers 16% of it. The
    // clamp makes a frame longer than 0.1 s land on the goal and not beyond it.
    currentProgress = Lerp(currentProgress, realProgress, Clamp01(Clock::UnscaledDeltaTime() * BarEasingPerSecond));
    if (std::abs(realProgress - currentProgress) < BarSnapDistance) currentProgress = realProgress;

    const float megabytes = static_cast<float>(maxSize) / BytesPerMegabyte;
    // The megabytes follow the eased bar, not the true count, so that they agree with the
    // percentage.
    txtSize->SetText(fmt::format("{:.2f}MB/{:.2f}MB", currentProgress * megabytes, megabytes));
    pbDownloadProgress->Set(currentProgress, fmt::format("{}%", static_cast<int>(currentProgress * 100)));
}

void UIDownloadAssetsPopup::OnPause() {
    // DownloadEachOnce looks at this between two bundles, so one that is under way still loads to
    // its end.
    isPaused = true;
    btnClose->SetActive(!forceWait);
    btnContinue->SetActive(true);
    if (isBGDownload && !AssetManager::BackgroundDownload_IsCompleted) AssetManager::PauseBackgroundDownload();
}

void UIDownloadAssetsPopup::OnContinue() {
    isPaused = false;
    btnClose->SetActive(false);
    btnContinue->SetActive(false);
    if (isBGDownload && !AssetManager::BackgroundDownload_IsCompleted) AssetManager::ResumeBackgroundDownload();
}

void UIDownloadAssetsPopup::Finish() {
    // Must come before Close, which refuses while the button is hidden.
    isCloseEnabled = true;
    Close();
}

void UIDownloadAssetsPopup::Close() {
    if (IsAlive() && (isCloseEnabled || btnClose->Owner()->IsActiveSelf())) UIPanelBase::Close();
}

}  // namespace vx
