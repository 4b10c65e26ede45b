/*
 * Offers the blueprint through a paid or a free button, and closes once the server has answered.
 * InitComponents has to store the car first, because the price is looked up through it, both for
 * the buttons and again in Buy.
 */
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "screens/lobby/events/PriceChoice.h"
#include "ui/cards/UICarBlueprint.h"

namespace vx {

/// Sells the first blueprint of a car series' car to a player who lacks it. Parameters: the car's row.
class UICarSeriesCarNotOwnedPopup : public UIPanelBase {
    void InitComponents() override;
    const Price& UnlockPrice() const { return car->GetVehicleData()->GetVehicleClassData()->UnlockPrice; }
    Task<> Buy();

    Ref<UICarBlueprint> uiCarBlueprint;
    Ref<UIButton> btnBuy, btnBuyFree;
    Ref<VehicleSaveData> car;
    bool isBuying = false;

    BOOST_DESCRIBE_CLASS(UICarSeriesCarNotOwnedPopup, (UIPanelBase), (), (), (uiCarBlueprint, btnBuy, btnBuyFree))
};

VX_COMPONENT(UICarSeriesCarNotOwnedPopup);

void UICarSeriesCarNotOwnedPopup::InitComponents() {
    car = paramList.Get<Ref<VehicleSaveData>>(0);
    uiCarBlueprint->Set(car, nullptr, true);
    OfferAtPrice(UnlockPrice(), btnBuy, btnBuyFree, {this, &UICarSeriesCarNotOwnedPopup::Buy});
}

Task<> UICarSeriesCarNotOwnedPopup::Buy() {
    if (std::exchange(isBuying, true)) co_return;
    const auto response = co_await PayThenSend(UnlockPrice(), ServerCmd::user_buyVehicleBlueprint, {car->Type});
    // Null means that the price was not paid: no command went out, so the popup stays open and the
    // button works again.
    if (!response) {
        isBuying = false;
        co_return;
    }
    if (!response->HasError())
        co_await UIController::Instance()->ShowRewardReceivedPopup(response->DatabaseChanges,
                                                                   ServerRewardReason::BuyVehicleBlueprint);
    // After an answer the popup closes even on an error, so isBuying is not reset on this path.
    if (IsAlive()) Close();
}

}  // namespace vx
