/*
 * Draws the fuel state of one car next to the race button and opens the refill popups. Refresh
 * sets the car, and each tick, as well as the end of a popup, draws it again from server time.
 * CheckFuel is separate from the widget and needs only the car's row.
 */
#include "screens/lobby/fuel/UIFuelPlay.h"

#include "core/plain/TimeUtils.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "player/rows/VehicleSaveData.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIFuelPlay);

template <class Popup>
Task<> UIFuelPlay::ShowRefillPopup() {
    co_await UIController::Instance()->ShowPanelAndWait<Popup>({vehicleSaveData});
    // The widget may have gone while the popup was open. If not, the fuel may have changed, so it
    // is drawn at once instead of at the next tick.
    if (IsAlive()) Draw(ServerManager::Now());
}

void UIFuelPlay::Set(Action onBtnRace) {
    btnRace->Click = std::move(onBtnRace);
    btnFuelRefill->Click = {this, &UIFuelPlay::ShowRefillPopup<UIRefillFuelStartPopup>};
    btnFuelRefillSkip->Click = {this, &UIFuelPlay::ShowRefillPopup<UIRefillFuelPopup>};
}

void UIFuelPlay::Refresh(Ref<VehicleSaveData> car) {
    vehicleSaveData = std::move(car);
    Draw(ServerManager::Now());
}

void UIFuelPlay::UpdateSeconds(DateTime serverTime) {
    // Ticks can come before the first Refresh has set a car, and Draw needs one.
    if (vehicleSaveData) Draw(serverTime);
}

void UIFuelPlay::Draw(DateTime serverTime) {
    const VehicleSaveData& car = *vehicleSaveData;
    if (!car.GetVehicleData()) return;
    const int fuel = car.GetFuel(serverTime);
    const int maxFuel = car.GetVehicleData()->MaxFuel;
    const bool isRefilling = car.IsRefilling(serverTime);

    Extensions::SetActiveFast(goFuelOk, !isRefilling);
    Extensions::SetActiveFast(goFuelRefilling, isRefilling);
    Extensions::SetActiveFast(goFuelOkCanRefill, fuel < maxFuel);
    // With 3 of 5 units this reads "3/5"; an empty tank or a running refill gives "-/5".
    Extensions::SetText(txtFuel, fmt::format("{}/{}", isRefilling || fuel <= 0 ? "-" : std::to_string(fuel), maxFuel));

    // When the tank would be full if the missing fuel were refilled from now on; NextFuelTime
    // below belongs to the row itself.
    const DateTime fullAt = serverTime.AddMinutes(car.GetFuelRefillTimeByMissingFuel(serverTime));
    txtFuelRefillTime->SetText(TimeUtils::GetFormattedRemainingTime(serverTime, fullAt));
    txtFuelRefillTimeRemaining->SetText(TimeUtils::GetFormattedRemainingTime(serverTime, car.NextFuelTime));
}

Task<bool> CheckFuel(Ref<VehicleSaveData> car) {
    const DateTime now = ServerManager::Now();
    if (car->IsRefilling(now))
        co_await UIController::Instance()->ShowPanelAndWait<UIRefillFuelPopup>({car});
    else if (!car->HasFuel(now))
        co_await UIController::Instance()->ShowPanelAndWait<UIRefillFuelStartPopup>({car});
    else
        co_return true;
    // Also false if the player has just refilled in the popup, so the race has to be started
    // again.
    co_return false;
}

}  // namespace vx
