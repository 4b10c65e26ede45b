/// One car of the traffic, for the whole race. It has a model only while it is near the player.
#pragma once

#include "base/Object.h"
#include "data/arenas/ArenaData.h"
#include "race/traffic/CarType.h"

namespace vx {

class TrafficCar;
class TrafficLanes;

struct TrafficCarData {
    /// The seconds that `car` needs to close its gap to `ahead`; negative when the two are already too close.
    static float DistanceCars(const TrafficCarData& car, const TrafficCarData& ahead, bool oncoming);

    /// Follows the car in front, brakes for it, changes lane to pass it, and drives on.
    void Update(TrafficLanes& lanes, float deltaTime);
    float LanePosX() const { return LaneData->PosX + LaneRandom; }

    CarID ID;
    /// The car's z, which shrinks in an oncoming lane.
    float Distance = 0;
    /// The length that counts for gaps.
    float Size = 0;
    const vx::LaneData* LaneData = nullptr;
    size_t LaneID = 0;
    /// Sideways from the lane's centre.
    float LaneRandom = 0;
    /// Speeds are in metres a second and never negative.
    float CurrentSpeed = 0;
    float MaxSpeed = 0;
    float BrakeSpeed = 0;
    bool IsBraking = false;
    bool IsLaneChanging = false;
    bool IsOvertaken = false;
    /// It has driven off the far end of the road.
    bool HasLeft = false;
    Ref<TrafficCar> CarModel;

private:
    friend class TrafficLanes;

    float FollowFront(const TrafficLanes& lanes);
    void SetBraking(bool value);
    void UpdateBraking(float deltaTime, float timeToFront);
    void TryLaneChange(TrafficLanes& lanes);
    void UpdateLaneChanging(float deltaTime);
    void Drive(TrafficLanes& lanes, float deltaTime);

    /// The place in the lane's list.
    size_t idx = 0;
    /// The car ahead in the direction of travel, once it has been looked up.
    const TrafficCarData* front = nullptr;
};

}  // namespace vx
