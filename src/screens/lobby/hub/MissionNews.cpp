/*
 * Picks the mission rows whose progress is worth showing, first the daily ones and then those of
 * the vehicles. It compares each row's score with LastScore, which the caller has to move on once
 * a row has been shown.
 */
#include "screens/lobby/hub/MissionNews.h"

#include "data/missions/MissionDifficultyData.h"
#include "player/LocalUserData.h"

namespace vx {

namespace {

/// A row that has not been shown in this run starts from its present score.
bool HasMoved(MissionSaveData& row) {
    // -1 stands for not shown yet; such a row takes its present score and so has not moved.
    if (row.LastScore == -1) row.LastScore = row.GetScore();
    return row.LastScore != row.GetScore();
}

}  // namespace

std::vector<Ref<MissionSaveData>> CollectMissionNews(LocalUserData& me, DateTime serverTime) {
    const std::string seed = DailyMissionData::GetActualSeed(serverTime);
    const bool isNewDay = LocalUserData::LastShowedDailyMissionSeed.Get() != seed;
    const bool hasPass = me.GetBattlePassSaveData(serverTime)->IsPaid;
    std::vector<Ref<MissionSaveData>> news;

    const auto missions = DailyMissionData::GetActualMissions(serverTime);
    for (int index = 0; index < std::ssize(missions); ++index) {
        const auto& mission = missions[index];
        // The index still counts the missions passed over here, because it also finds the row.
        if (!mission || mission->IsReplaceMission) continue;
        auto row = me.GetDailyMissionSaveData(seed, index);
        if (row->IsSkipped) row = me.GetDailyMissionSaveData(seed, DailyMissionData::GetReplaceMissionIndex(index));
        if (row->IsRewarded || (mission->NeedBattlePass && !hasPass)) continue;
        // HasMoved stays first so that it replaces a -1 on a new day too. With a target of 5,
        // going from 2 to 6 is news, but going from 5 to 6 is not.
        if ((HasMoved(*row) && row->LastScore < mission->TargetValue) || isNewDay) news.emplace_back(row);
    }
    if (isNewDay) LocalUserData::LastShowedDailyMissionSeed.Set(seed);

    for (const MissionData* mission : me.GetActualVehicleMissions())
        if (const auto row = me.GetVehicleMissionSaveData(mission->VehicleType); HasMoved(*row)) news.emplace_back(row);
    return news;
}

}  // namespace vx
