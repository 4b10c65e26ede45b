/*
 * Shows a chest's contents and picks the buttons that fit its state. Refresh is the centre: it has
 * ShowActions choose the chest whose timer matters, fills in the texts, and then lets
 * UpdateSeconds run the countdown and the speed-up price for that choice. When that timer ends,
 * UpdateSeconds goes back to Refresh to choose anew. The button handlers are coroutines that can
 * outlast the popup or the player, so several look again at what is still alive after a wait.
 */
#include "screens/economy/chests/UIChestInfoPopup.h"

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "core/plain/ConversionUtils.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/ChestData.h"
#include "data/economy/IAPData.h"
#include "data/texts/LocalizationData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"
#include "screens/economy/chests/ChestContents.h"
#include "services/analytics/Service.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {

VX_COMPONENT(UIChestInfoPopup);

using Extensions::SetText;

namespace {

// In game time. The countdown text is renewed at each update, the speed-up price only once this
// span has passed.
constexpr double SecondsBetweenPrices = 60;

}  // namespace

// Runs again through ReInitComponents when the popup is reused, so it reads all three parameters
// afresh and ends in a full Refresh.
void UIChestInfoPopup::InitComponents() {
    chestSaveData = paramList.Get<Ref<ChestSaveData>>(0);
    iapData = paramList.Get<const IAPData*>(1);
    hideAllButtons = paramList.Get<bool>(2);
    btnBuy->Click = {this, &UIChestInfoPopup::OnBtnBuy};
    btnStartUnlock->Click = {this, &UIChestInfoPopup::OnBtnStartUnlock};
    btnSpeedUpOtherOpening->Click = {this, &UIChestInfoPopup::OnBtnSpeedUp};
    btnSpeedUpOtherOpeningVideo->Click = {this, &UIChestInfoPopup::OnBtnSpeedUpVideo};
    btnGetBattlePass->Click = {this, &UIChestInfoPopup::OnBtnGetBattlePass};
    Refresh();
}

// The button handlers present no rewards themselves; what a response granted is shown from here,
// and one that is empty or failed shows nothing.
Task<> UIChestInfoPopup::OnDatabaseChanged(Ref<ServerResponse> response) {
    return PresentRewards(response, ServerRewardReason::ArenaChest);
}

void UIChestInfoPopup::Refresh() {
    const DateTime serverTime = ServerManager::Now();
    // Comes before the early return below, so the buttons are right even for a row without chest
    // data. It also sets alreadyOpeningChestSaveData, which UpdateSeconds reads at the end.
    ShowActions(serverTime);
    const ChestData* chest = chestSaveData->GetChestData();
    if (!chest) return;
    // A chest that is only promised may name no arena yet.
    const ArenaData* arena = chestSaveData->GetArenaData();
    if (!arena) arena = UserManager::Me()->GetHighestArenaData();

    Extensions::SetSprite(imgChest, chest->Icon);
    txtName->SetText(chest->GetName());
    SetText(txtArenaNumber, arena->GetArenaNameForChest());
    const std::string duration = ConversionUtils::GetFormattedDuration(TimeSpan::FromSeconds(chest->OpeningTimeInSec));
    SetText(txtTime, duration);
    // Keeps the full unlocking time, while txtTime is overwritten by UpdateSeconds with the time
    // left whenever a chest is unlocking.
    SetText(txtTime2, duration);
    SetText(txtUnlockInProgressVideoReduceTime, GeneralData::GetData()->ChestOpenVideoSkipMinutes);
    ShowContents(chest->Type, *arena);

    // Makes the elapsed time infinite, so that the call below sets the price at once instead of
    // keeping one worked out for an earlier choice for up to a minute.
    lastTimeUpdate = -Infinity;
    UpdateSeconds(serverTime);
}

