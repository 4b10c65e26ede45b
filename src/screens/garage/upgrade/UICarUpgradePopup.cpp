/*
 * Shows one car, owned or on offer, and carries out what its buttons ask. Refresh derives the view
 * from saveData and iapData, which InitComponents reads from the parameters, also when the popup
 * is initialised again. Selecting and comparing both end by closing the popup, while upgrading and
 * buying leave it open.
 */
#include "engine/scene/ComponentType.h"
#include "screens/economy/Transactions.h"
#include "screens/garage/CarActions.h"
#include "screens/garage/GaragePanel.h"
#include "screens/garage/upgrade/UICarStat.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"
#include "ui/cards/UICarBlueprint.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {

/// One car with all its stats, to upgrade, select, compare or buy. Parameters: the car's row and, from the shop, the
/// `const IAPData*` that grants it.
class UICarUpgradePopup : public GaragePanel {
    void InitComponents() override;
    void ReInitComponents() override { InitComponents(); }
    void Refresh() override;
    Task<> OnBtnUpgrade();
    Task<> Buy(Ref<UIButton> button);
    void OnBtnCompare();
    Task<> OnBtnSelect();

    Ref<UICarBlueprint> uiCarBlueprint;
    Ref<UICarState> state;
    Ref<UICarStats> stats, lesserStats;
    Ref<UIButton> btnUpgrade, btnCompare, btnSelect, btnBuyHave, btnBuyNotHave;
    Ref<VehicleSaveData> saveData;
    // Null when the popup was not opened from the shop; Refresh then sets no price on the buy
    // buttons.
    const IAPData* iapData = nullptr;
    /// Off during an upgrade, so that the celebration is the first to show the new level.
    bool isRefreshEnabled = true;

    BOOST_DESCRIBE_CLASS(UICarUpgradePopup, (GaragePanel), (), (),
                         (uiCarBlueprint, state, stats, lesserStats, btnUpgrade, btnCompare, btnSelect, btnBuyHave,
                          btnBuyNotHave))
};

VX_COMPONENT(UICarUpgradePopup);

void UICarUpgradePopup::InitComponents() {
    saveData = paramList.Get<Ref<VehicleSaveData>>(0);
    iapData = paramList.Get<const IAPData*>(1);
    btnUpgrade->Click = {this, &UICarUpgradePopup::OnBtnUpgrade};
    btnCompare->Click = {this, &UICarUpgradePopup::OnBtnCompare};
    btnSelect->Click = {this, &UICarUpgradePopup::OnBtnSelect};
    // Each lambda passes its own button on, so the one pressed is the one that is held.
    btnBuyHave->Click = {this, [this] { Buy(btnBuyHave); }};
    btnBuyNotHave->Click = {this, [this] { Buy(btnBuyNotHave); }};
    Refresh();
}

void UICarUpgradePopup::Refresh() {
    const auto me = UserManager::Me();
    if (!isRefreshEnabled || !IsAlive() || !me) return;
    state->Set(saveData, iapData != nullptr);
    uiCarBlueprint->Set(saveData);
    Extensions::SetActiveFast(btnCompare, saveData != me->GetSelectedVehicle());
    // The price depends on the server's time, so it is worked out anew at each refresh.
    if (iapData)
        for (const auto& button : {btnBuyHave, btnBuyNotHave})
            ShowPrice(button, me->GetIAPPrice(*iapData, ServerManager::Now()));
    // The filter ignores the stat: rows of an owned car are asked to show the next level, those of
    // another car are not.
    for (const auto& list : {stats, lesserStats})
        list->RefreshCarStats(saveData, [&](StatType) { return saveData->IsOwned(); });
}

Task<> UICarUpgradePopup::OnBtnUpgrade() {
    // The flag doubles as a guard: a second press finds it off and ends without changing anything.
    if (!std::exchange(isRefreshEnabled, false)) co_return;
    // Held locally because InitComponents can replace saveData during the waits, and the animation
    // has to show the car that was upgraded.
    const auto car = saveData;
    if (co_await BuyCarLevel(car, {this, &UICarUpgradePopup::OnBtnUpgrade})) {
        co_await TutorialManager::Instance()->SetTutorialCompleted(TutorialType::CarUpgrade);
        co_await UIController::Instance()->ShowCarLevelUpAnim(car);
    }
    // Done after a failed purchase too; otherwise the view would stay frozen and further presses
    // would do nothing.
    isRefreshEnabled = true;
    Refresh();
}

Task<> UICarUpgradePopup::Buy(Ref<UIButton> button) {
    const ButtonHold hold(std::move(button));
    co_await UserManager::Me()->BuyIAP(iapData);
}

void UICarUpgradePopup::OnBtnCompare() {
    UIController::Instance()->ShowPanel<UICarComparePopup>({UserManager::Me()->GetSelectedVehicle(), saveData});
    Close();
}

Task<> UICarUpgradePopup::OnBtnSelect() {
    co_await SelectCar(saveData);
    if (IsAlive()) Close();
}

}  // namespace vx
