/// Shows a download of content. Parameters: the bundles' names and whether the player must wait for them, to download
/// those one after another; with `true` as a third, it only watches the background download.
#pragma once

#include "ui/UIPanelBase.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

class UIDownloadAssetsPopup : public UIPanelBase {
public:
    /// Does nothing while the close button is hidden, unless the download is done.
    void Close() override;
    void OnUpdate(float deltaTime) override;

private:
    void InitComponents() override;
    Task<> DownloadBundles();
    /// Gives the error of the first bundle that fails.
    Task<std::optional<std::string>> DownloadEachOnce();
    void CheckBackgroundDownloading();
    void SetProgress(int64_t bytesDone);
    void OnPause();
    void OnContinue();
    void Finish();

    Ref<Text> txtSize;
    Ref<UIProgressBar> pbDownloadProgress;
    Ref<UIButton> btnClose, btnPause, btnContinue;

    std::vector<std::string> bundles;
    bool forceWait = false;
    bool isBGDownload = false;
    bool isPaused = false;
    bool isCloseEnabled = false;
    /// In bytes; 0 when no size is known.
    int64_t maxSize = 0;
    /// The share that is done, and the share that the bar shows on its way there.
    float realProgress = 0;
    float currentProgress = 0;

    BOOST_DESCRIBE_CLASS(UIDownloadAssetsPopup, (UIPanelBase), (), (),
                         (txtSize, pbDownloadProgress, btnClose, btnPause, btnContinue))
};

}  // namespace vx
