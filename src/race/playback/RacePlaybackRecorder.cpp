/*
 * Samples the car's position and body angles into byte streams, and appends a nitro record only
 * when the state differs from the last one. All three streams share one clock, which advances in
 * `Update` only while recording, so the position and rotation of one sample carry the same time.
 */
#include "race/playback/RacePlaybackRecorder.h"

#include "data/shared/PlaybackRecords.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/visual/VehicleModel.h"

namespace vx {

RacePlaybackRecorder::RacePlaybackRecorder(const VehicleLogic& vehicle) : vehicle(vehicle) {
    // Room for five minutes, so that the streams do not grow in mid-race.
    constexpr size_t ExpectedRecords = 1500;
    recorded.positionData.reserve(ExpectedRecords * PositionRecord::Size);
    recorded.rotationData.reserve(ExpectedRecords * RotationRecord::Size);
    recorded.nitroData.reserve(ExpectedRecords * NitroRecord::Size);
}

void RacePlaybackRecorder::StopRecording() {
    isRecording = false;
    // Called directly, since `ForceUpdateNow` does nothing once the flag is cleared.
    Sample();
}

void RacePlaybackRecorder::Update(float deltaTime) {
    if (!isRecording) return;
    elapsedTime += deltaTime;
    timeSinceSample += deltaTime;
    if (timeSinceSample >= samplingPeriod) Sample();
}

void RacePlaybackRecorder::RecordNitroState(int state) {
    if (state == previousState) return;
    NitroRecord{elapsedTime, static_cast<uint8_t>(state)}.AppendTo(recorded.nitroData);
    previousState = state;
}

void RacePlaybackRecorder::ForceUpdateNow() {
    if (isRecording) Sample();
}

void RacePlaybackRecorder::Sample() {
    const VehicleRotateData& pivots = vehicle.VModel->RotateData;
    PositionRecord{elapsedTime, vehicle.Model->Position()}.AppendTo(recorded.positionData);
    RotationRecord{elapsedTime, pivots.BodyTurn1->EulerAngles(), pivots.BodyTurn2->EulerAngles()}.AppendTo(
        recorded.rotationData);
    // The overshoot is dropped, not carried over, so regular samples drift with the frame times.
    // Each record therefore carries its own time.
    timeSinceSample = 0;
}

}  // namespace vx
