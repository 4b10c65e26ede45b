/*
 * Works out progress and claimability from what each row type supplies: its score and its mission.
 * A daily row draws its mission once and keeps it, while a vehicle row looks it up on each call
 * and so follows `Index` to the next mission.
 */
#include "player/rows/MissionSaveData.h"

#include "data/missions/MissionDifficultyData.h"
#include "player/rows/RowFields.h"

namespace vx {

using enum eServerField;

float MissionSaveData::GetProgress() const {
    const MissionData* mission = GetMissionData();
    // A score of 3 against a target of 4 gives 0.75.
    return mission ? static_cast<float>(GetScore()) / static_cast<float>(mission->TargetValue) : 0;
}

bool MissionSaveData::IsClaimable() const {
    const MissionData* mission = GetMissionData();
    return mission && mission->IsCompleted(mission->MissionType, static_cast<float>(GetScore()));
}

void DailyMissionSaveData::DescribeFields(RowFields& field) {
    field(UserId, DailyMission_UserId);
    field(Seed, DailyMission_Seed);
    field(Score, DailyMission_Score);
    field(Index, DailyMission_Index);
    field(IsSkipped, DailyMission_IsSkipped);
    field(IsRewarded, DailyMission_IsRewarded);
}

const MissionData* DailyMissionSaveData::GetMissionData() const {
    // `Index` and `Seed` must be set before the first successful call, since the kept mission
    // ignores later changes.
    if (!mission) mission = DailyMissionData::GetMissionByIndex(Index, Seed);
    return mission ? &*mission : nullptr;
}

void VehicleMissionSaveData::DescribeFields(RowFields& field) {
    field(UserId, VehicleMission_UserId);
    field(VehicleId, VehicleMission_VehicleId);
    field(Score, VehicleMission_Score);
    field(Index, VehicleMission_Index);
}

const MissionData* VehicleMissionSaveData::GetMissionData() const {
    return VehicleMissionData::GetMissionDataByIndex(VehicleId, Index);
}

}  // namespace vx
