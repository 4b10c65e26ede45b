/// The named sound effects. Beware that zero is a sound; None is 99999.
#pragma once

#include "base/Enum.h"

namespace vx {

// A value-initialized SoundType is UIBtnClick, which is why SoundData sets None explicitly.
// CheckRequiredRows wants a SoundData record for each name from Game_Crash (100) to
// Game_PoliceRadio (201), so a name added with a number in between, such as 105, needs a record
// too. The UI sounds below 100 are not demanded.
VX_ENUM(SoundType, UIBtnClick = 0, UIBtnCloseClick = 1, UIBtnClickPlay = 2, UIBtnClickDisabled = 3, UIError = 4,
        UITick = 5, UIAnimIn = 6, UIAnimOut = 7, UIMenuShow = 8, UIMenuHide = 9, UILevelUp = 10, UIRewardPopupShow = 11,
        UIWhoosh1 = 12, UIWhoosh2 = 13, UIWhoosh3 = 14, UIWhoosh4 = 15, UIWhoosh5 = 16, UIOpponentFound = 17,
        UIChestOpen = 18, UIChestReceived = 19, UIBtnTabClick = 20, UIBtnPurchaseClick = 21, UIPopupShow = 22,
        UIPopupHide = 23, UISwitch = 24, UISwitchArenaCard = 25, UIArenaUnlocked = 26, UIStatAppears = 27,
        UITickLoop = 28, UIBoom = 29, UIChestNextReward = 30, UIProgressLoadingEpic = 31, UIChestOpenTimerStart = 32,
        UICountdown321 = 33, UICountdownGo = 34, UIRaceFinish = 35, UIMissionComplete = 36,
        UIBattlePassLevelReached = 37, Game_Crash = 100, Game_Powerup = 101, Game_Horn_01 = 102, Game_Horn_02 = 103,
        Game_Horn_03 = 104, Game_Whoosh = 110, Game_Crash2 = 111, Game_PoliceSiren = 200, Game_PoliceRadio = 201,
        None = 99999);

}  // namespace vx
