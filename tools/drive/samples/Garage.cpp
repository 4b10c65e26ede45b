/// Sample parameters of the garage's panels.
#include "data/economy/IAPData.h"
#include "player/UserManager.h"
#include "tools/drive/game/Samples.h"
#include "ui/UIController.h"

namespace vx::drive {
namespace {

using enum VehicleType;

Ref<VehicleSaveData> Car(VehicleType type) {
    return UserManager::Me()->GetVehicle(type);
}

// `Show` hides the main menu only for panels that are no popups, and only once they are open. Here
// it has to go first, and the half second lets it leave before the celebration starts. The main
// menu must exist, as the pointer is used unchecked.
ParamList Celebrated(Driver& driver) {
    UIController::Instance()->GetPanel<MainMenuRole>()->ShowGUI(false);
    driver.RunLine("run 0.5");
    return {Car(Car_007)};
}

// The cars are looked up when a sample is called, since the player is not loaded while these
// objects are built.
const RegisterSample samples[] = {
    {"UICarSelectPopup filtered", [] { return ParamList{VehicleClassTypeFilter::Class_B}; }},
    {"UICarUpgradePopup", [] { return ParamList{Car(Car_002)}; }},
    {"UICarUpgradePopup selected", [] { return ParamList{Car(Car_001)}; }},
    {"UICarUpgradePopup missing", [] { return ParamList{Car(Car_030)}; }},
    {"UICarUpgradePopup offer", [] { return ParamList{Car(Car_025), IAPData::GetData(IAPType::ChestGoldKey)}; }},
    {"UICarComparePopup", [] { return ParamList{Car(Car_001), Car(Car_002)}; }},
    {"UICarLevelUpAnimPopup", Celebrated},
    {"UICarUnlockedAnimPopup", Celebrated},
};

}  // namespace
}  // namespace vx::drive
