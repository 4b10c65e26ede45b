/*
 * Shows how many keys of each kind the player has and sells the chests that cost them.
 * UIImportCarsMenu::Refresh hands each chest its offer, and the chest then runs its purchase
 * alone, from the price check to the rewards.
 */
#include "data/economy/IAPData.h"
#include "engine/scene/ComponentType.h"
#include "screens/economy/Transactions.h"
#include "screens/garage/GaragePanel.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

/// A chest of blueprints that is opened with keys.
class UICarImportChest : public Component {
public:
    void Set(const IAPData* offer);

private:
    Task<> OnBtnBuy();

    Ref<UIButton> btnBuy;
    Ref<Text> txtName;
    // Not owned. Set fills it in before it attaches the click, so OnBtnBuy does not meet it null.
    const IAPData* iapData = nullptr;

    BOOST_DESCRIBE_CLASS(UICarImportChest, (Component), (), (), (btnBuy, txtName))
};

VX_COMPONENT(UICarImportChest);

void UICarImportChest::Set(const IAPData* offer) {
    iapData = offer;
    txtName->SetText(offer->GetName());
    btnBuy->Click = {this, &UICarImportChest::OnBtnBuy};
    ShowPrice(btnBuy, offer->Price);
}

Task<> UICarImportChest::OnBtnBuy() {
    const auto me = UserManager::Me();
    if (!me->HasPrice(iapData->Price)) {
        // The popup gets this same method as its callback, so a new try starts again at the price
        // check.
        UIController::Instance()->ShowNotEnoughMoneyPopup(iapData->Price, {this, &UICarImportChest::OnBtnBuy});
        co_return;
    }
    // Lives in the coroutine until the rewards have been presented, so the hold covers more than
    // the wait for the purchase.
    const ButtonHold hold(btnBuy);
    co_await PresentRewards(co_await me->BuyIAP(iapData), ServerRewardReason::BuyIAP);
}

/// Where the player spends car keys, on one chest for each kind of key.
class UIImportCarsMenu : public GaragePanel {
    // Refresh can serve as the first setup too, since Set assigns the click anew instead of adding
    // another handler.
    void InitComponents() override { Refresh(); }
    void Refresh() override;
    Action GetCustomTopbarBackAction() override { return {this, &UIImportCarsMenu::Close}; }

    Ref<Text> txtBronzeKeys, txtSilverKeys, txtGoldKeys;
    Ref<UICarImportChest> uiChestBronze, uiChestSilver, uiChestGold;

    BOOST_DESCRIBE_CLASS(UIImportCarsMenu, (GaragePanel), (), (),
                         (txtBronzeKeys, txtSilverKeys, txtGoldKeys, uiChestBronze, uiChestSilver, uiChestGold))
};

VX_COMPONENT(UIImportCarsMenu);

void UIImportCarsMenu::Refresh() {
    const auto me = UserManager::Me();
    Extensions::SetText(txtBronzeKeys, me->GetCurrency(CurrencyType::CarKeyBronze)->Amount);
    Extensions::SetText(txtSilverKeys, me->GetCurrency(CurrencyType::CarKeySilver)->Amount);
    Extensions::SetText(txtGoldKeys, me->GetCurrency(CurrencyType::CarKeyGold)->Amount);
    uiChestBronze->Set(IAPData::GetData(IAPType::ChestBronzeKey));
    uiChestSilver->Set(IAPData::GetData(IAPType::ChestSilverKey));
    uiChestGold->Set(IAPData::GetData(IAPType::ChestGoldKey));
}

}  // namespace vx
