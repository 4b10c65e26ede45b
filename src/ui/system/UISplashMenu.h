/// The first screen of every start and restart. In place of a show animation it runs the start-up's steps (network,
/// content, log-in, consent, services) behind a loading bar, and then closes. No parameters.
#pragma once

#include "ui/UIPanelBase.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

class Application;

class UISplashMenu : public UIPanelBase {
public:
    bool IsHideClose() override { return true; }
    void OnUpdate(float deltaTime) override;

private:
    /// A step gives false to stop the sequence with the splash on screen.
    using Step = Task<bool> (UISplashMenu::*)();

    void InitComponents() override;
    Task<> AnimIn() override;
    Task<> AnimOut() override { return {}; }

    Task<> RunSteps();
    Task<bool> Prepare();
    Task<bool> WaitForNetwork();
    Task<bool> LoadBundleList();
    Task<bool> LoadAssetBundles();
    Task<bool> LoadClientInfo();
    Task<bool> LogIn();
    Task<bool> IntroducePlayer();
    Task<bool> AskForConsent();
    Task<bool> StartAdsAndSignIn();
    Task<bool> AuthoriseNotifications();
    Task<bool> DownloadUnlockedContent();
    Task<bool> FillBar();
    Task<bool> DrawCarPictures();

    void OnAssetLoadProgress(float progress);
    void AddProgress(float share);
    int ShownPercentage() const;

    Ref<UIProgressBar> pbLoading;
    Ref<Text> txtVersion;
    /// Says that the game is still trying, when the bar has stood still for a while, and why if it knows.
    Ref<SceneObject> goStillTrying;
    Ref<Text> txtStillTrying;

    Ref<Application> app;
    /// The share of the steps that is done, and the share that the bar shows on its way there.
    float progressValue = 0;
    float loadingProgress = 0;
    float lastAssetBundleProgress = 0;
    float secondsStill = 0;

    BOOST_DESCRIBE_CLASS(UISplashMenu, (UIPanelBase), (), (), (pbLoading, txtVersion, goStillTrying, txtStillTrying))
};

}  // namespace vx
