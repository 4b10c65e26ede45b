/// The recorded races that serve as opponents: those baked with the game, and the latest that the players drove.
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/storage/Database.h"
#include "base/Archive.h"
#include "base/DateTime.h"
#include "data/arenas/ArenaType.h"
#include "data/vehicles/VehicleType.h"

namespace vx::backend {

struct RecordedRun {
    ArenaType Arena = ArenaType::None;
    int32_t Seed = 0;
    int32_t Lane = 0;
    VehicleType Vehicle = VehicleType::None;
    int64_t Time = 0;  ///< In `RaceInfoSaveData::TimeUnitsPerSecond`.
    std::string Path;  ///< Under the storage's address.
    // A baked run has no driver.
    int64_t UserId = 0;
    int64_t Items1 = 0;
    int64_t Items2 = 0;
    int32_t Trophies = 0;
    DateTime Date;
};
BOOST_DESCRIBE_STRUCT(RecordedRun, (), (Arena, Seed, Lane, Vehicle, Time, Path, UserId, Items1, Items2, Trophies, Date))

class Recordings {
public:
    /// Without a readable bundle there are no baked runs.
    Recordings(Database& database, const Path& bundleFile);

    /// Gives the run a path, and drops its driver's oldest in that arena.
    void Add(RecordedRun run, const std::string& playback);
    std::vector<RecordedRun> In(ArenaType arena);
    std::optional<std::string> ReadPlayback(const std::string& path);
    /// Whether the run's playback can be raced against: whole records of values that a real race could have, in times
    /// that never run backwards, at least two positions and a nitro state, and positions up to the run's time. Kept
    /// once known.
    bool IsSound(const RecordedRun& run);

private:
    Database& db;
    std::optional<Archive> bundle;
    std::vector<RecordedRun> baked;
    std::unordered_map<std::string, bool> soundness;
};

}  // namespace vx::backend
