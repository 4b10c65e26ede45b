/*
 * Draws one level of the strip with its bar and its free and paid cells. Set gives the level and
 * both cells their season data and has to run before any refresh; after that, each refresh passes
 * down the next level's index, from which all of them tell whether the level is reached.
 * Collecting sends the level and the track to the server and leaves the cell's look to the next
 * refresh.
 */
#include "screens/economy/pass/PassLevels.h"

#include "audio/SoundManager.h"
#include "engine/scene/ComponentType.h"
#include "screens/economy/Transactions.h"

namespace vx {

VX_COMPONENT(UIBattlePassLevelRewardComponent);
VX_COMPONENT(UIBattlePassLevelComponent);

void UIBattlePassLevelRewardComponent::Set(bool isPaidTrack, int level, Ref<BattlePassSaveData> season,
                                           const ServerReward& preview) {
    isLicensePass = isPaidTrack;
    levelIdx = level;
    battlePassSaveData = std::move(season);
    btnCollect->Click = {this, &UIBattlePassLevelRewardComponent::OnBtnCollect};
    uiReward->Set(preview);
}

void UIBattlePassLevelRewardComponent::Refresh(int nextLevelIndex) {
    // The index is that of the first level not yet reached: with 3, levels 0 to 2 are reached.
    const bool isReached = levelIdx < nextLevelIndex;
    const bool isRewarded = battlePassSaveData->IsRewarded(levelIdx, isLicensePass);
    const bool isAllowed = battlePassSaveData->IsPaid || !isLicensePass;
    const bool isReady = isReached && isAllowed && !isRewarded;
    goLocked->SetActive(!isReached);
    goLockedNoPass->SetActive(!isAllowed);
    goRewarded->SetActive(isRewarded);
    goReadyToCollect->SetActive(isReady);
    uiReward->SetChestTooltipActive(!isReady);
}

Task<> UIBattlePassLevelRewardComponent::OnBtnCollect() {
    if (battlePassSaveData->IsRewarded(levelIdx, isLicensePass)) co_return;
    const ButtonHold hold(btnCollect);
    // The menu redraws this cell when the tables change.
    const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_addBattlePassReward,
                                                                         {levelIdx, isLicensePass ? 1 : 0});
    co_await PresentRewards(response, ServerRewardReason::BattlePassReward);
}

void UIBattlePassLevelComponent::Set(int level, const BattlePassRewards& seasonLevels,
                                     const Ref<BattlePassSaveData>& season, const UserInfoForReward& userInfo) {
    // Only a pointer is kept, so the season's levels have to outlive the use of this component.
    levels = &seasonLevels;
    levelIdx = level;
    // Levels count from 0 in the code and from 1 on the screen.
    Extensions::SetText(txtLevel, level + 1);
    // The last level has no following one to fill a bar towards.
    goProgressbar->SetActive(levels->GetLevel(level + 1) != nullptr);

    const BattlePassLevel& rewards = *levels->GetLevel(level);
    uiFreeReward->Set(false, level, season, rewards.GetFreeReward(userInfo));
    uiPassReward->Set(true, level, season, rewards.GetPaidReward(userInfo));
}

float UIBattlePassLevelComponent::Refresh(float xp, int nextLevelIndex) {
    const bool isReached = levelIdx < nextLevelIndex;
    goLevelReached->SetActive(isReached);
    goLevelNotReached->SetActive(!isReached);
    uiFreeReward->Refresh(nextLevelIndex);
    uiPassReward->Refresh(nextLevelIndex);

    float progress = isReached ? 1 : 0;
    // Only the last level reached can have a partly filled bar; those before it are full and those
    // after it empty. If this level took 300 XP in total and the next needs 200 more, 350 XP give
    // (350 - 300) / 200 = 0.25. Without a next level the bar stays full.
    if (const BattlePassLevel* next = levels->GetLevel(nextLevelIndex); next && nextLevelIndex == levelIdx + 1)
        progress = (xp - static_cast<float>(levels->GetNeedXP(levelIdx))) / static_cast<float>(next->NeedXP);
    pbProgressToNextLevel->Set(progress);
    return progress;
}

float UIBattlePassLevelComponent::RefreshForAnim(float xp, int nextLevelIndex) {
    const bool isReached = levelIdx < nextLevelIndex;
    // The exchange stores the new state and gives the old one, so the sound plays only on the step
    // from not reached to reached. As the flag starts out true, the first call just records the
    // state and stays silent.
    if (!std::exchange(wasUnlocked, isReached) && isReached)
        SoundManager::PlaySound(SoundType::UIBattlePassLevelReached);
    return Refresh(xp, nextLevelIndex);
}

}  // namespace vx
