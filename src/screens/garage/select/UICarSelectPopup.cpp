#include "engine/scene/ComponentType.h"
#include "screens/garage/CarActions.h"
#include "screens/garage/GaragePanel.h"
#include "screens/garage/UICarCards.h"
#include "screens/showroom/Showroom.h"
#include "ui/UIController.h"
#include "ui/widgets/UITabController.h"

namespace vx {

/// The choice of a car before a race. Parameters: optionally the `VehicleClassTypeFilter` of the classes that may
/// start. Every way out but the pick of a car leaves `DidNotSelectCar` set.
class UICarSelectPopup : public GaragePanel, public CarSelectRole {
    void InitComponents() override;
    void ReInitComponents() override { InitComponents(); }
    void Refresh() override;
    void Close() override;
    Task<> OnCardClick(Ref<VehicleSaveData> car);

    Ref<UICarCards> cars;
    Ref<UITabController> tabController;
    VehicleClassTypeFilter classFilter = VehicleClassTypeFilter::All;

    BOOST_DESCRIBE_CLASS(UICarSelectPopup, (GaragePanel), (), (), (cars, tabController))
};

VX_COMPONENT(UICarSelectPopup);

namespace {

constexpr float ScrollSeconds = 0.5f;

/// The first tab shows all that may start; each of the others has the number of its class.
VehicleClassTypeFilter FilterOfTab(int tab, VehicleClassTypeFilter allowed) {
    return static_cast<VehicleClassTypeFilter>(ToInt(ConvertTypeToFilter(static_cast<VehicleClassType>(tab))) &
                                               ToInt(allowed));
}

}  // namespace

void UICarSelectPopup::InitComponents() {
    DidNotSelectCar = true;
    classFilter = paramList.Get(0, VehicleClassTypeFilter::All);
    cars->InitCarList({this, &UICarSelectPopup::OnCardClick});
    for (int tab = 1; tab < std::ssize(tabController->btnTabs); ++tab)
        tabController->EnableTab(tab, FilterOfTab(tab, classFilter) != VehicleClassTypeFilter::None);
    tabController->SelectFirstTab();
    tabController->OnTabChanged = {this, &UICarSelectPopup::Refresh};
    Refresh();
    cars->Unfold();
}

void UICarSelectPopup::Refresh() {
    cars->Refresh(FilterOfTab(tabController->ActualTab(), classFilter));
    Showroom::Show(UserManager::Me()->GetSelectedVehicle());
    cars->ScrollToMyPosition(ScrollSeconds);
}

void UICarSelectPopup::Close() {
    RefreshMainMenuBadges();
    UIPanelBase::Close();
}

Task<> UICarSelectPopup::OnCardClick(Ref<VehicleSaveData> car) {
    if (!car->IsOwned()) co_return;
    co_await SelectCar(car);
    if (!IsAlive() || !IsShown()) co_return;
    DidNotSelectCar = false;
    Close();
}

}  // namespace vx
