/// The season of the battle pass as a strip of levels. It introduces a new season once, and after that plays back
/// the XP earned since it was last seen.
#pragma once

#include "base/Curve.h"
#include "engine/gui/widgets/ScrollView.h"
#include "screens/economy/pass/PassLevels.h"
#include "ui/UIPanelBase.h"

namespace vx {

class UIBattlePassMenu : public UIPanelBase {
public:
    void Activate() override;
    void Close() override;
    void Refresh() override;
    void UpdateSeconds(DateTime serverTime) override;

private:
    void InitComponents() override;
    Task<> AnimIn() override;
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;

    void ShowNextLevel(int xp);
    /// To that share of the way from a level to the following one.
    void ScrollToLevel(int levelIndex, float share);
    Task<> PlayProgress();
    Task<> PlayNewSeason();
    Task<> SweepLevels();
    bool IsOpen() const { return IsAlive() && IsShown(); }

    Ref<ScrollView> scroller;
    Ref<UIBattlePassLevelComponent> uiLevelCompTemplate;
    Ref<SceneObject> goHasPass, goNoPass, goNewSeasonAnim;
    Ref<UIButton> btnPurchasePass, btnNewSeasonAnimClose;
    Ref<Text> txtNextLevel, txtCurrency, txtSeason, txtTimeRemaining;
    Ref<UIProgressBar> pbNextLevel;
    Ref<Animator> animNewSeasonAnim;
    std::vector<Ref<Text>> txtNewSeasonAnimSeason;
    Curve curveNewSeasonAnimProgress = Curve::Linear(0, 0, 1, 1);

    /// Taken at the opening: a season that begins meanwhile is seen at the next.
    Ref<BattlePassSaveData> battlePassSaveData;
    const BattlePassRewards* levels = nullptr;
    std::vector<Ref<UIBattlePassLevelComponent>> uiLevels;
    bool newSeasonAnimCanBeClosed = false;
    bool isShowRunning = false;

    BOOST_DESCRIBE_CLASS(UIBattlePassMenu, (UIPanelBase), (), (),
                         (scroller, uiLevelCompTemplate, goHasPass, goNoPass, goNewSeasonAnim, btnPurchasePass,
                          btnNewSeasonAnimClose, txtNextLevel, txtCurrency, txtSeason, txtTimeRemaining, pbNextLevel,
                          animNewSeasonAnim, txtNewSeasonAnimSeason, curveNewSeasonAnimProgress))
};

}  // namespace vx
