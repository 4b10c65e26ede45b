/*
 * Presents the racers one after another, then counts down to the start. Present swaps the badge,
 * and SetTimer hides it for good at 3, while its numbers also drive the sounds and the camera.
 */
#include "modes/hud/UIIngameHUD_Countdown.h"

#include "audio/SoundManager.h"
#include "base/Scheduler.h"
#include "data/texts/LocalizationData.h"
#include "engine/gui/widgets/Entrance.h"
#include "engine/scene/ComponentType.h"
#include "race/GameLogicManager.h"
#include "race/camera/CameraManager.h"
#include "race/camera/CameraModeIntro.h"

namespace vx {

VX_COMPONENT(UIIngameHUD_Countdown);

namespace {

constexpr int FirstNumber = 3;
constexpr auto BadgeChangeTime = 150ms;

}  // namespace

Task<> UIIngameHUD_Countdown::Present(Ref<UserData> racer, int plusTrophies) {
    // The first racer appears at once; for later ones the old badge leaves under a flash, and its
    // contents change only after that.
    if (!std::exchange(isFirstIntroShow, false)) {
        animFlash->Play();
        animRaceCountdownPlayerInfo->Play("UIRaceStartUserInfoHide");
        co_await Delay(BadgeChangeTime);
        // The HUD may have been destroyed during the wait.
        if (!IsAlive()) co_return;
    }
    uiPlayerInfoRaceCountdown->Set(racer, plusTrophies);
    animRaceCountdownPlayerInfo->Play("UIRaceStartUserInfoShow");
}

void UIIngameHUD_Countdown::SetTimer(int seconds) {
    // The caller may pass the same second in every frame; sound, entrance and camera cue still run
    // once.
    if (std::exchange(raceCountdownLast, seconds) == seconds) return;
    goRaceCountdown3->SetActive(seconds == 3);
    goRaceCountdown2->SetActive(seconds == 2);
    goRaceCountdown1->SetActive(seconds == 1);
    goRaceCountdownGO->SetActive(seconds == 0);
    if (seconds > FirstNumber) return txtRaceCountdown->SetText("");

    goRaceCountdownPlayerInfo->SetActive(false);
    GiveCameraCue(seconds);
    txtRaceCountdown->SetText(seconds > 0 ? std::to_string(seconds) : LocalizationData::GetText("RACE_GO"));
    Entrance::PlayAll(txtRaceCountdown->Owner());
    SoundManager::PlaySound(seconds > 0 ? SoundType::UICountdown321 : SoundType::UICountdownGo);
}

void UIIngameHUD_Countdown::GiveCameraCue(int seconds) {
    auto* camera = GameLogicManager::GetModule<CameraManager>();
    if (!camera) return;
    if (seconds == FirstNumber) camera->SetCustomMode(CameraModeIntro::ForwardView);
    // The camera gets the race state at 1, ahead of the start, not at 0.
    if (seconds == 1) camera->OnGameStateChanged(GameState::Ingame);
}

}  // namespace vx
