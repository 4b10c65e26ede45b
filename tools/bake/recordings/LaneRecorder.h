/// Records the runs on one seed and lane of an arena: a job of its own, so that the bake's cores share the racing
/// evenly to the end.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "tools/bake/recordings/ArenaCars.h"
#include "tools/bake/recordings/DriverDraw.h"
#include "tools/bake/recordings/Lane.h"

namespace vx::bake {
class Output;
}

namespace vx::bake::recordings {

class LaneRecorder {
public:
    LaneRecorder(const ArenaData& arena, int32_t seed, int index, Output& out);

    /// Its runs of every pace, and then those that close its gaps until none is too wide or its racing is spent: the
    /// most urgent gap gets the next run, and the same gap tried again gets drivers drawn more widely. Writes them,
    /// and their index, into the bundle.
    void Record();

private:
    /// A lane with the runs of every pace, the newcomers and the car at full throttle.
    Lane StartLane(int index);
    /// Races a driver drawn for one of the lane's gaps, and gives the seconds raced.
    double Fill();
    /// The run of a driver, unless it is still racing after `giveUp` seconds.
    std::optional<Run> Race(int onLane, const Driver& driver, float giveUp = std::numeric_limits<float>::max());

    const ArenaData& arena;
    int32_t seed;
    Output& out;
    ArenaCars cars;
    DriverDraw draw;
    int recorded = 0;
    Lane lane;
};

}  // namespace vx::bake::recordings
