/// What one race has earned towards the missions. It lives in memory only, and goes to the server with the result.
#pragma once

#include <vector>

#include "base/Event.h"
#include "base/Task.h"
#include "data/missions/ServerMissionSaveData.h"

namespace vx {

class GameModeSaveData : public Object {
public:
    /// Takes over the other's values, and shares its lists with it.
    void Copy(const Ref<GameModeSaveData>& data);
    /// Merges the value by the rule of the mission's type.
    void AddScore(MissionType type, float value);
    void Save() { OnSave.Raise(); }
    /// Calls that overlap within half a second save once.
    Task<> SaveDelayed();

    bool IsActive = false;
    Ref<std::vector<MissionType>> MissionTypes = MakeRef<std::vector<MissionType>>();
    Ref<std::vector<float>> MissionValues = MakeRef<std::vector<float>>();
    float Score = 0;
    /// The player's camera setting when the race began.
    int StarterCameraMode = 0;
    Ref<ServerMissionSaveDataList> MissionSaveDataList = MakeRef<ServerMissionSaveDataList>();

    Event<> OnSave;
    Event<MissionType> OnMissionChanged;

private:
    bool needSaveReward = false;
};

}  // namespace vx
