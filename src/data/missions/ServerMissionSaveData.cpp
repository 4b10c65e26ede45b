/*
 * Keeps one running score per mission type as scores are added through the list, and merges lists
 * by the same rule: sum, lowest or highest, as the type's data says.
 */
#include "data/missions/ServerMissionSaveData.h"

#include "base/Log.h"
#include "data/missions/MissionData.h"
#include "data/shared/Lookup.h"

namespace vx {

void ServerMissionSaveData::AddScore(float score) {
    const MissionTypeData* type = GetMissionTypeData();
    // Without data for the type there is no rule to merge by, so the score stays as it was.
    if (!type) return Log::Error("Nincs mission type felveve - {}", Type);
    if (type->Additive)
        Score += score;
    else
        Score = type->IsLowerValueBetter ? std::min(Score, score) : std::max(Score, score);
}

const MissionTypeData* ServerMissionSaveData::GetMissionTypeData() const {
    return MissionTypeData::GetData(Type);
}

void ServerMissionSaveDataList::AddScore(MissionType type, float value) {
    const auto entry = std::ranges::find(Items, type, &ServerMissionSaveData::Type);
    // The first value is stored as it is. Merging it into a fresh score of 0 would leave 0
    // wherever lower is better.
    if (entry != Items.end())
        entry->AddScore(value);
    else
        Items.push_back({type, value});
}

void ServerMissionSaveDataList::Add(const ServerMissionSaveDataList& other) {
    for (const auto& [type, score] : other.Items) AddScore(type, score);
}

float ServerMissionSaveDataList::GetScore(MissionType type) const {
    const ServerMissionSaveData* entry = GetWeeklyMissionSaveData(type);
    // A type without an entry reads as 0, just like a real score of 0; GetWeeklyMissionSaveData
    // tells them apart by returning null.
    return entry ? entry->Score : 0;
}

float ServerMissionSaveDataList::GetFirstScore() const {
    return Items.empty() ? 0 : Items.front().Score;
}

const ServerMissionSaveData* ServerMissionSaveDataList::GetWeeklyMissionSaveData(MissionType type) const {
    return FindBy(Items, &ServerMissionSaveData::Type, type);
}

}  // namespace vx
