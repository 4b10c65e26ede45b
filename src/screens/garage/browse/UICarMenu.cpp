/*
 * Lets the player leaf through the cars in the showroom and look at each by tab. `actualVehicle`
 * is the car on display, which need not be the selected one. Cards and arrows lead through
 * `Browse`, which downloads the content first, to `RefreshVehicle`, which redraws the panel around
 * the car. The tabs choose the camera's place and are open or closed by the car's rank.
 */
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "screens/garage/CarActions.h"
#include "screens/garage/GaragePanel.h"
#include "screens/garage/UICarCards.h"
#include "screens/garage/customize/UICarMenuPaintComponent.h"
#include "screens/garage/upgrade/UICarStat.h"
#include "screens/showroom/Showroom.h"
#include "ui/UIController.h"
#include "ui/effects/EasedAnimations.h"
#include "ui/widgets/UITabController.h"

namespace vx {

/// Every car in turn in the showroom, owned or not, with all its stats.
class UICarMenu : public GaragePanel {
    void InitComponents() override;
    void Activate() override;
    // A change of the player's data redraws the car on display, without a return to the selected
    // one.
    void Refresh() override { RefreshVehicle(actualVehicle); }
    Action GetCustomTopbarBackAction() override { return {this, &UICarMenu::Close}; }
    void RefreshVehicle(Ref<VehicleSaveData> car);
    Task<> Browse(Ref<VehicleSaveData> car);
    void BrowseNeighbour(const VehicleData* neighbour);
    void LookAtTab();
    void OnTabChanged();
    void OnDisabledTabClicked(int tab);
    void OnBtnCarInfo();
    void SlideList(bool out);

    Ref<UITabController> subMenuTabController;
    Ref<UICarCards> cars;
    Ref<SceneObject> trCarList;
    Ref<UIButton> btnCarListOut, btnCarListIn, btnLeft, btnRight, btnSelect, btnCarInfo, btnCarUpgrade;
    Ref<UICarBlueprint> carBlueprint;
    Ref<UICarStats> stats, lesserStats;
    Ref<UICarMenuPaintComponent> PaintComponent;
    Ref<VehicleSaveData> actualVehicle;

