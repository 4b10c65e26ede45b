/*
 * Samples the recording at the time elapsed and applies the change in position as a step, which
 * lets the run begin wherever the car stands. The body's rotations, by contrast, are set outright
 * from the recording.
 */
#include "race/vehicles/PlaybackVehicleController.h"

#include "race/vehicles/VehicleLogic.h"
#include "race/visual/VehicleModel.h"

namespace vx {

PlaybackVehicleController::PlaybackVehicleController(PlaybackData slot, Ref<VehicleLogic> car,
                                                     RacePlaybackPlayer recording)
    : OpponentController(std::move(slot), std::move(car)),
      playbackPlayer(std::move(recording)),
      lastPos(playbackPlayer.EvaluatePosition(0)) {}

void PlaybackVehicleController::Update(float deltaTime) {
    elapsedTime += deltaTime;

    // No car is ever at the origin during a race, so that position means that there is none.
    const Vec3 position = playbackPlayer.EvaluatePosition(elapsedTime);
    // This compares a squared length, so positions within 0.00001 m of the origin count as none.
    if (glm::dot(position, position) >= 1e-10f) {
        const Vec3 step = position - lastPos;
        // `Move` takes forward, side, vertical, hence z, x, y.
        vehicle->Move(step.z, step.x, step.y);
    }
    lastPos = position;

    const VehicleRotateData& pivots = vehicle->VModel->RotateData;
    pivots.BodyTurn1->SetEulerAngles(playbackPlayer.EvaluateRotation1(elapsedTime));
    pivots.BodyTurn2->SetEulerAngles(playbackPlayer.EvaluateRotation2(elapsedTime));
    ShowNitro(playbackPlayer.EvaluateNitroState(elapsedTime));
}

void PlaybackVehicleController::ShowNitro(int state) {
    VehicleModel& model = *vehicle->VModel;
    // State 0 alone switches effects off; 1 and 2 each switch one on without touching the other,
    // and further values change nothing.
    switch (state) {
        case 0:
            model.SetNitro(false);
            model.SetNitroYellow(false);
            break;
        case 1: model.SetNitro(true); break;
        case 2: model.SetNitroYellow(true); break;
        default: break;
    }
}

}  // namespace vx
