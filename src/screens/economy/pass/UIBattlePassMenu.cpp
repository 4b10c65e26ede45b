/*
 * Shows the season as a strip of levels, with the progress to the next one and the time left.
 * InitComponents loads the season and builds the rows that everything else relies on. Activate
 * then plays either the opening of a new season or the XP gained since the last visit, judged by
 * values kept on the device. Both shows run over many frames, check that the panel is still open,
 * and share isShowRunning so that Activate does not start a second one.
 */
#include "screens/economy/pass/UIBattlePassMenu.h"

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "base/ScopeExit.h"
#include "core/plain/ConversionUtils.h"
#include "core/plain/MathUtils.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIBattlePassMenu);

using Extensions::SetText;

namespace {

// What the player has already been shown, as opposed to what has been earned.
constexpr DevicePreference<int> LastSeenSeason{"BPM_LS"};
constexpr DevicePreference<int> LastSeenXP{"BPM_LXP"};

constexpr float LevelPlacePercent = -40;
/// The share of the new XP that is played back in a second.
constexpr float ProgressSpeed = 0.6f;
constexpr float SweepSeconds = 5;

void ShowBackButton(bool show) {
    if (const auto topBar = UIController::Instance()->GetPanel<TopBarRole>()) topBar->ShowBackButtonPatch(show);
}

}  // namespace

void UIBattlePassMenu::InitComponents() {
    btnPurchasePass->Click = [] { UIController::Instance()->ShowPanel<UISpecialOffer_BattlePass>(); };
    // Only raises the flag; PlayNewSeason looks at it once a frame.
    btnNewSeasonAnimClose->Click = {this, [this] { newSeasonAnimCanBeClosed = true; }};

    const auto me = UserManager::Me();
    const DateTime serverTime = ServerManager::Now();
    battlePassSaveData = me->GetBattlePassSaveData(serverTime);
    levels = BattlePassData::GetData()->GetActualRewards(serverTime);
    const UserInfoForReward userInfo = me->GetUserInfoForReward();
    for (int i = 0; i < std::ssize(levels->Levels); ++i) {
        const auto row = UIController::GetOrCreateListElement(uiLevels, i, uiLevelCompTemplate);
        row->SetActive(true);
        row->Set(i, *levels, battlePassSaveData, userInfo);
    }
    // Opens at the last level reached. With none reached the index would be -1, which the max
    // turns into 0.
    ScrollToLevel(std::max(levels->GetNextLevelIndex(battlePassSaveData->ActualXP) - 1, 0), 0);
}

void UIBattlePassMenu::Activate() {
    UIPanelBase::Activate();
    Refresh();
    // The panel can be activated again during a show; the running one then carries on alone.
    if (isShowRunning) return;
    if (const int season = battlePassSaveData->GetSeason(); season != LastSeenSeason.Get()) {
        LastSeenSeason.Set(season);
        // XP starts over with the season. The old value would make the new progress look as if it
        // had been seen, and PlayProgress would return at once. What has been earned so far is
        // played on a later activation.
        LastSeenXP.Set(0);
        PlayNewSeason();
    } else {
        PlayProgress();
    }
}

Task<> UIBattlePassMenu::AnimIn() {
    anim->Play("UIBattlePassMenuShow");
    return UIPanelBase::AnimIn();
}

void UIBattlePassMenu::Close() {
    if (const auto mainMenu = UIController::Instance()->GetPanel<MainMenuRole>()) mainMenu->RefreshBadges();
    UIPanelBase::Close();
}

// The cells present their own rewards, so the response is not needed here.
Task<> UIBattlePassMenu::OnDatabaseChanged(Ref<ServerResponse>) {
    Refresh();
    return {};
}

void UIBattlePassMenu::UpdateSeconds(DateTime serverTime) {
    SetText(txtTimeRemaining,
            ConversionUtils::GetFormattedRemainingTime3(BattlePassData::GetEndDate(serverTime), serverTime));
}

void UIBattlePassMenu::Refresh() {
    const int xp = battlePassSaveData->ActualXP;
    const int next = levels->GetNextLevelIndex(xp);
    for (const auto& row : uiLevels) row->Refresh(static_cast<float>(xp), next);
    ShowNextLevel(xp);
    SetText(txtSeason, battlePassSaveData->GetSeason());
    for (const auto& text : txtNewSeasonAnimSeason) SetText(text, battlePassSaveData->GetSeason());
    goHasPass->SetActive(battlePassSaveData->IsPaid);
    goNoPass->SetActive(!battlePassSaveData->IsPaid);
}

