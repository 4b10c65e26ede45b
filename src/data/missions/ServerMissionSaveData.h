/// The mission scores of a race, as they travel to the server.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "data/missions/MissionType.h"

namespace vx {

struct MissionTypeData;

struct ServerMissionSaveData {
    MissionType Type = MissionType::None;
    float Score = 0;

    /// Sums, or keeps the better score, by the kind's rule.
    void AddScore(float score);
    const MissionTypeData* GetMissionTypeData() const;
};
BOOST_DESCRIBE_STRUCT(ServerMissionSaveData, (), (Type, Score))

struct ServerMissionSaveDataList {
    std::vector<ServerMissionSaveData> Items;

    void AddScore(MissionType type, float value);
    void Add(const ServerMissionSaveDataList& other);
    float GetScore(MissionType type) const;
    float GetFirstScore() const;
    const ServerMissionSaveData* GetWeeklyMissionSaveData(MissionType type) const;
};
BOOST_DESCRIBE_STRUCT(ServerMissionSaveDataList, (), (Items))

}  // namespace vx
