/// What a race is made from, and what it ends with.
#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "data/arenas/ArenaType.h"
#include "data/vehicles/VehicleStatData.h"
#include "race/camera/IntroType.h"

namespace vx {

class RaceInfoSaveData;
class VehicleSaveData;

/// One opponent: replayed when its row holds a sound recording, else driven by a bot.
struct PlaybackData {
    Ref<RaceInfoSaveData> SaveData;
};

/// The race mode fills every field but `PlayerStartLaneIndex`.
struct GameLogicData {
    vx::ArenaType ArenaType = vx::ArenaType::None;
    vx::WorldType WorldType = vx::WorldType::TestWorld;
    Ref<VehicleSaveData> PlayerVehicleSaveData;
    std::vector<int32_t> RoadSegmentIndexes;
    std::vector<PlaybackData> PlaybackDatas;
    VehicleStatData PlayerVehicleStat;
    int32_t RandomSeed = 0;
    /// Metres from the road's origin to the finish.
    int32_t TrackLength = 0;
    /// Written when the cars are placed.
    int PlayerStartLaneIndex = 0;
    /// The chase camera's preset; follows the camera button.
    int CameraMode = 0;
    std::string FBID;
    std::string PlayerName;
    int32_t UserLastTrophies = 0;
    vx::IntroType IntroType = vx::IntroType::focusOnCar;
    /// A race that nobody watches moves neither its camera nor the bend of its road, which only the picture shows.
    bool IsWatched = true;
};

struct VehicleResult {
    /// Everyone who finished ranks before everyone who did not.
    float GetSortValue() const;

    Ref<RaceInfoSaveData> SaveData;
    bool Finished = false;
    /// 1 for the winner.
    int Rank = 0;
};

}  // namespace vx
