/*
 * Keeps the showroom, the blueprint card and one shared item list in step with the chosen tab. A
 * tab click and a change of the selected car both end in OnTabChanged, which takes the car anew,
 * opens or shuts the list, fills it with the tab's kind and moves the camera. The tab number is
 * the index into ItemTabs, so that table has to keep the order of the tabs.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentType.h"
#include "screens/garage/CarActions.h"
#include "screens/garage/GaragePanel.h"
#include "screens/garage/customize/UICarCustomization_CategoryComponent.h"
#include "screens/showroom/Showroom.h"
#include "ui/UIController.h"
#include "ui/cards/UICarBlueprint.h"
#include "ui/widgets/UITabController.h"

namespace vx {

/// Dresses the selected car: a tab each for paints, vinyls, wheels and nitro effects.
class UICarCustomizeMenu : public GaragePanel {
    void InitComponents() override;
    void Refresh() override;
    Action GetCustomTopbarBackAction() override { return {this, &UICarCustomizeMenu::Close}; }
    void OnTabChanged(int tab, bool isButtonClick);
    void OpenList(bool open);

    Ref<UITabController> tabController;
    Ref<Animator> tabAnim;
    Ref<UICarCustomization_CategoryComponent> uiCategoryTab;
    Ref<UICarBlueprint> uiCarBlueprint;
    bool isTabMinimized = false;
    /// Empty until a tab is chosen.
    Ref<VehicleSaveData> vehicleSaveData;

    BOOST_DESCRIBE_CLASS(UICarCustomizeMenu, (GaragePanel), (), (),
                         (tabController, tabAnim, uiCategoryTab, uiCarBlueprint))
};

VX_COMPONENT(UICarCustomizeMenu);

namespace {

struct ItemTab {
    VehicleItemType Kind;
    CameraTargetType Place;
    /// What a click says if the template has disabled the tab; 0 for nothing.
    int LockLevel;
};

constexpr std::array ItemTabs{ItemTab{VehicleItemType::Color, CameraTargetType::paint, 0},
                              ItemTab{VehicleItemType::Vinyl, CameraTargetType::vinyl, 3},
                              ItemTab{VehicleItemType::Wheel, CameraTargetType::wheels, 5},
                              ItemTab{VehicleItemType::NitroFX, CameraTargetType::nitrofx, 0}};

void OnDisabledTabClicked(int tab) {
    // A click on disabled tab 1 explains level 3 and one on tab 2 level 5, while tabs 0 and 3 stay
    // silent.
    if (const int level = ItemTabs.at(tab).LockLevel; level > 0) ExplainCarLevelLock(level);
}

}  // namespace

void UICarCustomizeMenu::InitComponents() {
    tabController->OnTabChanged = {this, &UICarCustomizeMenu::OnTabChanged};
    tabController->OnDisabledTabClicked = OnDisabledTabClicked;
    Showroom::LookFrom(CameraTargetType::paint);
}

void UICarCustomizeMenu::Refresh() {
    // Only a car of another type reloads the tab; otherwise a refresh leaves the item list
    // untouched.
    if (vehicleSaveData && vehicleSaveData->Type != UserManager::Me()->GetSelectedVehicle()->Type)
        OnTabChanged(tabController->ActualTab(), false);
}

void UICarCustomizeMenu::OnTabChanged(int tab, bool) {
    vehicleSaveData = UserManager::Me()->GetSelectedVehicle();
    uiCarBlueprint->Set(vehicleSaveData);
    Showroom::Show(vehicleSaveData);
    OpenList(tab >= 0);
    // A negative number stands for no open tab and must not get to ItemTabs.at, which would throw.
    if (tab < 0) return;
    uiCategoryTab->Init(vehicleSaveData, ItemTabs.at(tab).Kind);
    Showroom::LookFrom(ItemTabs.at(tab).Place);
}

void UICarCustomizeMenu::OpenList(bool open) {
    // The flag is true while the list is open. Going from one tab straight to another ends here,
    // so the animation plays only on a real change.
    if (std::exchange(isTabMinimized, open) == open) return;
    uiCategoryTab->SetActive(open);
    tabAnim->Play(open ? "UICarCustomizeTabMinimize" : "UICarCustomizeTabMaximize");
}

}  // namespace vx
