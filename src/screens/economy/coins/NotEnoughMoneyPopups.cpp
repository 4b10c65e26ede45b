/*
 * Works out how much of a price the player still lacks and offers ways to get it. The gold popup
 * recomputes the gap on each refresh and closes itself once nothing is missing. Converting gems
 * goes on to the stored purchase action, a video only narrows the gap, and the shop button closes
 * the popup. The gem popup measures its gap once and leads to the shop.
 */
#include "screens/economy/coins/NotEnoughMoneyPopups.h"

#include "data/GeneralData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UINotEnoughGoldPopup);
VX_COMPONENT(UINotEnoughGemPopup);

namespace {

int32_t Missing(const Price& price, CurrencyType currency) {
    return UserManager::Me()->GetRemainingPrice(price).GetCurrencyAmount(currency);
}

}  // namespace

void UINotEnoughGoldPopup::InitComponents() {
    price = paramList.Get<Price>(0);
    action = paramList.Get<Action>(1);
    btnConvert->Click = {this, &UINotEnoughGoldPopup::OnBtnConvert};
    btnVideo->Click = {this, &UINotEnoughGoldPopup::OnBtnVideo};
    btnShop->Click = {this, &UINotEnoughGoldPopup::OnBtnShop};
    Refresh();
}

// A panel cannot be closed before it is shown.
Task<> UINotEnoughGoldPopup::AnimIn() {
    // InitComponents has already run Refresh, so goldNeeded tells here whether there is still
    // anything to offer.
    if (goldNeeded > 0) return UIPanelBase::AnimIn();
    Close();
    return {};
}

void UINotEnoughGoldPopup::Refresh() {
    const auto me = UserManager::Me();
    goldNeeded = Missing(price, CurrencyType::Soft);
    if (goldNeeded <= 0) return Close();

    uiReward->Set(CurrencyReward{CurrencyType::Soft, goldNeeded});
    // Kept as a member, so that OnBtnConvert checks the very gem price the button shows.
    hcPrice.Currencies = {{CurrencyType::Hard, GeneralData::GetData()->GetGoldPrice(goldNeeded)}};
    ShowPrice(btnConvert, hcPrice);

    const int videosLeft = me->GetFreeVideoRemainingCount(ServerManager::Now());
    const Reward* videoReward = me->GetFreeVideoReward();
    goVideo->SetActive(videosLeft > 0);
    Extensions::SetText(txtVideosLeft, videosLeft);
    Extensions::SetText(txtVideoCoins, videoReward ? videoReward->GetCurrency(CurrencyType::Soft) : 0);
}

Task<> UINotEnoughGoldPopup::OnDatabaseChanged(Ref<ServerResponse> response) {
    return PresentRewards(response, ServerRewardReason::FreeCoinVideo);
}

Task<> UINotEnoughGoldPopup::OnBtnConvert() {
    // Short of gems as well: the popup for hcPrice takes over, and the stored action is not run.
    if (!UserManager::Me()->HasPrice(hcPrice)) {
        Close();
        UIController::Instance()->ShowNotEnoughMoneyPopup(hcPrice);
        co_return;
    }
    const ButtonHold hold(btnConvert);
    // The command carries the amount of coins, not the gem price. After an error the popup stays
    // open.
    const auto response =
        co_await ServerManager::Instance()->RunCommand(ServerCmd::user_convertGoldToCoin, {goldNeeded});
    if (response->HasError()) co_return;
    Close();
    action();
}

Task<> UINotEnoughGoldPopup::OnBtnVideo() {
    const ButtonHold hold(btnVideo);
    // The popup may be gone when the video ends, hence the IsAlive test. If the coins now suffice,
    // Refresh closes it without running the action.
    if (co_await WatchFreeCoinVideo() && IsAlive()) Refresh();
}

void UINotEnoughGoldPopup::OnBtnShop() {
    Close();
    UIController::Instance()->ShowPanel<UIShopMenu>({ShopOpenType::Soft});
}

void UINotEnoughGemPopup::InitComponents() {
    uiReward->Set(CurrencyReward{CurrencyType::Hard, Missing(paramList.Get<Price>(0), CurrencyType::Hard)});
    btnShop->Click = {this, &UINotEnoughGemPopup::OnBtnShop};
}

Task<> UINotEnoughGemPopup::OnBtnShop() {
    // Taken before the wait, so the jump afterwards depends on the user object and not on this
    // closed popup.
    const auto me = UserManager::Me();
    Close();
    co_await UIController::Instance()->CloseAllPopup();
    if (me.IsAlive()) UIController::Instance()->JumpToShop(ShopOpenType::Bundles);
}

}  // namespace vx
