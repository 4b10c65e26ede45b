/// Tries the car-series missions that depend on the car's speed: races against bots and against the clock.
#pragma once

#include <vector>

#include "data/missions/MissionData.h"

namespace vx {
struct ArenaData;
}

namespace vx::career {

struct SeriesRecord {
    int Tried = 0;
    /// The slots, from 1, whose mission was lost at every attempt.
    std::vector<int> Lost;
};

/// This week's missions, in the class's middle car, with upgrades that grow from level 3 in the first arena to 9.
SeriesRecord TrySeries(const ArenaData& arena, VehicleClassType vehicleClass);

}  // namespace vx::career
