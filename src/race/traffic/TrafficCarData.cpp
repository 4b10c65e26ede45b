#include "race/traffic/TrafficCarData.h"

#include "race/traffic/TrafficCar.h"
#include "race/traffic/TrafficLanes.h"

namespace vx {
namespace {

constexpr float TooClose = 8;
constexpr float BrakingTime = 5;
constexpr float Acceleration = 7;
/// An oncoming car that gets this near the road's origin comes back at the far end.
constexpr float WrapDistance = 30;

/// A moving car is given the benefit of one more metre a second.
float SpeedForClosing(const TrafficCarData& car) {
    return car.CurrentSpeed + (car.ID.CarType == CarType::Barrier ? 0.0f : 1.0f);
}

}  // namespace

float TrafficCarData::DistanceCars(const TrafficCarData& car, const TrafficCarData& ahead, bool oncoming) {
    const float between = oncoming ? car.Distance - ahead.Distance : ahead.Distance - car.Distance;
    const float gap = between - car.Size / 2 - ahead.Size / 2;
    if (gap < TooClose) return -1;
    if (ahead.CurrentSpeed > car.CurrentSpeed) return gap > 15 ? 100000 : 0;
    return gap / std::max(SpeedForClosing(car) - SpeedForClosing(ahead), 0.5f);
}

void TrafficCarData::Update(TrafficLanes& lanes, float deltaTime) {
    UpdateBraking(deltaTime, FollowFront(lanes));
    if ((IsBraking || ID.CarType == CarType::Police) && !IsLaneChanging) TryLaneChange(lanes);
    if (IsLaneChanging) UpdateLaneChanging(deltaTime);
    Drive(lanes, deltaTime);
}

/// Gives the time to the car in front.
float TrafficCarData::FollowFront(const TrafficLanes& lanes) {
    if (!front) {
        SetBraking(false);
        front = lanes.CarAhead(*this);
        if (!front) return Infinity;
    }
    if (front->CurrentSpeed > BrakeSpeed) SetBraking(false);
    BrakeSpeed = front->CurrentSpeed;
    const float time = DistanceCars(*this, *front, LaneData->isOpposite);
    if (time < BrakingTime) SetBraking(true);
    return time;
}

void TrafficCarData::SetBraking(bool value) {
    if (IsBraking == value) return;
    IsBraking = value;
    if (CarModel) CarModel->SetBrakeLights(value);
}

void TrafficCarData::UpdateBraking(float deltaTime, float timeToFront) {
    if (IsBraking) {
        const float surplus = std::max(CurrentSpeed - BrakeSpeed - 5, 0.0f);
        CurrentSpeed = std::max({CurrentSpeed - surplus * 0.9f * deltaTime, BrakeSpeed - 5, 0.0f});
        if (timeToFront < 0) CurrentSpeed = BrakeSpeed;
    } else if (!IsLaneChanging || CurrentSpeed <= 5) {
        CurrentSpeed = std::min(CurrentSpeed + Acceleration * deltaTime, MaxSpeed);
    }
}

void TrafficCarData::TryLaneChange(TrafficLanes& lanes) {
    const size_t target = TrafficLanes::PairedLane(LaneID);
    const vx::LaneData* targetData = lanes.FindLane(target);
    if (!targetData || targetData->isOpposite != LaneData->isOpposite) return;

    const float safeTime = ID.CarType == CarType::Police ? 3.25f : BrakingTime;
    // Beyond this a car is far enough whatever the speeds, the room of two of the longest cars and more allowed for,
    // so its time is not worked out. In an oncoming lane any car at all is in the way, as the times come out there.
    const float farEnough = safeTime * (lanes.TopSpeed() + 2) + 40;
    for (const TrafficCarData* other : lanes.carDatasOnLanes[target]) {
        if (!LaneData->isOpposite && std::abs(Distance - other->Distance) >= farEnough) continue;
        const bool isBehind = Distance < other->Distance;
        if (DistanceCars(isBehind ? *this : *other, isBehind ? *other : *this, LaneData->isOpposite) < safeTime) return;
    }

    SetBraking(false);
    lanes.RemoveFromLane(*this);
    IsLaneChanging = true;
    if (CarModel) CarModel->SetBlink(target<LaneID, target> LaneID);
    LaneID = target;
    LaneData = targetData;
    lanes.AddToLane(*this);
}

void TrafficCarData::UpdateLaneChanging(float deltaTime) {
    if (!CarModel) {
        IsLaneChanging = false;
        return;
    }
    const float remaining = LanePosX() - CarModel->Owner()->Position().x;
    const float step = deltaTime * (ID.CarType == CarType::Police ? 2.0f : 1.0f);
    IsLaneChanging = std::abs(remaining) >= 0.1f;
    CarModel->Move(0, IsLaneChanging ? Clamp(remaining, -step, step) : remaining, 0);
    if (!IsLaneChanging) CarModel->SetBlink(false, false);
}

void TrafficCarData::Drive(TrafficLanes& lanes, float deltaTime) {
    Distance += (LaneData->isOpposite ? -CurrentSpeed : CurrentSpeed) * deltaTime;
    if (LaneData->isOpposite && Distance < WrapDistance) {
        lanes.RemoveFromLane(*this);
        Distance += lanes.RoadLength();
        lanes.AddToLane(*this);
    } else if (!LaneData->isOpposite && Distance > lanes.RoadLength()) {
        lanes.Retire(*this);
    }
    if (CarModel) {
        CarModel->Move(Distance - CarModel->DistanceTaken, 0, 0);
        CarModel->ActualSpeed = CurrentSpeed;
    }
}

}  // namespace vx
