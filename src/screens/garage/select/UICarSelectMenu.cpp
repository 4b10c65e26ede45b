/*
 * Ties the car list, the stats and the rank panel to the player's selected car. Refresh reads that
 * car afresh and redraws them all, both on activation and on a change of tab. Buttons that lead to
 * a full screen go through MakeRoomFor, which hides the garage until that screen is done, whereas
 * the car list popup opens without hiding it.
 */
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "screens/economy/Transactions.h"
#include "screens/garage/CarActions.h"
#include "screens/garage/GaragePanel.h"
#include "screens/garage/UICarCards.h"
#include "screens/garage/upgrade/UICarStat.h"
#include "screens/showroom/Showroom.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"
#include "ui/system/UIDialogPopup.h"
#include "ui/widgets/UITabController.h"

namespace vx {

/// The garage: the selected car in the showroom with its stats and its next rank, over the list of all cars.
class UICarSelectMenu : public GaragePanel {
    void InitComponents() override;
    void Activate() override;
    void Refresh() override;
    void Close() override;
    void ShowNextRank(const Ref<VehicleSaveData>& car);
    void OnTabChanged();
    void OnCardClick(Ref<VehicleSaveData> car);
    Task<> OnBtnRankUp();
    Task<> OnBtnCustomize();
    /// Stays out of sight while another screen has the showroom.
    template <class Panel>
    Task<> MakeRoomFor();

    Ref<UICarCards> cars;
    Ref<UITabController> tabController;
    Ref<UICarBlueprint> uiCarBlueprint, uiCarBlueprintRankUp;
    Ref<UICarStats> stats;
    Ref<UICarRank> uiCarRankUpgrade;
    Ref<UIButton> btnCustomize, btnImportCar, btnCarList, btnCarMenu, btnRankUp;
    Ref<Text> txtNeedMoreBlueprints, txtRankStatOldMaxLevel, txtRankStatNewMaxLevel;
    Ref<SceneObject> goNotMaxed, goMaxed, goNotUpgradeable;
    // Guards OnBtnRankUp against a second press while the first still waits for the purchase or
    // the animation.
    bool isRankingUp = false;

