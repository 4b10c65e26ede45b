/// Changes a car's tank in the form that `VehicleSaveData::GetFuel` reads: while a refill runs, only its end counts.
#pragma once

#include "backend/game/World.h"

namespace vx::backend::Fuel {

/// Refuses with `NotEnoughFuel`.
void UseOne(VehicleSaveData& vehicle, DateTime now);
/// Undoes `UseOne`.
void GiveBackOne(VehicleSaveData& vehicle, DateTime now);
/// Does nothing while one runs, or for a full tank.
void StartRefill(VehicleSaveData& vehicle, DateTime now);
void Fill(VehicleSaveData& vehicle);

}  // namespace vx::backend::Fuel
