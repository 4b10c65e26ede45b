/// What several of the garage's screens do with a car.
#pragma once

#include "player/UserManager.h"
#include "server/protocol/ServerCmd.h"
#include "ui/widgets/UIButton.h"

namespace vx {

/// Makes an owned car the selected one, at once, and ends when its content is on the device.
Task<> SelectCar(Ref<VehicleSaveData> car);

/// Obtains the price of the car's next level and asks the server for that level, by the command of the screen.
/// `retry` runs if the player was short of coins and makes up for them. True when the car has risen.
Task<bool> BuyCarLevel(Ref<VehicleSaveData> car, Action retry, ServerCmd command = ServerCmd::user_upgradeVehicle);

/// Tells the player that something needs a car of that level.
void ExplainCarLevelLock(int level);

void RefreshMainMenuBadges();

/// The parts of a panel that show whether a car is owned, selected and ready for its next level.
class UICarState : public Component {
public:
    /// A car that is on offer in the shop shows the ways to buy it, in place of those to upgrade it.
    void Set(const Ref<VehicleSaveData>& car, bool isShop = false);

private:
    std::vector<Ref<SceneObject>> goNotOwned, goUpgradeAble, goNotUpgradeAble, goShopBuyOwned, goShopBuyNotOwned;
    std::vector<Ref<SceneObject>> goSelected, goNotSelected;
    Ref<UIButton> btnUpgrade;
    Ref<Text> txtNeedMoreBlueprints;

    BOOST_DESCRIBE_CLASS(UICarState, (Component), (), (),
                         (goNotOwned, goUpgradeAble, goNotUpgradeAble, goShopBuyOwned, goShopBuyNotOwned, goSelected,
                          goNotSelected, btnUpgrade, txtNeedMoreBlueprints))
};

}  // namespace vx
