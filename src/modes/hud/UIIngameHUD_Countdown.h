/// The HUD before the start: the badge of the racer who is being presented, then 3, 2, 1 with their camera cues.
#pragma once

#include "engine/anim/Animator.h"
#include "ui/cards/UIPlayerInfo.h"

namespace vx {

class UIIngameHUD_Countdown : public Component {
public:
    Task<> Present(Ref<UserData> racer, int plusTrophies);
    void SetTimer(int seconds);

private:
    void GiveCameraCue(int seconds);

    Ref<SceneObject> goRaceCountdown3, goRaceCountdown2, goRaceCountdown1, goRaceCountdownGO;
    Ref<Text> txtRaceCountdown;
    Ref<SceneObject> goRaceCountdownPlayerInfo;
    Ref<Animator> animRaceCountdownPlayerInfo, animFlash;
    Ref<UIPlayerInfo> uiPlayerInfoRaceCountdown;

    int raceCountdownLast = -1;
    bool isFirstIntroShow = true;

    BOOST_DESCRIBE_CLASS(UIIngameHUD_Countdown, (Component), (), (),
                         (goRaceCountdown3, goRaceCountdown2, goRaceCountdown1, goRaceCountdownGO, txtRaceCountdown,
                          goRaceCountdownPlayerInfo, animRaceCountdownPlayerInfo, animFlash, uiPlayerInfoRaceCountdown))
};

}  // namespace vx
