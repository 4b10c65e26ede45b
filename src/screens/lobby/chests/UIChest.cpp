/*
 * Draws one chest slot and carries its chest from waiting through unlocking to opening. Set binds
 * the row and the buttons and comes first; Refresh draws the chest's details and ends in
 * UpdateSeconds, which picks the button for the current state and can also be called alone with a
 * newer time. The buttons lead either to the details popup or to Open. For a new chest,
 * CheckNewChest asks the main menu for the flight, and PlayAnimChestReceivedAndRefresh ends it.
 */
#include "screens/lobby/chests/UIChest.h"

#include "base/Scheduler.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "core/plain/ConversionUtils.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/ChestData.h"
#include "engine/gui/widgets/Plate.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/lobby/WatchVideo.h"
#include "screens/lobby/hub/UIMainMenu.h"
#include "server/ServerManager.h"
#include "services/analytics/Service.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutorialComponent.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {

VX_COMPONENT(UIChest);

using Extensions::SetActiveFast;

void UIChest::Set(int slotIndex, Ref<ChestSaveData> row) {
    slot = slotIndex;
    chestSaveData = std::move(row);
    btnOpen->Click = {this, &UIChest::OnBtnOpen};
    btnSpeedUp->Click = {this, &UIChest::OnBtnSpeedUp};
    btnReady->Click = {this, &UIChest::OnBtnReady};

    // Settled here and not in Refresh, so a changed RaceRewardCount shows only after another Set.
    // The same flag picks the marker and the button's look, and tells OnBtnOpen whether a video is
    // due.
    isFree = chestSaveData->IsFreeToOpen(UserManager::Me()->UserSaveData->RaceRewardCount);
    SetActiveFast(goForVideo, !isFree);
    SetActiveFast(goForFree, isFree);
    btnOpen->GetComponent<Plate>()->SetLook(isFree ? "secondary" : "video");
    // Starting from the present state keeps a chest that is already ready from counting as one
    // that has just become so.
    lastIsReady = chestSaveData->IsReadyToOpen(ServerManager::Now());
}

void UIChest::Refresh() {
    ShowFilledOrEmpty();
    if (const ArenaData* arena = chestSaveData->GetArenaData())
        Extensions::SetText(txtArena, arena->GetArenaNameForChest());
    // Either lookup may yield null, and the labels it feeds then keep their last content.
    if (const ChestData* kind = chestSaveData->GetChestData()) {
        Extensions::SetSprite(imgIcon, kind->Icon);
        Extensions::SetText(txtName, text::ToUpper(kind->GetName()));
        // In seconds too, for a chest that unlocks within a minute.
        Extensions::SetText(txtTimer2,
                            ConversionUtils::GetFormattedDuration(TimeSpan::FromSeconds(kind->OpeningTimeInSec)));
        btnOpen->SetPrice(kind->Price, false, false);
    }
    UpdateSeconds(ServerManager::Now());
}

void UIChest::ShowFilledOrEmpty() {
    // The row may already hold a chest whose flight has not landed; looksEmpty hides it until
    // then.
    const bool isFilled = chestSaveData->HasChest() && !looksEmpty;
    SetActiveFast(goEmpty, !isFilled);
    SetActiveFast(goNotEmpty, isFilled);
}

void UIChest::UpdateSeconds(DateTime serverTime) {
    const bool isReady = chestSaveData->IsReadyToOpen(serverTime);
    const bool isUnlocking = chestSaveData->IsOpeningInProgress(serverTime);
    const bool isWaiting = chestSaveData->HasChest() && !chestSaveData->Started;
    // goNotEmpty is restyled on each call, even while ShowFilledOrEmpty keeps it hidden, so it has
    // the right look when it appears.
    goNotEmpty->GetComponent<Plate>()->SetLook(isReady ? "card-ready" : "card");
    SetActiveFast(btnOpen, isWaiting);
    SetActiveFast(goUnlockTime, isWaiting);
    SetActiveFast(btnSpeedUp, isUnlocking);
    if (isUnlocking && txtTimeLeft)
        Extensions::SetText(txtTimeLeft,
                            ConversionUtils::GetFormattedTime5(chestSaveData->OpenTime - serverTime, false));
    SetActiveFast(btnReady, isReady);
    if (animReady && !isReady)
        animReady->Stop();
    else if (animReady && !animReady->IsPlaying())
        animReady->Play();

    const auto tutorials = TutorialManager::Instance();
    const auto me = UserManager::Me();
    AllowTutorialStart(isWaiting && me && me->CanStartUnlockingChest(serverTime));
    if (!tutorials->IsActualTutorial(TutorialType::OpenChest)) return;
    // The exchange stores the new state and yields the old one, so the tutorial advances once, on
    // the step from not ready to ready, and not on later calls while the chest stays ready.
    if (!std::exchange(lastIsReady, isReady) && isReady) tutorials->UpdateTutorial();
}

