/*
 * Lays out the traffic of a race from a seed, then keeps each lane's list sorted as cars join and
 * leave it. Moving updates the cars one by one, and they call back to find the car ahead, change
 * lane, wrap round or retire. A car's idx is its place in its lane's list and front is a cached
 * neighbour, so an insertion or removal must renumber the list and clear the caches beside it. To
 * relocate a car, remove it, change its lane or distance, then add it again.
 */
#include "race/traffic/TrafficLanes.h"

#include <stdexcept>

#include "base/Math.h"
#include "core/plain/SeededRandom.h"

namespace vx {
namespace {

constexpr float FirstBarrierDistance = 1000;
constexpr float BarrierSpacing = 600;
constexpr float PairedBarrierSpacing = 300;

float SizeOf(CarType type) {
    switch (type) {
        case CarType::Car: return 5.5f;
        case CarType::BigCar: return 15;
        case CarType::Barrier: return 2.5f;
        default: return 0;
    }
}

}  // namespace

TrafficLanes::TrafficLanes(const ArenaData& arena, const Layout& layout) : arenaData(arena), layout(layout) {
    if (arena.LanesDatas.size() > MaxLanes)
        throw std::invalid_argument(fmt::format("{} has more than {} lanes", arena.Type, MaxLanes));
    SeededRandom random(layout.Seed);
    for (size_t lane = 0; lane < arena.LanesDatas.size(); ++lane) InitCars(lane, random);
    // A lane change can bring in cars from another lane, so each list gets room for all of them
    // and does not grow during the race.
    for (auto& lane : carDatasOnLanes) lane.reserve(cars.size());
}

void TrafficLanes::InitCars(size_t lane, SeededRandom& random) {
    const LaneData& laneData = arenaData.LanesDatas[lane];
    const int start = laneData.isOpposite ? random.Next(650, 850) : random.Next(100, 200);
    float dist = arenaData.GenerateStartFix + static_cast<float>(start);
    for (bool isFirst = true; dist < layout.RoadLength; isFirst = false) {
        dist += DrawGap(laneData, isFirst, random);
        TrafficCarData& car = cars.emplace_back();
        car.ID = DrawModel(dist, lane, random);
        car.Distance = dist;
        car.Size = SizeOf(car.ID.CarType);
        car.LaneData = &laneData;
        car.LaneID = lane;
        // A barrier uses up the draw of an offset, but not that of a speed.
        const float offset = static_cast<float>(random.NextDouble()) * 1.6f - 0.8f;
        if (car.ID.CarType != CarType::Barrier) {
            car.LaneRandom = offset;
            car.CurrentSpeed = car.MaxSpeed = static_cast<float>(
                random.Next(static_cast<int>(laneData.MinSpeed), static_cast<int>(laneData.MaxSpeed)));
        }
        // Gaps are positive, so cars are made in rising distance and appending keeps the lane
        // sorted.
        car.idx = carDatasOnLanes[lane].size();
        carDatasOnLanes[lane].push_back(&car);
        topSpeed = std::max(topSpeed, car.MaxSpeed);
        carDatas.push_back(&car);
    }
}

float TrafficLanes::DrawGap(const LaneData& lane, bool isFirst, SeededRandom& random) const {
    // The sine favours long gaps: a draw of 0.25 gives a share of 0.71, so limits of 20 and 60
    // give about 48 at a scale of 1.
    const float share = std::abs(std::sin(static_cast<float>(random.NextDouble()) * Pi));
    if (isFirst) return Lerp(100, 150, share) + (lane.isOpposite ? lane.MinSpeed * 20 : 0);
    const float scale = layout.TrafficMultiplier;
    return std::max(Lerp(lane.MinDistance * scale, lane.MaxDistance * scale, share), 8.0f);
}

CarID TrafficLanes::DrawModel(float dist, size_t lane, SeededRandom& random) const {
    // Both rolls are drawn before any choice is made. Their order is part of the layout: one draw
    // more or less shifts everything after it.
    const int sizeRoll = random.Next(0, 100);
    const int policeRoll = random.Next(0, 100);
    if (sizeRoll < arenaData.BigVehicleDensity) return {CarType::BigCar, random.Next(0, layout.BigCars)};
    // With densities of 20 and 5, rolls 0 to 19 give a big car and 20 to 25 a barrier if the place
    // allows one; otherwise the police roll decides.
    if (arenaData.BarrierDensity > 0 && sizeRoll <= arenaData.BigVehicleDensity + arenaData.BarrierDensity &&
        dist > FirstBarrierDistance && CanPutBarrier(dist, lane))
        return {CarType::Barrier, random.Next(0, layout.Barriers)};
    if (policeRoll < arenaData.PoliceCarDensity) return {CarType::Police, 0};
    return {CarType::Car, random.Next(0, layout.Cars)};
}

bool TrafficLanes::CanPutBarrier(float dist, size_t lane) const {
    // Lanes are laid out in turn, so the first of a pair finds the other still empty, and the
    // second keeps the distance: with a barrier at 1800 in the first, one at 2050 is refused and
    // one at 2150 passes this check.
    return ClosestBarrier(dist, lane) > BarrierSpacing && ClosestBarrier(dist, PairedLane(lane)) > PairedBarrierSpacing;
}

float TrafficLanes::ClosestBarrier(float dist, size_t lane) const {
    float closest = Infinity;
    for (const TrafficCarData* car : carDatasOnLanes[lane])
        if (car->ID.CarType == CarType::Barrier) closest = std::min(closest, std::abs(car->Distance - dist));
    return closest;
}

void TrafficLanes::Moving(float deltaTime) {
    // Updates reorder the lane lists, so the loop goes over carDatas, which loses its retired cars
    // only afterwards.
    for (TrafficCarData* car : carDatas)
        if (car->ID.CarType != CarType::Barrier) car->Update(*this, deltaTime);
    if (std::exchange(hasRetired, false))
        std::erase_if(carDatas, [](const TrafficCarData* car) { return car->HasLeft; });
}

const LaneData* TrafficLanes::FindLane(size_t lane) const {
    return lane < arenaData.LanesDatas.size() ? &arenaData.LanesDatas[lane] : nullptr;
}

float TrafficLanes::NextCarDistance(size_t lane, float distance) const {
    float next = Infinity;
    for (const TrafficCarData* car : carDatasOnLanes[lane])
        if (car->Distance > distance) next = std::min(next, car->Distance);
    return next;
}

const TrafficCarData* TrafficLanes::CarAhead(const TrafficCarData& car) const {
    return Neighbour(car, true);
}

TrafficCarData* TrafficLanes::Neighbour(const TrafficCarData& car, bool ahead) const {
    const auto& lane = carDatasOnLanes[car.LaneID];
    // Lists rise in z, so the car ahead is the next entry in a normal lane and the previous one in
    // an oncoming lane.
    if (ahead != car.LaneData->isOpposite) return car.idx + 1 < lane.size() ? lane[car.idx + 1] : nullptr;
    return car.idx > 0 ? lane[car.idx - 1] : nullptr;
}

void TrafficLanes::RemoveFromLane(TrafficCarData& car) {
    // The lookup needs the car's old idx and lane, so it comes before the erasure.
    if (TrafficCarData* behind = Neighbour(car, false)) behind->front = nullptr;
    auto& lane = carDatasOnLanes[car.LaneID];
    lane.erase(lane.begin() + static_cast<ptrdiff_t>(car.idx));
    Renumber(car.LaneID, car.idx);
}

void TrafficLanes::AddToLane(TrafficCarData& car) {
    topSpeed = std::max({topSpeed, car.MaxSpeed, car.CurrentSpeed});
    auto& lane = carDatasOnLanes[car.LaneID];
    // Among equal distances the newcomer goes last: 250 put into 100, 250, 400 gets index 2.
    const auto place = std::ranges::find_if(lane, [&](const auto* other) { return other->Distance > car.Distance; });
    const auto index = static_cast<size_t>(place - lane.begin());
    lane.insert(place, &car);
    Renumber(car.LaneID, index);
    car.front = nullptr;
    if (TrafficCarData* behind = Neighbour(car, false)) behind->front = nullptr;
}

void TrafficLanes::Retire(TrafficCarData& car) {
    // The record itself stays in cars; only the lists let go of it.
    RemoveFromLane(car);
    car.HasLeft = hasRetired = true;
}

void TrafficLanes::Renumber(size_t lane, size_t from) {
    const auto& list = carDatasOnLanes[lane];
    for (size_t index = from; index < list.size(); ++index) list[index]->idx = index;
}

}  // namespace vx
