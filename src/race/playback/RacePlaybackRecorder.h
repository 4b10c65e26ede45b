/// Records the player's run: the body's position and tilt a few times a second, and every change of the nitro.
#pragma once

#include "data/shared/RacePlaybackData.h"
#include "data/shared/RaceRules.h"

namespace vx {

class VehicleLogic;

class RacePlaybackRecorder {
public:
    /// The car outlives the recorder.
    explicit RacePlaybackRecorder(const VehicleLogic& vehicle);

    void StartRecording() { isRecording = true; }
    /// Ends the streams with one last sample.
    void StopRecording();
    void Update(float deltaTime);
    void RecordNitroState(int state);

    /// A spinning car needs twice the samples.
    void IncreaseUpdateFrequency() { samplingPeriod = RaceRules::CrashSamplingPeriod; }
    void ResetUpdateFrequency() { samplingPeriod = NormalPeriod; }
    void ForceUpdateNow();

    const RacePlaybackData& GetRecordedData() const { return recorded; }

private:
    static constexpr float NormalPeriod = RaceRules::SamplingPeriod;

    void Sample();

    const VehicleLogic& vehicle;
    RacePlaybackData recorded;
    float samplingPeriod = NormalPeriod;
    /// The first update samples at once.
    float timeSinceSample = NormalPeriod;
    float elapsedTime = 0;
    bool isRecording = false;
    int previousState = -1;
};

}  // namespace vx