void UIChest::AllowTutorialStart(bool allowed) {
    const auto target = btnOpen->GetComponent<TutorialComponent>();
    // UpdateSeconds calls this each time, so an unchanged permission returns early and the
    // tutorial is updated only when the button has just become allowed.
    if (!target || target->IsAllowed() == allowed) return;
    target->SetAllowed(allowed);
    if (allowed && TutorialManager::Instance()->IsActualTutorial(target->Type))
        TutorialManager::Instance()->UpdateTutorial();
}

void UIChest::CheckNewChest() {
    if (!chestSaveData->GetChestData() || chestSaveData->IsShowed || isArriving) return;
    // IsShowed is set only at the end of the arrival, so this flag is what stops a second flight
    // from being requested in the meantime.
    isArriving = true;
    Owner()->GetComponentInParent<UIMainMenu>()->PlayAnimChestReceived(chestSaveData->Type, slot);
}

void UIChest::SetEmptyForAnim(bool empty) {
    looksEmpty = empty;
    ShowFilledOrEmpty();
}

Task<> UIChest::PlayAnimChestReceivedAndRefresh() {
    SetActiveFast(goChestReceived, true);
    animChestReceived->Play();
    // The chest appears 100 ms into the effect, under its cover, and the effect stays on for
    // another 800 ms.
    co_await Delay(100ms);
    if (IsAlive()) SetEmptyForAnim(false);
    co_await Delay(800ms);
    SetActiveFast(goChestReceived, false);
    // Opened meanwhile, the slot must still announce its next chest.
    chestSaveData->IsShowed = chestSaveData->HasChest();
    isArriving = false;
}

Task<> UIChest::OnBtnOpen() {
    // With another chest in the way, the details tell which, and how to make room.
    if (!UserManager::Me()->CanStartUnlockingChest(ServerManager::Now())) {
        OnBtnSpeedUp();
        return {};
    }
    // Not a coroutine itself: it hands on the task of Open. A chest that is not free costs a video
    // at this point, when its unlocking starts.
    return Open(!isFree);
}

Task<> UIChest::OnBtnReady() {
    ShowTutorialWait(false);
    // Opening a ready chest asks for no video, whatever isFree says.
    return Open(false);
}

void UIChest::OnBtnSpeedUp() {
    UIController::Instance()->ShowPanel<UIChestInfoPopup>({chestSaveData, nullptr, false});
}

/// Starts a waiting chest, or opens a ready one.
Task<> UIChest::Open(bool needsVideo) {
    // isOpening covers the video, the tutorial step and the server's answer, so a second click
    // during any of them does nothing. An empty slot has nothing to send.
    if (isOpening || !chestSaveData->HasChest()) co_return;
    isOpening = true;
    const ScopeExit done = [this] { isOpening = false; };

    const auto me = UserManager::Me();
    // The test short-circuits: without needsVideo no video is requested at all. An unfinished one
    // ends the attempt, and the guard above frees the slot for another.
    if (needsVideo && !co_await WatchVideo(AdPlacement::OPEN_CHEST)) co_return;
    // Starting the first chest is only the tutorial's first step: it ends when the chest opens.
    if (chestSaveData->IsReadyToOpen(ServerManager::Now()))
        co_await TutorialManager::Instance()->SetTutorialCompleted(TutorialType::OpenChest);
    // The login may have ended during the tutorial step, and `me` is read again below for the
    // clan.
    if (!me.IsAlive()) co_return;

    // The answer empties the row.
    const ChestType type = chestSaveData->Type;
    const ArenaType arena = chestSaveData->ArenaType;
    // The same command serves a waiting chest and a ready one; nothing in its arguments tells the
    // two apart.
    const auto response = co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_collectChest, {chestSaveData->Slot, type, arena, me->UserSaveData->ClanId});
    if (!response->HasError()) Service::Instance()->SendEvent_ChestOpenCompleted(ToString(type), ToString(arena));
}

}  // namespace vx
