/// The player's progress in the day's missions and in each car's chain of missions.
#pragma once

#include <optional>
#include <utility>

#include "data/missions/MissionData.h"
#include "player/rows/TableSaveData.h"

namespace vx {

class MissionSaveData : public TableSaveData {
public:
    int64_t LastScore = -1;  ///< Client only: the score that the mission screens last showed.

    virtual int64_t GetScore() const = 0;
    /// Null when there is no such mission. Valid while this row lives.
    virtual const MissionData* GetMissionData() const = 0;
    /// The score over the target, which may exceed 1; 0 without a mission.
    float GetProgress() const;
    virtual bool IsClaimable() const;
};

class DailyMissionSaveData : public MissionSaveData {
public:
    DailyMissionSaveData() = default;
    DailyMissionSaveData(int64_t userId, std::string seed, int32_t index)
        : UserId(userId), Seed(std::move(seed)), Index(index) {}

    int64_t UserId = 0;
    std::string Seed;
    int32_t Index = 0;  ///< The mission's place among those of the day.
    int64_t Score = 0;
    bool IsSkipped = false;
    bool IsRewarded = false;

    int64_t GetScore() const override { return Score; }
    const MissionData* GetMissionData() const override;
    bool IsClaimable() const override { return !IsRewarded && MissionSaveData::IsClaimable(); }

protected:
    void DescribeFields(RowFields& field) override;

private:
    /// Drawing it means drawing the whole day's missions, and seed and index never change.
    mutable std::optional<MissionData> mission;
};

class VehicleMissionSaveData : public MissionSaveData {
public:
    VehicleMissionSaveData() = default;
    VehicleMissionSaveData(int64_t userId, VehicleType vehicle) : UserId(userId), VehicleId(vehicle) {}

    int64_t UserId = 0;
    VehicleType VehicleId = VehicleType::None;
    int32_t Index = 0;  ///< The car's current mission.
    int64_t Score = 0;

    int64_t GetScore() const override { return Score; }
    const MissionData* GetMissionData() const override;

protected:
    void DescribeFields(RowFields& field) override;
};

}  // namespace vx
