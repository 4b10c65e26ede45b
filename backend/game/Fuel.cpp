/*
 * Uses, returns and refills fuel in two forms: a plain count in `Fuel` while no refill runs, and
 * an end date in `NextFuelTime` while one does. Using or returning a unit during a refill moves
 * that date instead of the count.
 */
#include "backend/game/Fuel.h"

#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"

namespace vx::backend::Fuel {

void UseOne(VehicleSaveData& vehicle, DateTime now) {
    Require(vehicle.HasFuel(now), ServerError::NotEnoughFuel);
    // With 10 minutes a unit, a refill due at 12:30 is now due at 12:40.
    if (vehicle.NextFuelTime > now) {
        vehicle.NextFuelTime =
            vehicle.NextFuelTime.AddMinutes(vehicle.GetVehicleData()->GetVehicleClassData()->FuelRefillTimeMinutes);
        return;
    }
    vehicle.Fuel = vehicle.GetFuel(now) - 1;
    vehicle.IsFuelRefilling = false;
}

void GiveBackOne(VehicleSaveData& vehicle, DateTime now) {
    const int unitMinutes = vehicle.GetVehicleData()->GetVehicleClassData()->FuelRefillTimeMinutes;
    if (vehicle.NextFuelTime <= now) {
        vehicle.Fuel = std::min(vehicle.GetFuel(now) + 1, vehicle.GetVehicleData()->MaxFuel);
        return;
    }
    vehicle.NextFuelTime = vehicle.NextFuelTime.AddMinutes(-unitMinutes);
    // With 4 minutes left and 10 minutes a unit, the end falls 6 minutes before now, so the tank
    // is full.
    if (vehicle.NextFuelTime <= now) Fill(vehicle);
}

void StartRefill(VehicleSaveData& vehicle, DateTime now) {
    if (vehicle.IsRefilling(now) || vehicle.IsFuelInMax(now)) return;
    vehicle.NextFuelTime = now.AddMinutes(vehicle.GetFuelRefillTimeByMissingFuel(now));
    vehicle.IsFuelRefilling = true;
}

void Fill(VehicleSaveData& vehicle) {
    vehicle.Fuel = vehicle.GetVehicleData()->MaxFuel;
    vehicle.NextFuelTime = DateTime::MinValue();
    vehicle.IsFuelRefilling = false;
}

}  // namespace vx::backend::Fuel