void UIBattlePassMenu::ShowNextLevel(int xp) {
    const int next = levels->GetNextLevelIndex(xp);
    const BattlePassLevel* level = levels->GetLevel(next);
    // The XP beyond the total of the levels reached: with 350 XP, 300 of them used up and 200
    // needed next, this is 50, the bar stands at 0.25 and the text reads 50/200.
    const int earned = xp - levels->GetNeedXP(next - 1);
    pbNextLevel->Set(level ? static_cast<float>(earned) / static_cast<float>(level->NeedXP) : 1);
    // Past the last level there is no following number to show, so next itself serves as the
    // number of the last one.
    SetText(txtNextLevel, level ? next + 1 : next);
    txtCurrency->SetText(fmt::format("{}/{}", earned, level ? level->NeedXP : 0));
}

void UIBattlePassMenu::ScrollToLevel(int levelIndex, float share) {
    const auto distanceOf = [this](int index) {
        // Finds the distance by really scrolling to the row, so each call moves the strip. The
        // index is capped, which lets the last level ask for the one after it.
        Extensions::ScrollTo(scroller, uiLevels[std::min<size_t>(index, uiLevels.size() - 1)], LevelPlacePercent, 0);
        return scroller->Distance();
    };
    // Has to come before the first use of distanceOf, where size() - 1 would wrap around on an
    // empty list.
    if (uiLevels.empty()) return;
    const float from = distanceOf(levelIndex);
    // Rows at distances 400 and 500 with a share of 0.25 put the strip at 425. This also undoes
    // the jumps made while measuring.
    scroller->SetDistance(Lerp(from, distanceOf(levelIndex + 1), share));
}

Task<> UIBattlePassMenu::PlayProgress() {
    const auto target = static_cast<float>(battlePassSaveData->ActualXP);
    auto xp = static_cast<float>(LastSeenXP.Get());
    if (xp >= target) co_return;
    // Recorded before the playback, so one that is cut short is not repeated at the next visit.
    LastSeenXP.Set(battlePassSaveData->ActualXP);

    isShowRunning = true;
    SoundManager::PlaySound(SoundType::UITickLoop);
    // The speed grows with the gap, so the playback takes about 1.7 seconds for any amount: 300
    // new XP run at 180 a second.
    for (const float speed = (target - xp) * ProgressSpeed; xp < target && IsOpen(); co_await NextFrame()) {
        xp = std::min(xp + Clock::DeltaTime() * speed, target);
        // Whole XP decide the level, while the bars of the rows move with the fraction.
        const int next = levels->GetNextLevelIndex(static_cast<int>(xp));
        for (int i = 0; i < std::ssize(uiLevels); ++i) {
            const float share = uiLevels[i]->RefreshForAnim(xp, next);
            // Follows the level whose bar is filling. Before the first level is reached, next is 0
            // and the strip stays put.
            if (i == next - 1) ScrollToLevel(i, share);
        }
        ShowNextLevel(static_cast<int>(xp));
    }
    SoundManager::StopSound(SoundType::UITickLoop);
    isShowRunning = false;
    // The loop may have stopped early, so the rows are set to the real XP once more.
    if (IsAlive()) Refresh();
}

Task<> UIBattlePassMenu::PlayNewSeason() {
    isShowRunning = true;
    // Clears the flag on every way out, including the early returns below; otherwise no show could
    // start again.
    const ScopeExit endShow = [this] { isShowRunning = false; };
    // A click during an earlier showing would otherwise end this one at once.
    newSeasonAnimCanBeClosed = false;
    goNewSeasonAnim->SetActive(true);
    animNewSeasonAnim->Play("UIBattlePassMenuNewSeasonStartShow");
    co_await Delay(500ms);
    if (!IsOpen()) co_return;

    ShowBackButton(false);
    while (IsOpen() && !newSeasonAnimCanBeClosed) co_await NextFrame();
    // Whichever panel comes after this one sets the button for itself.
    if (!IsOpen()) co_return;
    ShowBackButton(true);

    animNewSeasonAnim->Play("UIBattlePassMenuNewSeasonStartHide");
    co_await SweepLevels();
    // Waits for the sweep, because the hiding animation started above plays in the meantime.
    if (IsAlive()) goNewSeasonAnim->SetActive(false);
}

/// From the last level back to the first, unless the player takes hold of the strip.
Task<> UIBattlePassMenu::SweepLevels() {
    scroller->SetScrollValue(1);
    co_await Delay(1s);
    for (float t = 0; t < 1 && IsOpen() && !scroller->IsDragging(); co_await NextFrame()) {
        // The cap at 1 lets the last step evaluate the curve at its very end. The curve shapes the
        // time first, then Sinerp turns it into a position between 1 and 0.
        t = std::min(1.0f, t + Clock::DeltaTime() / SweepSeconds);
        scroller->SetScrollValue(MathUtils::Sinerp(1, 0, curveNewSeasonAnimProgress.Evaluate(t)));
    }
    co_await Delay(500ms);
}

}  // namespace vx
