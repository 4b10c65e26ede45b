/*
 * Holds the progress of a race and tells listeners when a mission changes or saving is due; `Copy`
 * leaves the listeners alone.
 */
#include "modes/GameModeSaveData.h"

#include <utility>

#include "base/Scheduler.h"

namespace vx {

void GameModeSaveData::Copy(const Ref<GameModeSaveData>& data) {
    if (!data) return;
    IsActive = data->IsActive;
    StarterCameraMode = data->StarterCameraMode;
    Score = data->Score;
    MissionTypes = data->MissionTypes;
    MissionValues = data->MissionValues;
    MissionSaveDataList = data->MissionSaveDataList;
}

void GameModeSaveData::AddScore(MissionType type, float value) {
    MissionSaveDataList->AddScore(type, value);
    OnMissionChanged.Raise(type);
}

Task<> GameModeSaveData::SaveDelayed() {
    needSaveReward = true;
    // Requests close together share one save: with calls at 0 and 0.3 seconds, the first raises
    // `OnSave` at 0.5 and the second finds the flag cleared.
    co_await DelayGameTime(0.5f);
    if (std::exchange(needSaveReward, false)) OnSave.Raise();
}

}  // namespace vx
