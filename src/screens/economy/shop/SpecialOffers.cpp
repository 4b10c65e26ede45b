/*
 * Fills the pages that sell an arena's pack and the battle pass, and runs their purchases. Set
 * puts the texts, prices and click handlers in place; the handlers then pay and, on success, hide
 * the popup that may surround the page. The arena page presents its rewards before hiding, whereas
 * both buttons of the battle pass share Buy, which hides at once.
 */
#include "screens/economy/shop/SpecialOffers.h"

#include "core/plain/FormatUtil.h"
#include "core/plain/SeededRandom.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/BattlePassData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UISpecialOffer_ArenaContent);
VX_COMPONENT(UISpecialOffer_BattlePassContent);
VX_COMPONENT(UISpecialOffer_Arena);
VX_COMPONENT(UISpecialOffer_BattlePass);

using Extensions::SetSprite;
using Extensions::SetText;

void UISpecialOffer_ArenaContent::Set(ArenaType arenaType) {
    const auto me = UserManager::Me();
    const DateTime serverTime = ServerManager::Now();
    // The arena and its pack must both exist, as their pointers are used unchecked from here on.
    const ArenaData& arena = *ArenaData::GetData(arenaType);
    iapData = arena.GetSurvivalPackData();

    SetSprite(imgLogo, arena.UILogo);
    SetSprite(imgCard, arena.UICardPrefab);
    SetText(txtOfferName, iapData->GetName());
    SetText(txtDescription, ToInt(arenaType));
    SetText(txtValue, iapData->ExtraRewardPercent);
    const auto cars = LocalUserData::GetArenaUnlockVehicles(arenaType);
    Extensions::SetActiveFast(imgUnlockedCar, !cars.empty());
    if (!cars.empty()) SetSprite(imgUnlockedCar, cars.front()->UICard);

    UserInfoForReward userInfo = me->GetUserInfoForReward();
    // The rewards are drawn for the arena on offer, not for the player's own: the pack of Arena1
    // shows the rewards of Arena1 to a player of a higher one.
    userInfo.ArenaType = arenaType;
    SeededRandom random = iapData->GetRandom(serverTime);
    FillUIRewards(iapData->Reward.GetReward(random, userInfo), iapData, uiRewards);
    ShowPrice(btnBuy, me->GetIAPPrice(*iapData, serverTime));
    btnBuy->Click = {this, &UISpecialOffer_ArenaContent::OnBtnBuy};
}

Task<> UISpecialOffer_ArenaContent::OnBtnBuy() {
    const ButtonHold hold(btnBuy);
    const auto response = co_await UserManager::Me()->BuyIAP(iapData);
    // From here on the body reads no field of the page, which may be gone after the wait.
    if (!Succeeded(response)) co_return;
    co_await PresentRewards(response, ServerRewardReason::BuyIAP);
    co_await UIController::Instance()->HidePanelAsync<UISpecialOffer_Arena>();
}

void UISpecialOffer_BattlePassContent::Set(const BattlePassSaveData& season) {
    const BattlePassData& pass = *season.GetBattlePassData();
    ShowPrice(btnBuy, pass.Price);
    ShowPrice(btnBoost, pass.BundlePrice);
    SetText(txtTierCount, pass.Rewards.front().Levels.size());
    SetText(txtKeyReward, FormatUtil::FormatNumber(pass.BundleRewardKeys, false));
    // Each key counts as one XP: with 120 XP and 500 keys, the level is looked up for 620.
    SetText(txtBoostToLevel, pass.GetNextLevelIndex(ServerManager::Now(), season.ActualXP + pass.BundleRewardKeys));
    btnBuy->Click = {this, &UISpecialOffer_BattlePassContent::OnBtnBuy};
    btnBoost->Click = {this, &UISpecialOffer_BattlePassContent::OnBtnBoost};
}

Task<> UISpecialOffer_BattlePassContent::OnBtnBuy() {
    // The button's own action serves as the retry, so a second attempt comes through here again
    // and reads the price anew.
    return Buy(BattlePassData::GetData()->Price, ServerCmd::user_buyBattlePass, btnBuy->Click);
}

Task<> UISpecialOffer_BattlePassContent::OnBtnBoost() {
    return Buy(BattlePassData::GetData()->BundlePrice, ServerCmd::user_buyBattlePassBundle, btnBoost->Click);
}

// The parameters are taken by value because the coroutine uses them after its caller has returned.
// Both buttons are held, whichever of them was pressed.
Task<> UISpecialOffer_BattlePassContent::Buy(Price price, ServerCmd command, Action retry) {
    const ButtonHold holdBuy(btnBuy);
    const ButtonHold holdBoost(btnBoost);
    const auto response = co_await UserManager::Me()->PayAndRun(price, command, {}, OfferMoreMoney(retry));
    if (Succeeded(response)) UIController::Instance()->HidePanel<UISpecialOffer_BattlePass>();
}

void UISpecialOffer_BattlePass::InitComponents() {
    content->Set(*UserManager::Me()->GetBattlePassSaveData(ServerManager::Now()));
}

}  // namespace vx
