/// The two mission generators. Client and server never exchange missions: both draw them from the same seed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "data/missions/MissionData.h"
#include "data/rewards/ComplexReward.h"
#include "data/shared/IntList.h"

namespace vx {

/// What one mission slot draws from.
struct MissionDifficultyData {
    SerializableDictionary<MissionType, IntList> Tasks;  ///< The candidate targets of each kind.
    std::vector<ComplexReward> Rewards1;
    std::vector<ComplexReward> Rewards2;

    /// The first candidate of each reward as text, for authoring.
    std::string Reward1Content() const;
    std::string Reward2Content() const;
};
BOOST_DESCRIBE_STRUCT(MissionDifficultyData, (), (Tasks, Rewards1, Rewards2))

struct DailyMissionData : IData<DailyMissionData>, MissionDifficultyData {
    int32_t RestrictionChance = 0;  ///< Percent.
    bool NeedBattlePass = false;
    bool IsReplaceMission = false;

    static std::string GetActualSeed(DateTime serverTime);
    static int32_t GetActualSeedInt(DateTime serverTime);
    static DateTime GetEndDate(DateTime serverTime);

    /// One entry for each record; absent where earlier missions used up all its kinds.
    static std::vector<std::optional<MissionData>> GetActualMissions(DateTime serverTime);
    static std::vector<std::optional<MissionData>> GetMissionsBySeed(std::string_view seed);
    static std::optional<MissionData> GetMissionByIndex(int index, std::string_view seed);
    /// The index of the mission that replaces a skipped one.
    static int GetReplaceMissionIndex(int index);

    std::optional<MissionData> CreateMission(SeededRandom& rand, const std::vector<MissionType>& excluded) const;
};
BOOST_DESCRIBE_STRUCT(DailyMissionData, (MissionDifficultyData), (RestrictionChance, NeedBattlePass, IsReplaceMission))

/// One step of every car's chain of missions. Adding or re-sorting a car changes the missions of those after it.
struct VehicleMissionData : IData<VehicleMissionData>, MissionDifficultyData {
    using MissionsByVehicle = std::map<VehicleType, std::vector<MissionData>>;

    static const MissionsByVehicle& GetAllMissions();
    /// Null past the car's last mission.
    static const MissionData* GetMissionDataByIndex(VehicleType vehicle, int index);

    MissionData CreateMission(SeededRandom& rand, VehicleType vehicle) const;
};
BOOST_DESCRIBE_STRUCT(VehicleMissionData, (MissionDifficultyData), ())

}  // namespace vx