    BOOST_DESCRIBE_CLASS(UICarSelectMenu, (GaragePanel), (), (),
                         (cars, tabController, uiCarBlueprint, uiCarBlueprintRankUp, stats, uiCarRankUpgrade,
                          btnCustomize, btnImportCar, btnCarList, btnCarMenu, btnRankUp, txtNeedMoreBlueprints,
                          txtRankStatOldMaxLevel, txtRankStatNewMaxLevel, goNotMaxed, goMaxed, goNotUpgradeable))
};

VX_COMPONENT(UICarSelectMenu);

using Extensions::SetActiveFast;
using Extensions::SetText;

template <class Panel>
Task<> UICarSelectMenu::MakeRoomFor() {
    FakeHide();
    co_await UIController::Instance()->ShowPanelAndWait<Panel>();
    // The garage may have gone while the other screen was open, and then there is nothing to show
    // again.
    if (IsAlive()) FakeShow();
}

void UICarSelectMenu::InitComponents() {
    btnCustomize->Click = {this, &UICarSelectMenu::OnBtnCustomize};
    btnImportCar->Click = {this, &UICarSelectMenu::MakeRoomFor<UIImportCarsMenu>};
    btnCarMenu->Click = {this, &UICarSelectMenu::MakeRoomFor<UICarMenu>};
    btnCarList->Click = [] { UIController::Instance()->ShowPanel<UICarListPopup>(); };
    btnRankUp->Click = {this, &UICarSelectMenu::OnBtnRankUp};
    // The list and the tab handler are set up before the first tab is selected, because
    // OnTabChanged refreshes and scrolls that list.
    cars->InitCarList({this, &UICarSelectMenu::OnCardClick});
    tabController->OnTabChanged = {this, &UICarSelectMenu::OnTabChanged};
    tabController->SelectTab(0);
    UIDialogPopup::CheckDialogInCarSelectMenu();
}

void UICarSelectMenu::Activate() {
    UIPanelBase::Activate();
    const auto me = UserManager::Me();
    // Refresh uses the user without a check, so activation without one has to end here.
    if (!me) return;
    Showroom::Show(me->GetSelectedVehicle());
    Showroom::LookFrom(CameraTargetType::carmenu);
    Refresh();
}

void UICarSelectMenu::Refresh() {
    const auto me = UserManager::Me();
    const auto car = me->GetSelectedVehicle();
    // Each tab has the number of its class, and the first that of none.
    cars->Refresh(ConvertTypeToFilter(static_cast<VehicleClassType>(tabController->ActualTab())));
    // The gain of the next level is asked for only where the car's rank still lets the stat grow.
    stats->RefreshCarStats(car, [&](StatType stat) { return !car->IsStatRankLimitReached(stat); });
    uiCarBlueprint->Set(car);
    btnCustomize->Enable(car->IsOwned());
    btnImportCar->SetBadge(me->GetImportCarsBadge());
    ShowNextRank(car);
}

void UICarSelectMenu::ShowNextRank(const Ref<VehicleSaveData>& car) {
    uiCarBlueprintRankUp->Set(car);
    // Shows the rank to be gained: a car at rank 2 is drawn with 3, and the pulse below marks the
    // last star.
    uiCarRankUpgrade->Set(car->GetVehicleData()->MaxRank, car->GetRank() + 1, 0, car->IsMaxed());
    uiCarRankUpgrade->AnimPulseLastActiveStar();
    SetActiveFast(goNotMaxed, !car->IsMaxed());
    SetActiveFast(goMaxed, car->IsMaxed());
    SetActiveFast(goNotUpgradeable, !car->IsUpgradeable());
    SetText(txtRankStatOldMaxLevel, car->GetRankLimit());
    SetText(txtRankStatNewMaxLevel, car->GetNextRankLimit());
    // A surplus would come out negative, so 3 blueprints too many read as 0 and not as -3.
    SetText(txtNeedMoreBlueprints, std::max(0, car->BluePrintsNeeded()));
    btnRankUp->Enable(car->IsUpgradeable());
    // There may be no level data, and a maxed car has no next rank to pay for; in both cases no
    // price is set.
    if (const VehicleLevelData* level = car->GetVehicleLevelData(); level && !car->IsMaxed())
        ShowPrice(btnRankUp, level->Price);
}

void UICarSelectMenu::Close() {
    RefreshMainMenuBadges();
    UIPanelBase::Close();
}

void UICarSelectMenu::OnTabChanged() {
    // The list has to hold the cars of the new tab before it is scrolled.
    Refresh();
    cars->ScrollToMyPosition(0);
}

void UICarSelectMenu::OnCardClick(Ref<VehicleSaveData> car) {
    if (car->IsOwned()) SelectCar(std::move(car));
}

Task<> UICarSelectMenu::OnBtnRankUp() {
    // Kept for the whole run, so the animation shows the car that was paid for even if another is
    // selected during the wait.
    const auto car = UserManager::Me()->GetSelectedVehicle();
    // The flag is taken last, so a press on a car that is not upgradeable does not leave it set.
    if (!car->IsUpgradeable() || std::exchange(isRankingUp, true)) co_return;
    const bool hasRisen =
        co_await BuyCarLevel(car, {this, &UICarSelectMenu::OnBtnRankUp}, ServerCmd::user_rankUpVehicle);
    if (IsAlive() && hasRisen) co_await UIController::Instance()->ShowCarLevelUpAnim(car);
    isRankingUp = false;
}

Task<> UICarSelectMenu::OnBtnCustomize() {
    constexpr bool AllItems = true;
    // The wait for the files comes while the garage is still visible; MakeRoomFor hides it only
    // afterwards.
    co_await UserManager::Me()->DownloadNeededAssets(AllItems);
    if (IsAlive()) co_await MakeRoomFor<UICarCustomizeMenu>();
}

}  // namespace vx
