/// One level of the battle pass's strip, and its two cells: the free reward and the pass holder's.
#pragma once

#include "data/economy/BattlePassData.h"
#include "player/rows/BattlePassSaveData.h"
#include "ui/cards/UIReward.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

class UIBattlePassLevelRewardComponent : public Component {
public:
    void Set(bool isPaidTrack, int level, Ref<BattlePassSaveData> season, const ServerReward& preview);
    void Refresh(int nextLevelIndex);

private:
    Task<> OnBtnCollect();

    Ref<UIReward> uiReward;
    Ref<SceneObject> goLocked, goLockedNoPass, goRewarded, goReadyToCollect;
    Ref<UIButton> btnCollect;

    Ref<BattlePassSaveData> battlePassSaveData;
    int levelIdx = 0;
    bool isLicensePass = false;

    BOOST_DESCRIBE_CLASS(UIBattlePassLevelRewardComponent, (Component), (), (),
                         (uiReward, goLocked, goLockedNoPass, goRewarded, goReadyToCollect, btnCollect))
};

class UIBattlePassLevelComponent : public Component {
public:
    void Set(int level, const BattlePassRewards& seasonLevels, const Ref<BattlePassSaveData>& season,
             const UserInfoForReward& userInfo);
    /// Shows the level as it is with so much XP, and gives how full the bar to the following one is.
    float Refresh(float xp, int nextLevelIndex);
    /// The same, with a sound when the level has just been reached.
    float RefreshForAnim(float xp, int nextLevelIndex);

private:
    Ref<UIBattlePassLevelRewardComponent> uiFreeReward, uiPassReward;
    Ref<Text> txtLevel;
    Ref<SceneObject> goLevelReached, goLevelNotReached, goProgressbar;
    Ref<UIProgressBar> pbProgressToNextLevel;

    const BattlePassRewards* levels = nullptr;
    int levelIdx = 0;
    bool wasUnlocked = true;

    BOOST_DESCRIBE_CLASS(UIBattlePassLevelComponent, (Component), (), (),
                         (uiFreeReward, uiPassReward, txtLevel, goLevelReached, goLevelNotReached, goProgressbar,
                          pbProgressToNextLevel))
};

}  // namespace vx