    BOOST_DESCRIBE_CLASS(UICarMenu, (GaragePanel), (), (),
                         (subMenuTabController, cars, trCarList, btnCarListOut, btnCarListIn, btnLeft, btnRight,
                          btnSelect, btnCarInfo, btnCarUpgrade, carBlueprint, stats, lesserStats, PaintComponent))
};

VX_COMPONENT(UICarMenu);

namespace {

struct SubMenu {
    CameraTargetType Place;
    int RankNeeded;
};

// The index is the tab's number in `subMenuTabController`, so both must keep the same order and
// length.
constexpr std::array SubMenus{SubMenu{CameraTargetType::carmenu, 0}, SubMenu{CameraTargetType::paint, 3},
                              SubMenu{CameraTargetType::exhaust, 5}};
constexpr float ListTravel = 1730;
constexpr float ListOutSpeed = 15;
constexpr float ListInSpeed = 20;

}  // namespace

void UICarMenu::InitComponents() {
    // At the first set-up this comes before the handler is assigned, as `OnTabChanged` shows
    // `actualVehicle`, which is not set yet.
    subMenuTabController->SelectTab(0);
    subMenuTabController->OnTabChanged = {this, &UICarMenu::OnTabChanged};
    subMenuTabController->OnDisabledTabClicked = {this, &UICarMenu::OnDisabledTabClicked};
    btnCarListOut->Click = {this, [this] { SlideList(true); }};
    btnCarListIn->Click = {this, [this] { SlideList(false); }};
    btnLeft->Click = {this, [this] { BrowseNeighbour(VehicleData::GetPrevious(actualVehicle->Type)); }};
    btnRight->Click = {this, [this] { BrowseNeighbour(VehicleData::GetNext(actualVehicle->Type)); }};
    btnSelect->Click = {this, [this] { SelectCar(actualVehicle); }};
    // Both buttons open the same popup; only `btnCarUpgrade` is hidden when the car is not ready
    // for a level.
    btnCarInfo->Click = btnCarUpgrade->Click = {this, &UICarMenu::OnBtnCarInfo};
    cars->InitCarList({this, &UICarMenu::Browse});
    // Comes last, because it needs the cards that `InitCarList` has made.
    RefreshVehicle(UserManager::Me()->GetSelectedVehicle());
}

void UICarMenu::Activate() {
    UIPanelBase::Activate();
    LookAtTab();
}

// Taken by value, since `Refresh` passes `actualVehicle` itself, which is assigned to here.
void UICarMenu::RefreshVehicle(Ref<VehicleSaveData> car) {
    // Set before all else: the lines below read it, and so does `OnTabChanged` if the tab changes
    // at the end.
    actualVehicle = std::move(car);
    carBlueprint->Set(actualVehicle);
    Showroom::Show(actualVehicle);
    cars->Refresh();
    stats->ShowValues(*actualVehicle);
    lesserStats->ShowValues(*actualVehicle);
    PaintComponent->Set(actualVehicle);
    Extensions::SetActiveFast(btnCarUpgrade, actualVehicle->IsUpgradeable());
    // `SelectCar` does not ask whether the car is owned, so the button has to keep other cars out.
    btnSelect->Enable(actualVehicle->IsOwned() && actualVehicle != UserManager::Me()->GetSelectedVehicle());

    // A car of rank 3 opens the paint tab but not the exhaust tab, which needs 5.
    const auto isOpen = [&](int tab) { return actualVehicle->GetRank() >= SubMenus.at(tab).RankNeeded; };
    // If the new car's rank is too low for the open tab, the view goes back to the first one
    // before that tab is disabled.
    if (!isOpen(subMenuTabController->ActualTab())) subMenuTabController->SelectTab(0);
    // Starts at 1, as the first tab needs rank 0 and serves as the fallback.
    for (int tab = 1; tab < std::ssize(SubMenus); ++tab) subMenuTabController->EnableTab(tab, isOpen(tab));
}

// The model of a car that is not owned may not be on the device yet.
Task<> UICarMenu::Browse(Ref<VehicleSaveData> car) {
    const auto me = UserManager::Me();
    const std::vector wanted{car};
    co_await me->DownloadNeededAssets(false, wanted);
    // Panel and player may both have gone during the download.
    if (IsAlive() && me.IsAlive()) RefreshVehicle(car);
}

void UICarMenu::BrowseNeighbour(const VehicleData* neighbour) {
    // Null stands for no neighbour on that side, and the present car stays.
    if (neighbour) Browse(UserManager::Me()->GetVehicle(neighbour->Type));
}

void UICarMenu::LookAtTab() {
    Showroom::LookFrom(SubMenus.at(subMenuTabController->ActualTab()).Place);
}

void UICarMenu::OnTabChanged() {
    // Drops the colour that was being tried.
    Showroom::Show(actualVehicle);
    LookAtTab();
}

void UICarMenu::OnDisabledTabClicked(int tab) {
    ExplainCarLevelLock(SubMenus.at(tab).RankNeeded);
}

void UICarMenu::OnBtnCarInfo() {
    UIController::Instance()->ShowPanel<UICarUpgradePopup>({actualVehicle});
}

void UICarMenu::SlideList(bool out) {
    // Only the button for the opposite move is shown.
    Extensions::SetActiveFast(btnCarListOut, !out);
    Extensions::SetActiveFast(btnCarListIn, out);
    // The list rests at x = 0 when in and at x = -1730 when out.
    Extensions::AnimPosition(trCarList, {out ? -ListTravel : 0, 0, 0}, out ? ListOutSpeed : ListInSpeed);
    subMenuTabController->SelectTab(0);
}

}  // namespace vx
