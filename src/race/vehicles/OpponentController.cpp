/*
 * Reads the opponent's car and profile from the slot's save data, which must be set, as both
 * methods dereference it.
 */
#include "race/vehicles/OpponentController.h"

#include "player/UserData.h"
#include "player/rows/RaceInfoSaveData.h"

namespace vx {

Ref<VehicleSaveData> OpponentController::GetVehicleSaveData() const {
    return playbackData.SaveData->GetVehicleSaveData();
}

Ref<UserData> OpponentController::GetUserData(DateTime serverTime) const {
    return CreateUserData(*playbackData.SaveData, serverTime);
}

}  // namespace vx
