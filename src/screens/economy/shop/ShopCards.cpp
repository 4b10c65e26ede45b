/*
 * Fills the shop's cards, each bound to one offer, and starts the purchase from their button. Set
 * stores the offer and calls the virtual Refresh, which stores the user info and shows the price;
 * Roll needs both, so the derived cards call it only after the base has run. Packs and bundles buy
 * directly, while chests and blueprints open a popup that gets the offer.
 */
#include "screens/economy/shop/ShopCards.h"

#include "core/plain/SeededRandom.h"
#include "data/economy/ChestData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIOfferData);
VX_COMPONENT(UIIAPCard);
VX_COMPONENT(UIIAPBundle);
VX_COMPONENT(UIChestCard);
VX_COMPONENT(UIBlueprintCard);

void UIShopCardBase::Set(const IAPData* offer, const UserInfoForReward& userInfo, DateTime serverTime) {
    iapData = offer;
    // The call through this member pointer is virtual, so a card that overrides OnBuy gets the
    // click itself.
    buttonBuy->Click = {this, &UIShopCardBase::OnBuy};
    Refresh(userInfo, serverTime);
}

void UIShopCardBase::Refresh(const UserInfoForReward& userInfo, DateTime serverTime) {
    userInfoForReward = userInfo;
    ShowPrice(buttonBuy, UserManager::Me()->GetIAPPrice(*iapData, serverTime));
}

Task<> UIShopCardBase::OnBuy() {
    // The hold is a local of the coroutine and so lasts until BuyIAP has answered.
    const ButtonHold hold(buttonBuy);
    co_await UserManager::Me()->BuyIAP(iapData);
}

ServerReward UIShopCardBase::Roll(DateTime serverTime) const {
    SeededRandom random = iapData->GetRandom(serverTime);
    return iapData->Reward.GetReward(random, userInfoForReward);
}

void UIOfferData::Set(const IAPData* offer, const UserInfoForReward& userInfo, DateTime serverTime) {
    UIShopCardBase::Set(offer, userInfo, serverTime);
    Extensions::SetSprite(imgIcon, offer->UIIcon);
    txtName->SetText(offer->GetName());
    Extensions::SetActiveFast(goExtraValue, offer->ExtraRewardPercent > 0);
    Extensions::SetText(txtExtraValue, offer->ExtraRewardPercent);
    Extensions::SetActiveFast(goBestOffer, offer->IsBestOffer);
    Extensions::SetActiveFast(goMostPopular, offer->IsMostPopular);
}

void UIIAPCard::Set(const IAPData* offer, const UserInfoForReward& userInfo, DateTime serverTime) {
    UIOfferData::Set(offer, userInfo, serverTime);
    uiReward->Set(Roll(serverTime).GetAllReward().value_or(Reward{}));
}

void UIIAPBundle::Set(const IAPData* offer, const UserInfoForReward& userInfo, DateTime serverTime) {
    UIOfferData::Set(offer, userInfo, serverTime);
    FillUIRewardsWithInstantiate(Roll(serverTime), offer, uiRewards, rewardTemplate);
}

void UIChestCard::Set(const IAPData* offer, const UserInfoForReward& userInfo, DateTime serverTime) {
    UIOfferData::Set(offer, userInfo, serverTime);
    // An offer without chest rewards leaves the type as it was. The chest's own name then replaces
    // the offer's name, which the base has just set.
    if (!offer->Reward.ChestRewards.empty()) chestType = offer->Reward.ChestRewards.front().ChestType;
    if (const ChestData* chest = ChestData::GetData(chestType)) txtName->SetText(chest->GetName());
    Extensions::SetText(txtArena, ToInt(userInfo.ArenaType));
}

Task<> UIChestCard::OnBuy() {
    // This chest is made only to be shown in the popup; it carries the arena of the last Refresh.
    const auto chest = MakeRef<ChestSaveData>(0, ChestSlot::None, chestType, false, userInfoForReward.ArenaType);
    UIController::Instance()->ShowPanel<UIChestInfoPopup>({chest, iapData, false});
    return {};
}

void UIBlueprintCard::Refresh(const UserInfoForReward& userInfo, DateTime serverTime) {
    const auto me = UserManager::Me();
    const auto deal = me->GetShopPurchase(iapData->Type);
    // A deal keeps the arena for which it was drawn, all day.
    UserInfoForReward dealInfo = userInfo;
    // An arena below Arena1 counts as Arena1. The base stores this adjusted info, and Roll below
    // draws with it, so the base has to be refreshed first.
    dealInfo.ArenaType = std::max(deal->ArenaType, ArenaType::Arena1);
    UIShopCardBase::Refresh(dealInfo, serverTime);
    buttonBuy->Enable(iapData->IsBuyable(deal->GetBuyCount(serverTime)));

    const ServerReward rolled = Roll(serverTime);
    // Without a vehicle in the draw the card keeps its former car, or none, which is why OnBuy
    // checks for null.
    if (!rolled.Reward || !rolled.Reward->HasVehicleReward()) return;
    const VehicleReward& blueprints = rolled.Reward->Vehicles.front();
    vehicleSaveData = me->GetVehicle(blueprints.VehicleType);
    uiBlueprint->Set(vehicleSaveData, iapData);
    txtAmount->SetText(fmt::format("x{}", blueprints.BlueprintAmount));
}

Task<> UIBlueprintCard::OnBuy() {
    if (vehicleSaveData) UIController::Instance()->ShowPanel<UICarUpgradePopup>({vehicleSaveData, iapData});
    return {};
}

}  // namespace vx
