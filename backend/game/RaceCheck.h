/// Whether the end of a race tells of a run that the game's own race could have made.
#pragma once

#include <optional>
#include <string_view>

#include "data/shared/PlaybackRecords.h"

namespace vx {
struct ArenaData;
struct VehicleStatData;
}  // namespace vx

namespace vx::backend {

/// What the end of a race says of the player's run.
struct ClaimedRun {
    const ArenaData& Arena;
    const VehicleStatData& Car;
    int32_t Lane = 0;
    float Seconds = 0;
};

/// What a recorded run of the car must keep to, as the race's own rules set it, with room for every frame length that
/// the game's clock allows. Distances are in metres along the track (z) and across it (x), speeds in metres a second.
struct RunBounds {
    /// Where the first sample lies along the track: the grid, and as far as the cars roll through the shortest and the
    /// longest countdown, whose last frame may be as long as the clock allows.
    float NearestStart = 0, FarthestStart = 0;
    /// The first sample is taken in the first frame of the race.
    float LatestFirstSample = 0;
    /// No sample lies further from the middle of the road than its edge.
    float RoadEdge = 0;
    /// The last sample lies between these, at the finish line.
    float FinishFrom = 0, FinishTo = 0;
    /// The most that the car moves in a second, and back when a crash's end puts it back.
    float FastestForward = 0, FastestSide = 0, FarthestPutBack = 0;
    /// The least time in which the car covers the track, however well it is driven.
    float FastestTime = 0;
};

RunBounds BoundsOf(const ArenaData& arena, const VehicleStatData& car);

/// The least time in which the car covers the track, however well it is driven.
float FastestTime(const ArenaData& arena, const VehicleStatData& car);

/// A recording read, or the rule that it breaks.
struct RunReading {
    std::optional<PlaybackRecords> Records;
    /// Empty when the run keeps every rule.
    std::string_view Refusal;
};

/// The recording's records, when they are what the race makes of this run: from the lane's place on the grid to the
/// finish line, in the run's time, on the road, never faster than the car can go in any direction, and sampled no
/// more often than the race samples.
RunReading ReadRun(const ClaimedRun& run, std::string_view playback);

/// What one race could have scored, as its recording shows it.
struct RaceLimits {
    float Seconds = 0;
    bool IsWon = false;
    float NitroSeconds = 0;
    int NitroActivations = 0;
    /// As many traffic cars as the track can hold in the time.
    int TrafficCars = 0;
};

RaceLimits LimitsOf(const ClaimedRun& run, const PlaybackRecords& records, bool isWon);

}  // namespace vx::backend
