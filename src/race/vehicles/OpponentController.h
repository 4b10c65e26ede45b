/// What the controllers of an opponent's car share, whether they replay a recording or drive by themselves.
#pragma once

#include "base/DateTime.h"
#include "race/GameLogicData.h"

namespace vx {

class UserData;
class VehicleLogic;

class OpponentController : public Object {
public:
    OpponentController(PlaybackData slot, Ref<VehicleLogic> car)
        : vehicle(std::move(car)), playbackData(std::move(slot)) {}

    virtual void Update(float deltaTime) = 0;
    /// The race loop's verdicts on this controller's car. A replay ignores them: it shows what was recorded.
    virtual void SetCrash(bool /*crash*/) {}
    virtual void SetSlowDownCrash(bool /*crash*/) {}

    const Ref<VehicleLogic>& GetVehicle() const { return vehicle; }
    const Ref<RaceInfoSaveData>& GetRaceInfoSaveData() const { return playbackData.SaveData; }
    Ref<VehicleSaveData> GetVehicleSaveData() const;
    /// The opponent as a player, for the HUD's badges.
    Ref<UserData> GetUserData(DateTime serverTime) const;

    /// False while a catch-up mission keeps the car parked.
    bool Enabled = true;

protected:
    Ref<VehicleLogic> vehicle;

private:
    PlaybackData playbackData;
};

}  // namespace vx
