/// The panel over a running race. It turns buttons and keys into the input of the player's car, and shows what the race
/// mode feeds it; it keeps no state of the race.
#pragma once

#include "modes/hud/UIIngameHUD_Countdown.h"
#include "modes/hud/UIIngameHUD_InputType.h"
#include "modes/hud/UIIngameHUD_Mission.h"
#include "modes/hud/UIIngameHUD_Nametag.h"
#include "modes/hud/UIIngameHUD_Nitro.h"
#include "modes/hud/UIIngameHUD_RacerInfo.h"
#include "ui/UIPanelBase.h"

namespace vx {

class PlayerVehicleController;
class VehicleLogic;
struct VehicleResult;

class UIIngameHUD : public UIPanelBase {
public:
    using HUDCarInfo = vx::HUDCarInfo;

    // Before the start
    void ShowBeforeRaceGUI();
    /// The tutorial's intro, which presents nobody.
    void ShowGameIntroGUI();
    /// The player comes first.
    void InitRacerInfos(const std::vector<Ref<UserData>>& users);
    void ShowPlayerOnIntro(const Ref<UserData>& user, const Ref<VehicleLogic>& car, int plusTrophies);
    /// 0 is the start.
    void SetRaceWillStartTimer(int seconds) { goRaceCountdown->SetTimer(seconds); }
    Task<> ShowRaceGUI();

    // The race
    void SetTime(float seconds);
    void SetSpeed(int kmPerHour);
    void SetNitro(float tankSize, float fill, bool isActive, bool isBoosted, bool isHasted);
    /// The player's entry comes first.
    void SetRacePositions(const std::vector<HUDCarInfo>& infos);
    void OnNitroAdded(Vec3 worldPos, int percent, bool fromNearMiss);
    /// `timeLeft` is a share of the combo's time.
    void OnNearMissCombo(int count, float timeLeft);
    void SetCrash(float seconds);
    /// `timeLeft` is not above 0 for a mission without a limit.
    void SetMission(const MissionData& mission, float progress, float timeLeft) {
        goMission->Set(mission, progress, timeLeft);
    }

    // The finish
    void ShowMissionCompleted() { goMissionCompleted->SetActive(true); }
    void ShowMissionFailed() { goMissionFailed->SetActive(true); }
    void ShowRaceEndedGUI();
    void ShowFinished(const VehicleResult& result, bool isTutorial);

    // The tutorial
    void ShowTutorialSteer(bool shown, Action onSteer);
    void ShowTutorialNitro(bool shown, Action onNitro);
    void ShowTutorialOpponents(bool shown) { goTutorialOpponents->SetActive(shown); }
    void ShowTutorialTraffic(bool shown) { goTutorialTraffic->SetActive(shown); }
    /// Stage 1 brings the controls, 2 the opponents and 3 the nitro.
    void HideRaceHUDForTutorial(int stage);

    // The controls
    void SetInputType(bool isTouch, bool isAutoAcceleration);
    void InitController();

    bool IsHideClose() override { return true; }
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;

private:
    void InitComponents() override;
    void OnPanelDestroyed() override;
    void ShowGroups(bool race, bool countdown, bool gameIntro);
    void SetNameTags(const std::vector<HUDCarInfo>& infos);
    void KeepSwellOnScreen();
    Task<> HideNearMissCombo();
    Task<> OnBtnQuit();

    void ReadInput();
    void Steer(float side);
    void OnAccelerate();
    void OnBrake();
    void OnNitro();
    void OnNitroDoubleTap();

    Ref<GuiRect> goRaceStarted;
    Ref<UIButton> btnCamera, btnControls, btnQuit, btnQuitConfirmYes, btnQuitConfirmNo;
    Ref<SceneObject> goQuitConfirm, goInput, goNitro, goMinimap, goRacerInfos, goNameTags;
    Ref<UIIngameHUD_InputType> touchAuto, touchManual, tiltAuto, tiltManual;
    Ref<UIIngameHUD_Nitro> uiNitro;
    Ref<Text> txtPosition, txtRacerCount, txtProgress, txtTime;
    /// Hundreds, tens and ones.
    std::vector<Ref<Text>> txtSpeedDigits;
    /// In the order of the racers.
    std::vector<Ref<UIProgressBar>> pbMinimapCars;
    std::vector<Ref<UIIngameHUD_Nametag>> nameTags;
    Ref<UIIngameHUD_RacerInfo> uiRacerInfoTemplate;
    Ref<Animator> goNitoAdded, goNearMissCombo;
    Ref<SceneObject> goNitoAddedNearMiss, goNitoAddedPowerup;
    Ref<Text> txtNitoAdded, txtNearMissCombo, txtCrashTimer;
    Ref<UIProgressBar> pbNearMissCombo;
    Ref<SceneObject> goCrashed, goGameIntro, goRaceEnded;
    Ref<SceneObject> goTutorialSteer, goTutorialOpponents, goTutorialNitro, goTutorialTraffic;
    Ref<UIIngameHUD_Countdown> goRaceCountdown;
    Ref<UIIngameHUD_Mission> goMission;
    Ref<Text> txtRaceEndedPosition, txtRaceEndedPositionPostFix, txtRaceEndedTutorial;
    Ref<SceneObject> goMissionCompleted, goMissionFailed;

    Ref<UIIngameHUD_InputType> currentInputType;
    /// Empty outside a race.
    Ref<PlayerVehicleController> controller;
    std::vector<Ref<UIIngameHUD_RacerInfo>> uiRacerInfos;
    Action OnTutorialSteerClicked, OnTutorialNitroClicked;
    bool autoAcc = false;
    bool braking = false;
    bool isTagEnabled = false;
    float crashTimeLeft = 0;
    /// Of the race HUD's rectangle from the screen's edges, while it is scaled.
    Vec2 swellInset;
    int lastPos = -1, lastProgress = -1, lastSpeed = -1, lastComboCount = 0;

    BOOST_DESCRIBE_CLASS(UIIngameHUD, (UIPanelBase), (), (),
                         (goRaceStarted, btnCamera, btnControls, btnQuit, btnQuitConfirmYes, btnQuitConfirmNo,
                          goQuitConfirm, goInput, goNitro, goMinimap, goRacerInfos, goNameTags, touchAuto, touchManual,
                          tiltAuto, tiltManual, uiNitro, txtPosition, txtRacerCount, txtProgress, txtTime,
                          txtSpeedDigits, pbMinimapCars, nameTags, uiRacerInfoTemplate, goNitoAdded, goNearMissCombo,
                          goNitoAddedNearMiss, goNitoAddedPowerup, txtNitoAdded, txtNearMissCombo, txtCrashTimer,
                          pbNearMissCombo, goCrashed, goGameIntro, goRaceCountdown, goRaceEnded, goTutorialSteer,
                          goTutorialOpponents, goTutorialNitro, goTutorialTraffic, goMission, txtRaceEndedPosition,
                          txtRaceEndedPositionPostFix, txtRaceEndedTutorial, goMissionCompleted, goMissionFailed))
};

}  // namespace vx
