/// The player's entry in a week's car-series event of one class, and the progress in each of its arenas.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/missions/MissionData.h"
#include "data/rewards/ServerReward.h"
#include "player/rows/TableSaveData.h"

namespace vx {

struct ArenaData;
struct VehicleClassData;

// One entry for a user, a seed and a vehicle class. The car is part of the entry's data, and the
// arenas' progress is kept in separate rows that carry the same user, seed and class.
class CarSeriesEventSaveData : public TableSaveData {
public:
    CarSeriesEventSaveData() = default;
    // The types need the `vx::` prefix throughout these classes, because members of the same name
    // hide them. The prefix must stay as long as the members keep their names.
    CarSeriesEventSaveData(int64_t userId, std::string seed, vx::VehicleClassType vehicleClass, vx::VehicleType vehicle)
        : UserId(userId), Seed(std::move(seed)), VehicleClassType(vehicleClass), VehicleType(vehicle) {}

    int64_t UserId = 0;
    std::string Seed;
    vx::VehicleClassType VehicleClassType = vx::VehicleClassType::None;
    vx::VehicleType VehicleType = vx::VehicleType::None;
    // The constructor leaves this false, so a newly made entry is not yet joined even though it
    // already names a car.
    bool IsJoined = false;

    const VehicleData* GetVehicleData() const;
    const VehicleClassData* GetVehicleClassData() const;
    const Price* GetEnterPrice() const;
    // Both ids have to pass, each against its own table, so an entry whose class is known still
    // fails if its car is not.
    bool HasBalanceData() const override {
        return IsUnsetOrKnown(VehicleClassType, GetVehicleClassData()) && IsUnsetOrKnown(VehicleType, GetVehicleData());
    }

protected:
    void DescribeFields(RowFields& field) override;
};

// Progress in one arena for the same user, seed and class as the event entry. A new row starts at
// the first mission, with no plays and the arena reward not taken.
class CarSeriesEventArenaSaveData : public TableSaveData {
public:
    CarSeriesEventArenaSaveData() = default;
    CarSeriesEventArenaSaveData(int64_t userId, std::string seed, vx::VehicleClassType vehicleClass,
                                vx::ArenaType arena)
        : UserId(userId), Seed(std::move(seed)), VehicleClassType(vehicleClass), ArenaType(arena) {}

    int64_t UserId = 0;
    std::string Seed;
    vx::VehicleClassType VehicleClassType = vx::VehicleClassType::None;
    vx::ArenaType ArenaType = vx::ArenaType::None;
    // Zero-based index into the list from `GetMissions`, not a mission id. Once it equals the
    // length of that list, there is no actual mission.
    int32_t MissionIdx = 0;
    DateTime LastPlayTime;
    int32_t PlayCount = 0;
    bool IsRewarded = false;  ///< The reward for finishing the arena was taken.

    const ArenaData* GetArenaData() const;
    const VehicleClassData* GetVehicleClassData() const;
    std::vector<MissionData> GetMissions(DateTime serverTime) const;
    /// None once all missions are done.
    std::optional<MissionData> GetActualMission(DateTime serverTime) const;
    /// Rolled with a fixed seed, so that the mission grants what it shows.
    std::optional<ServerReward> GetActualMissionReward(DateTime serverTime, const UserInfoForReward& userInfo) const;
    Reward GetActualArenaReward(const VehicleData& vehicle) const;
    // Checks the class and the arena; the row holds no car, so none is checked here.
    bool HasBalanceData() const override {
        return IsUnsetOrKnown(VehicleClassType, GetVehicleClassData()) && IsUnsetOrKnown(ArenaType, GetArenaData());
    }

protected:
    void DescribeFields(RowFields& field) override;
};

}  // namespace vx
