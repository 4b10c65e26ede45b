/// One racer of a race: an opponent from the server, a bot that the client made, or the player's own finished run.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "data/shared/RacePlaybackData.h"
#include "player/rows/VehicleSaveData.h"

namespace vx {

class SeededRandom;
struct ArenaData;

class RaceInfoSaveData : public TableSaveData {
public:
    /// The server counts a race's time in these.
    static constexpr int TimeUnitsPerSecond = 10'000;
    /// The time of a race that has none: it could not be run after its start.
    static constexpr int64_t NoTime = std::numeric_limits<int64_t>::max();

    /// The same generator state gives the same bots. They differ from one another as far as the lists reach.
    static std::vector<Ref<RaceInfoSaveData>> GetRandomBots(SeededRandom& random, int count);

    int64_t UserId = 0;
    std::string UserName;
    int32_t Trophies = 0;
    int64_t ClanId = 0;
    std::string FBID;
    vx::VehicleType VehicleType = vx::VehicleType::None;
    uint32_t VehicleColor = 0;
    ArenaType ArenaId = ArenaType::None;
    int32_t Seed = 0;
    int32_t RaceId = 0;
    float Time = 0;  ///< Seconds.
    /// For an opponent, the path of the recording inside the content storage; a path that could lead elsewhere is
    /// dropped on reading. For the player's own run, the recording's JSON.
    std::optional<std::string> Data;
    DateTime RaceDate;
    bool IsFakeUser = false;                               ///< A bot.
    int32_t LastTrophies = 0;                              ///< When the race was recorded.
    std::optional<vx::RacePlaybackData> RacePlaybackData;  ///< Filled in by the race modes.
    int32_t LaneIndex = 0;
    int64_t VehicleItems1 = 0;
    int64_t VehicleItems2 = 0;
    bool IsEnabled = false;
    bool HasBattlePass = false;
    float AIDifficultyMultiplier = 1;

    const VehicleData* GetVehicleData() const;
    const ArenaData* GetArenaData() const;
    /// The racer's car with its items, at the first rank. The same row while the car stays the same.
    Ref<VehicleSaveData> GetVehicleSaveData() const;

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override;

private:
    mutable Ref<VehicleSaveData> vehicle;
};

}  // namespace vx