void UIChestInfoPopup::ShowActions(DateTime serverTime) {
    const auto me = UserManager::Me();
    const auto opening = me->GetOpeningInProgressChests(serverTime);
    const bool isOpening = std::ranges::count(opening, chestSaveData) > 0;
    // Exactly one: once two others are unlocking, the pass opens no further place, and so is not
    // offered either.
    const bool waitsForOneOther = !isOpening && opening.size() == 1;
    // The pass lets a second chest unlock beside the first.
    const bool hasPass = me->GetBattlePassSaveData(serverTime)->IsPaid;

    // This chest comes first if it is unlocking itself. Nothing stands in the way if no chest is
    // unlocking, or if one other is and the pass is paid. Otherwise the one that opens soonest is
    // taken: with others due at 10:00 and 12:00, the countdown and the speed-up are for the one at
    // 10:00.
    if (isOpening)
        alreadyOpeningChestSaveData = chestSaveData;
    else if (opening.empty() || (waitsForOneOther && hasPass))
        alreadyOpeningChestSaveData = nullptr;
    else
        alreadyOpeningChestSaveData = std::ranges::min(opening, {}, [](const auto& row) { return row->OpenTime; });

    // A chest that is for sale, or only being looked at, gets neither of the two unlocking groups.
    // For an owned one exactly one of them shows, depending on whether a timer stands in the way.
    const bool isOwned = !hideAllButtons && !iapData;
    goUnlockOkay->SetActive(isOwned && !alreadyOpeningChestSaveData);
    goUnlockInProgress->SetActive(isOwned && alreadyOpeningChestSaveData);
    goUnlockInProgressGetBattlePass->SetActive(waitsForOneOther && !hasPass);
    goBuy->SetActive(!hideAllButtons && iapData);
    if (iapData) ShowPrice(btnBuy, me->GetIAPPrice(*iapData, serverTime));
    const bool isOtherOpening = alreadyOpeningChestSaveData && !isOpening;
    Extensions::SetActiveFast(imgOtherChest, isOtherOpening);
    if (const ChestData* other = isOtherOpening ? alreadyOpeningChestSaveData->GetChestData() : nullptr)
        Extensions::SetSprite(imgOtherChest, other->Icon);
    txtTimeLabel->SetTextId(isOpening                     ? "Chest_opens_in"_id
                            : alreadyOpeningChestSaveData ? "Chest_other_opens_in"_id
                                                          : "Chest_unlock_time"_id);
}

void UIChestInfoPopup::ShowContents(ChestType type, const ArenaData& arena) {
    const int classB = arena.GetGuaranteedBlueprintCount(type, VehicleClassType::Class_B);
    const int classA = arena.GetGuaranteedBlueprintCount(type, VehicleClassType::Class_A);
    // The frame shows if either class has a guaranteed card, and each class hides its own row at
    // zero: 3 of class B and 0 of class A leave the frame with one row.
    goGuaranteed->SetActive(classA + classB > 0);
    goGuaranteedClassB->SetActive(classB > 0);
    goGuaranteedClassA->SetActive(classA > 0);
    txtTotalCardCount->SetText(fmt::format("x{}", arena.GetAllBlueprintCount(type)));
    txtGuarantedBCount->SetText(fmt::format("x{}", classB));
    txtGuarantedACount->SetText(fmt::format("x{}", classA));

    const ComplexReward* contents = arena.ChestRewards.Find(type);
    if (!contents) return;
    txtCoins->SetText(ChestContents::DescribeCurrency(*contents, CurrencyType::Soft));
    txtBronzeKeys->SetText(ChestContents::DescribeCurrency(*contents, CurrencyType::CarKeyBronze));
    txtSilverKeys->SetText(ChestContents::DescribeCurrency(*contents, CurrencyType::CarKeySilver));
    txtGoldKeys->SetText(ChestContents::DescribeCurrency(*contents, CurrencyType::CarKeyGold));
    txtItems->SetText(ChestContents::DescribeItems(*contents));
}

void UIChestInfoPopup::UpdateSeconds(DateTime serverTime) {
    const auto chest = alreadyOpeningChestSaveData;
    if (!chest || !chest->GetChestData()) return;
    // The timer has run out. Refresh chooses again and calls back here with a new time; if no
    // chest is in the way any more, the check above ends it.
    if (!chest->IsOpeningInProgress(serverTime)) return Refresh();
    if (Clock::GameTime() - lastTimeUpdate > SecondsBetweenPrices) {
        lastTimeUpdate = Clock::GameTime();
        ShowPrice(btnSpeedUpOtherOpening, ChestData::GetSpeedUpPrice(chest->GetRemainingTime(serverTime)));
    }
    SetText(txtTime, ConversionUtils::GetFormattedRemainingTime(chest->OpenTime, serverTime));
}

