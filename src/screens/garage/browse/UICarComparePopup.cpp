/*
 * Compares two cars and lets the player select or upgrade either. The popup keeps both rows and
 * gives the two sides the same handlers; each side binds its buttons to its own car and hands that
 * car back through them. Changes end in `Refresh`, which redraws both sides from the rows.
 */
#include "engine/scene/ComponentType.h"
#include "screens/garage/CarActions.h"
#include "screens/garage/upgrade/UICarStat.h"
#include "ui/UIController.h"
#include "ui/cards/UICarBlueprint.h"

namespace vx {

/// One side of the comparison.
class UICarCompareSide : public Component {
public:
    using CarAction = Delegate<void(Ref<VehicleSaveData>)>;

    // To be set before `Refresh`, which copies `OnStatUpgraded` into the stats; the other two are
    // looked up at the click.
    CarAction OnSelect, OnUpgrade;
    Action OnStatUpgraded;

    void Refresh(const Ref<VehicleSaveData>& car);

private:
    Ref<UICarBlueprint> uiCarBlueprint;
    Ref<UICarState> state;
    Ref<UICarStats> stats;
    Ref<UIButton> btnSelect, btnUpgrade;

    BOOST_DESCRIBE_CLASS(UICarCompareSide, (Component), (), (), (uiCarBlueprint, state, stats, btnSelect, btnUpgrade))
};

VX_COMPONENT(UICarCompareSide);

void UICarCompareSide::Refresh(const Ref<VehicleSaveData>& car) {
    state->Set(car);
    uiCarBlueprint->Set(car);
    // Bound again at each refresh, so a click acts on the car now shown and not on that of an
    // earlier call.
    btnSelect->Click = {this, [this, car] { OnSelect(car); }};
    btnUpgrade->Click = {this, [this, car] { OnUpgrade(car); }};
    stats->OnUpgraded = OnStatUpgraded;
    // The stat itself is ignored: either all stats of the car can be upgraded or none.
    stats->RefreshCarStats(car, [&](StatType) { return car->IsUpgradeable(); });
}

/// Two cars side by side. Parameters: the row of the selected car, and that of the other.
class UICarComparePopup : public UIPanelBase {
    void InitComponents() override;
    // The parameters are read again, so a second opening with other cars replaces both rows.
    void ReInitComponents() override { InitComponents(); }
    void Refresh() override;
    Task<> OnSelect(Ref<VehicleSaveData> car);
    Task<> OnUpgrade(Ref<VehicleSaveData> car);

    Ref<UICarCompareSide> car1, car2;
    Ref<VehicleSaveData> saveData1, saveData2;
    bool isUpgrading = false;

    BOOST_DESCRIBE_CLASS(UICarComparePopup, (UIPanelBase), (), (), (car1, car2))
};

VX_COMPONENT(UICarComparePopup);

void UICarComparePopup::InitComponents() {
    saveData1 = paramList.Get<Ref<VehicleSaveData>>(0);
    saveData2 = paramList.Get<Ref<VehicleSaveData>>(1);
    for (const auto& side : {car1, car2}) {
        side->OnSelect = {this, &UICarComparePopup::OnSelect};
        side->OnUpgrade = {this, &UICarComparePopup::OnUpgrade};
        side->OnStatUpgraded = {this, &UICarComparePopup::Refresh};
    }
    Refresh();
}

void UICarComparePopup::Refresh() {
    // Also called after waits and from the stats, when the popup or the player may be gone.
    if (!IsAlive() || !UserManager::Me()) return;
    car1->Refresh(saveData1);
    car2->Refresh(saveData2);
}

Task<> UICarComparePopup::OnSelect(Ref<VehicleSaveData> car) {
    // Hiding the list, unlike closing it, leaves the other cars marked as new.
    UIController::Instance()->HidePanel<UICarListPopup>();
    // The popup stays until the car's content is there, and by then it may have been closed
    // already.
    co_await SelectCar(std::move(car));
    if (IsAlive()) Close();
}

Task<> UICarComparePopup::OnUpgrade(Ref<VehicleSaveData> car) {
    // A second press on either side ends here while the first upgrade, its animation included, is
    // still running.
    if (std::exchange(isUpgrading, true)) co_return;
    const Action retry{this, [this, car] { OnUpgrade(car); }};
    if (co_await BuyCarLevel(car, retry)) co_await UIController::Instance()->ShowCarLevelUpAnim(car);
    // Reached after a failed purchase too, so the buttons work again.
    isUpgrading = false;
    Refresh();
}

}  // namespace vx
