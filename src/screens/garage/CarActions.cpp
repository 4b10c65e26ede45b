/*
 * Carries out what the garage's panels do to a car and shows the state it is in. Each action
 * fetches the player anew from `UserManager::Me`; the one that waits for payment and server looks
 * after each wait whether that player is still alive. `UICarState::Set` only reads the car and the
 * player, so a panel has to call it again after an action to show the result.
 */
#include "screens/garage/CarActions.h"

#include "base/Text.h"
#include "data/texts/LocalizationData.h"
#include "data/vehicles/VehicleClassData.h"
#include "engine/scene/ComponentType.h"
#include "screens/economy/Transactions.h"
#include "server/ServerManager.h"
#include "services/store/IAPManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UICarState);

Task<> SelectCar(Ref<VehicleSaveData> car) {
    const auto me = UserManager::Me();
    me->RemoveNewCarFlag(car->Type);
    // The choice is made before the download starts, so it stands while content is still on its
    // way.
    me->SetSelectedVehicle(car->Type);
    return me->DownloadNeededAssets();
}

Task<bool> BuyCarLevel(Ref<VehicleSaveData> car, Action retry, ServerCmd command) {
    const auto me = UserManager::Me();
    const VehicleLevelData* level = car->GetVehicleLevelData();
    // Checked before any payment, so a car without level data or not ready for a level costs
    // nothing.
    if (!level || !car->IsUpgradeable()) co_return false;
    const Payment payment = co_await me->HasPrice(level->Price, OfferMoreMoney(retry));
    if (!payment.IsPaid || !me.IsAlive()) co_return false;

    const auto response = co_await ServerManager::Instance()->RunCommand(command, {car->Type, car->RankIdx});
    if (!Succeeded(response) || !me.IsAlive()) co_return false;
    // Reached only after the server has accepted, so a refused upgrade reports no purchase.
    IAPManager::SendBoughtAnalytics(payment.Receipt);
    co_return true;
}

void ExplainCarLevelLock(int level) {
    UIController::Instance()->ShowPanel<UIGeneralInfoPopup>(
        {LocalizationData::GetText("LOCKED"),
         text::Fill(LocalizationData::GetText("CAR_LEVEL_LOCKED"), {std::to_string(level)})});
}

void RefreshMainMenuBadges() {
    if (const auto mainMenu = UIController::Instance()->GetPanel<MainMenuRole>()) mainMenu->RefreshBadges();
}

void UICarState::Set(const Ref<VehicleSaveData>& car, bool isShop) {
    const auto show = [](const std::vector<Ref<SceneObject>>& objects, bool shown) {
        for (const auto& object : objects) Extensions::SetActiveFast(object, shown);
    };
    const VehicleLevelData* level = car->GetVehicleLevelData();
    const bool owned = car->IsOwned();
    // Outside the shop, an owned car below its top level shows exactly one of `goUpgradeAble` and
    // `goNotUpgradeAble`; a maxed one shows neither.
    const bool canRise = owned && !car->IsMaxed() && !isShop;
    const bool upgradeable = level && car->IsUpgradeable();
    const bool selected = car == UserManager::Me()->GetSelectedVehicle();
    show(goNotOwned, !owned && !isShop);
    show(goUpgradeAble, canRise && upgradeable);
    show(goNotUpgradeAble, canRise && !upgradeable);
    show(goShopBuyOwned, isShop && owned);
    show(goShopBuyNotOwned, isShop && !owned);
    show(goSelected, selected);
    show(goNotSelected, owned && !selected);

    Extensions::SetText(txtNeedMoreBlueprints, car->BluePrintsNeeded());
    // Without level data there is no price to show, and `goUpgradeAble` is hidden above.
    if (level) ShowPrice(btnUpgrade, level->Price);
}

}  // namespace vx