// The choice dates from the last Refresh, and its timer can run out before the next update, so a
// click checks the time again.
bool UIChestInfoPopup::CanSpeedUp() const {
    return alreadyOpeningChestSaveData && alreadyOpeningChestSaveData->IsOpeningInProgress(ServerManager::Now());
}

Task<> UIChestInfoPopup::OnBtnStartUnlock() {
    // Lives as long as the coroutine's body, across each wait, and gives the button back on
    // whichever co_return is taken.
    const ButtonHold hold(btnStartUnlock);
    const auto me = UserManager::Me();
    // The answer empties the row.
    const auto chest = chestSaveData->Clone();
    if (!co_await WatchVideo(AdPlacement::OPEN_CHEST)) co_return;
    co_await TutorialManager::Instance()->SetTutorialCompleted(TutorialType::OpenChest);
    // WatchVideo vouched for the player only up to its own return. The tutorial call was another
    // wait, and UserSaveData is read next.
    if (!me.IsAlive()) co_return;
    const auto response = co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_collectChest, {chest->Slot, chest->Type, chest->ArenaType, me->UserSaveData->ClanId});
    if (response->HasError()) co_return;
    Service::Instance()->SendEvent_ChestOpenCompleted(ToString(chest->Type), ToString(chest->ArenaType));
    Close();
}

Task<> UIChestInfoPopup::OnBtnSpeedUp() {
    if (!CanSpeedUp()) co_return;
    const ButtonHold hold(btnSpeedUpOtherOpening);
    const auto chest = alreadyOpeningChestSaveData;
    const Price price = ChestData::GetSpeedUpPrice(chest->GetRemainingTime(ServerManager::Now()));
    if (!UserManager::Me()->HasPrice(price)) {
        // The retry runs this handler from its start, so the price is worked out again from the
        // time that is left by then.
        UIController::Instance()->ShowNotEnoughMoneyPopup(price, {this, &UIChestInfoPopup::OnBtnSpeedUp});
        co_return;
    }
    const auto response = co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_speedUpChest, {chest->Slot, chest->Type, chest->ArenaType, chest->OpenTime.Ticks()});
    if (response->HasError()) co_return;
    SoundManager::PlaySound(SoundType::UIProgressLoadingEpic);
    Close();
}

Task<> UIChestInfoPopup::OnBtnSpeedUpVideo() {
    if (!CanSpeedUp()) co_return;
    const ButtonHold hold(btnSpeedUpOtherOpeningVideo);
    // Fixed before the video, because an update during the wait may move
    // alreadyOpeningChestSaveData on to another chest, while the command must name the one that
    // was clicked for.
    const auto chest = alreadyOpeningChestSaveData;
    if (!co_await WatchVideo(AdPlacement::SPEED_UP_CHEST)) co_return;
    const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_speedUpChestVideo,
                                                                         {chest->Slot, chest->Type, chest->ArenaType});
    if (response->HasError() || !IsAlive()) co_return;
    SoundManager::PlaySound(SoundType::UIProgressLoadingEpic);
    // Chooses again with the new times. The popup stays open as long as a chest still stands in
    // the way, so that a further video can follow.
    Refresh();
    if (!alreadyOpeningChestSaveData) Close();
}

Task<> UIChestInfoPopup::OnBtnGetBattlePass() {
    co_await UIController::Instance()->ShowPanelAndWait<UISpecialOffer_BattlePass>();
    // The pass may have been bought meanwhile, which can remove the chest in the way and the offer
    // of the pass.
    if (IsAlive()) Refresh();
}

Task<> UIChestInfoPopup::OnBtnBuy() {
    const ButtonHold hold(btnBuy);
    // An abandoned purchase gives an empty response, which leaves the popup open for another try.
    if (Succeeded(co_await UserManager::Me()->BuyIAP(iapData))) Close();
}

}  // namespace vx
