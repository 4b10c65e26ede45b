/// What the recordings bundle tells of the runs on one seed and lane, beside the runs themselves: the server reads it
/// to hand out opponents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"

namespace vx::bake::recordings {

struct RecordedRun {
    int32_t Arena, Seed, Lane;
    float Skill;
    int32_t Vehicle, StatLevel;
    int64_t Time;
    std::string Path;
};
BOOST_DESCRIBE_STRUCT(RecordedRun, (), (Arena, Seed, Lane, Skill, Vehicle, StatLevel, Time, Path))

/// The time of the car held at full throttle on a seed and lane, which the runs reach down to.
struct FlatOutTime {
    int32_t Seed, Lane;
    int64_t Time;
};
BOOST_DESCRIBE_STRUCT(FlatOutTime, (), (Seed, Lane, Time))

struct RunIndex {
    std::vector<RecordedRun> Runs;
    std::vector<FlatOutTime> FlatOut;
};
BOOST_DESCRIBE_STRUCT(RunIndex, (), (Runs, FlatOut))

}  // namespace vx::bake::recordings
