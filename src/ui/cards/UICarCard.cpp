/*
 * Fills the card of one car. `Set` hands the car to the blueprint card, which holds it, and stores
 * the click action; `Refresh` then reads the car back from there and checks it against the current
 * user for the marks. `Refresh` can also run alone when ownership, selection or fuel has changed.
 */
#include "ui/cards/UICarCard.h"

#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UICarCard);
VX_COMPONENT(UIButton_CarSelect);

using Extensions::SetActiveFast;

void UICarCard::Set(Ref<vx::VehicleSaveData> car, const IAPData* offer, Action onClick) {
    uiBlueprint->Set(std::move(car), offer);
    btn->Click = std::move(onClick);
    Refresh();
}

VehicleClassType UICarCard::Class() const {
    return VehicleSaveData() ? VehicleSaveData()->GetVehicleData()->ClassType : VehicleClassType::None;
}

void UICarCard::Refresh() {
    const auto me = UserManager::Me();
    const auto& car = VehicleSaveData();
    // With no user or no car, the marks and the fuel stay as last shown.
    if (!me || !car) return;
    Extensions::SetSaturation(imgCard, car->IsOwned());
    SetActiveFast(goLocked, !car->IsOwned());
    SetActiveFast(goSelected, car == me->GetSelectedVehicle());
    SetActiveFast(goNewBadge, me->IsNewCar(car->Type));
    SetActiveFast(goFuel, car->IsOwned());
    const int fuel = car->GetFuel(ServerManager::Now());
    // Fuel of 0 or less reads as a dash: 0 of 5 gives "-/5".
    Extensions::SetText(txtFuel,
                        fmt::format("{}/{}", fuel > 0 ? std::to_string(fuel) : "-", car->GetVehicleData()->MaxFuel));
    uiBlueprint->Refresh();
}

void UIButton_CarSelect::OnWake() {
    UIButton::OnWake();
    Click = [] { UIController::Instance()->ShowPanel<UICarSelectPopup>(); };
}

}  // namespace vx
