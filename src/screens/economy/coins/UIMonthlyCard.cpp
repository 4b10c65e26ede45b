/*
 * Fills the card with its terms, then switches between the active and inactive look by the days
 * that remain. Set has to run before Refresh and before a purchase, since both read the saveData
 * it stores. Buying and renewing share one path and one price, and differ only in the command
 * sent.
 */
#include "screens/economy/coins/UIMonthlyCard.h"

#include "data/economy/MonthlyCardData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"

namespace vx {

VX_COMPONENT(UIMonthlyCard);

void UIMonthlyCard::Set(DateTime serverTime) {
    btnMonthlyCard->Click = {this, &UIMonthlyCard::OnBtnMonthlyCard};
    btnRenewMonthlyCard->Click = {this, &UIMonthlyCard::OnBtnRenewMonthlyCard};
    saveData = UserManager::Me()->GetMonthlyCard();
    const MonthlyCardData& terms = *saveData->GetMonthlyCardData();
    uiInstantReward->Set(terms.PurchaseReward);
    uiDailyReward->Set(terms.DailyReward);
    uiTotalReward->Set(terms.GetTotalReward());
    ShowPrice(btnMonthlyCard, terms.Price);
    ShowPrice(btnRenewMonthlyCard, terms.Price);
    Refresh(serverTime);
}

void UIMonthlyCard::Refresh(DateTime serverTime) {
    const int days = saveData->GetRemainingDays(serverTime);
    // The last day ends at 0: a remainder of 1 still shows the card as active, 0 or less as
    // inactive.
    goActive->SetActive(days > 0);
    goInactive->SetActive(days <= 0);
    Extensions::SetText(txtValidUntil, days);
}

Task<> UIMonthlyCard::Buy(Ref<UIButton> button, ServerCmd command) {
    // Lives until the coroutine ends, so it also covers the presentation of the rewards.
    const ButtonHold hold(button);
    const MonthlyCardData& terms = *saveData->GetMonthlyCardData();
    const auto response = co_await UserManager::Me()->PayAndRun(terms.Price, command, {terms.Id});
    // The server grants a renewal under this reason too.
    co_await PresentRewards(response, ServerRewardReason::MonthlyCardPurchaseReward);
}

}  // namespace vx
