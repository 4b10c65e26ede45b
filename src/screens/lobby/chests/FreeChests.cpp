/*
 * Shows the free chests and sends the server the commands that open them. In both components Set
 * fetches the chest rows and wires the buttons, so it has to run before Refresh, which draws from
 * those rows. The button handlers are coroutines that hold isBusy until they finish, and they
 * leave redrawing to whoever calls Refresh.
 */
#include "screens/lobby/chests/FreeChests.h"

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "core/plain/ConversionUtils.h"
#include "data/economy/ChestData.h"
#include "data/texts/LocalizationData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/lobby/WatchVideo.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIMainMenuDailyChestComponent);
VX_COMPONENT(UIMainMenuWeeklyChestComponent);

using Extensions::SetActiveFast;

namespace {

void ShowReadiness(const Ref<Image>& chest, Animator& bob, bool isReady) {
    Extensions::SetSaturation(chest, isReady);
    // A bob that is already playing is left alone, so repeated refreshes do not call Play again.
    if (!isReady)
        bob.Stop();
    else if (!bob.IsPlaying())
        bob.Play();
}

}  // namespace

void UIMainMenuDailyChestComponent::Set() {
    chestSaveData1 = UserManager::Me()->GetChest(ChestSlot::Free1);
    chestSaveData2 = UserManager::Me()->GetChest(ChestSlot::Free2);
    btnOpen->Click = {this, &UIMainMenuDailyChestComponent::OnBtnOpen};
}

void UIMainMenuDailyChestComponent::Refresh() {
    const DateTime now = ServerManager::Now();
    const bool ready1 = chestSaveData1->IsReadyToOpen(now);
    const bool ready2 = chestSaveData2->IsReadyToOpen(now);
    SetActiveFast(goHave, ready1 || ready2);
    SetActiveFast(goNotHave, !ready1 && !ready2);
    ShowReadiness(Chest1, *animChest1, ready1);
    ShowReadiness(Chest2, *animChest2, ready2);

    // The countdown follows the first chest alone, and is blank once that chest's OpenTime has
    // come.
    const DateTime next = chestSaveData1->OpenTime;
    txtTimeNext->SetText(next > now ? ConversionUtils::GetFormattedRemainingTime(next, now) : "");
}

Task<> UIMainMenuDailyChestComponent::OnBtnOpen() {
    if (std::exchange(isBusy, true)) co_return;
    // Created only after the busy check, so a rejected second click cannot clear the flag that the
    // first one still holds.
    const ScopeExit done = [this] { isBusy = false; };
    // The command names no slot: one button serves both chests, and the choice between them is not
    // made here.
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_openFreeVideoChest);
}

void UIMainMenuWeeklyChestComponent::Set() {
    chestSaveData = UserManager::Me()->GetChest(ChestSlot::DailyLoginPremium);
    btnOpen->Click = {this, &UIMainMenuWeeklyChestComponent::OnBtnOpen};
    btnWatch->Click = {this, &UIMainMenuWeeklyChestComponent::OnBtnWatch};
}

void UIMainMenuWeeklyChestComponent::Refresh() {
    const int watched = chestSaveData->VideoCount;
    const bool isEarned = watched == chestSaveData->GetFreeChestData()->NeededVideoCount;
    SetActiveFast(goHave, isEarned);
    SetActiveFast(goNotHave, !isEarned);
    // With two videos watched, toggles 0 and 1 get index 1 and the rest get 0.
    for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetIndex(i < watched ? 1 : 0);
}

Task<> UIMainMenuWeeklyChestComponent::OnBtnWatch() {
    // The flag is shared with OnBtnOpen, so neither button starts anything while the other's work
    // is still under way.
    if (std::exchange(isBusy, true)) co_return;
    const ScopeExit done = [this] { isBusy = false; };

    // The waiting time is checked before the video, so nobody watches one while the chest still
    // has to wait. A video that WatchVideo does not confirm sends no command.
    const float remaining = chestSaveData->GetRemainingTime(ServerManager::Now());
    if (remaining > 0)
        co_await UIController::Instance()->ShowInfoPopupAndWait(
            text::Fill(LocalizationData::GetText("Chest_weekly_wait"),
                       {ConversionUtils::GetFormattedTime3(remaining, true, true)}));
    else if (co_await WatchVideo(AdPlacement::WEEKLY_CHEST_VIDEO))
        co_await ServerManager::Instance()->RunCommand(ServerCmd::user_showChestVideo, {chestSaveData->Slot});
}

Task<> UIMainMenuWeeklyChestComponent::OnBtnOpen() {
    if (std::exchange(isBusy, true)) co_return;
    const ScopeExit done = [this] { isBusy = false; };

    // The player's data is asked again at the click, rather than relying on what the last Refresh
    // showed. When it refuses, a popup answers and no command is sent.
    if (UserManager::Me()->IsChestOpenableForFreeVideo(*chestSaveData->GetFreeChestData()))
        co_await ServerManager::Instance()->RunCommand(ServerCmd::user_buyChestForVideoCount, {chestSaveData->Slot});
    else
        co_await UIController::Instance()->ShowInfoPopupAndWait(LocalizationData::GetText("Chest_weekly_videos"));
}

}  // namespace vx
