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

/// The least time in which the car covers the track, however well it is driven.
float FastestTime(const ArenaData& arena, const VehicleStatData& car);

/// The recording's records, when they are what the race makes of this run: from the lane's place on the grid to the
/// finish line, in the run's time, never faster than the car can go, and sampled no more often than the race samples.
std::optional<PlaybackRecords> ReadRun(const ClaimedRun& run, std::string_view playback);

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
