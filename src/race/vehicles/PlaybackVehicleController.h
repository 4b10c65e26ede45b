/// Replays another player's run on an opponent's car, from wherever the car stands when the race starts.
#pragma once

#include "race/playback/RacePlaybackPlayer.h"
#include "race/vehicles/OpponentController.h"

namespace vx {

class PlaybackVehicleController final : public OpponentController {
public:
    PlaybackVehicleController(PlaybackData slot, Ref<VehicleLogic> car, RacePlaybackPlayer recording);

    void Update(float deltaTime) override;

private:
    void ShowNitro(int state);

    RacePlaybackPlayer playbackPlayer;
    float elapsedTime = 0;
    Vec3 lastPos;
};

}  // namespace vx
