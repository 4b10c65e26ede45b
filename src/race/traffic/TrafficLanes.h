/// All the traffic of a race, as plain records: laid out from the race's seed, and driven along the lanes.
/// Recorded opponents dodge the same cars only because every installation draws them in the same order.
#pragma once

#include <array>
#include <deque>

#include "race/traffic/TrafficCarData.h"

namespace vx {

class SeededRandom;

class TrafficLanes {
public:
    static constexpr size_t MaxLanes = 4;

    struct Layout {
        int32_t Seed = 0;
        /// How far down the road there is traffic.
        float RoadLength = 0;
        /// Scales the gaps.
        float TrafficMultiplier = 1;
        /// How many models the world has of each kind.
        int Cars = 0, BigCars = 0, Barriers = 0;
    };

    /// Throws `std::invalid_argument` for an arena with too many lanes.
    TrafficLanes(const ArenaData& arena, const Layout& layout);
    TrafficLanes(const TrafficLanes&) = delete;
    TrafficLanes& operator=(const TrafficLanes&) = delete;

    /// The lane that cars change into, and that is kept open beside a barrier.
    static size_t PairedLane(size_t lane) { return lane ^ 1; }

    void Moving(float deltaTime);

    float RoadLength() const { return layout.RoadLength; }
    /// No car on the lanes is faster: a car slows down, speeds up to the speed at which it came, or takes the speed of
    /// the car ahead.
    float TopSpeed() const { return topSpeed; }
    /// Null for a lane that the arena lacks.
    const LaneData* FindLane(size_t lane) const;
    /// The z of the lane's first car beyond `distance`; infinite when there is none.
    float NextCarDistance(size_t lane, float distance) const;
    const TrafficCarData* CarAhead(const TrafficCarData& car) const;
    void RemoveFromLane(TrafficCarData& car);
    void AddToLane(TrafficCarData& car);
    /// Takes a car that has driven off the far end off the road; it leaves `carDatas` at the end of the step.
    void Retire(TrafficCarData& car);

    /// The cars still on the road, in the order in which they were made.
    std::vector<TrafficCarData*> carDatas;
    /// The same by lane, in the order of their distance.
    std::array<std::vector<TrafficCarData*>, MaxLanes> carDatasOnLanes;

private:
    void InitCars(size_t lane, SeededRandom& random);
    float DrawGap(const LaneData& lane, bool isFirst, SeededRandom& random) const;
    CarID DrawModel(float dist, size_t lane, SeededRandom& random) const;
    bool CanPutBarrier(float dist, size_t lane) const;
    float ClosestBarrier(float dist, size_t lane) const;
    TrafficCarData* Neighbour(const TrafficCarData& car, bool ahead) const;
    void Renumber(size_t lane, size_t from);

    const ArenaData& arenaData;
    Layout layout;
    /// Cars point at one another, so none moves or goes before the race ends.
    std::deque<TrafficCarData> cars;
    /// Whether a car has been retired in this step.
    bool hasRetired = false;
    float topSpeed = 0;
};

}  // namespace vx
