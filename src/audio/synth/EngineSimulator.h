// Turns the car's engine inputs into a frequency and a load, adding what makes gear changes audible: the fall, attack
// and wobble of an up-shift, the blip of a down-shift, and the rev of pulling away. Main thread only.
#pragma once

#include "audio/synth/Curve.h"
#include "audio/synth/ModelFile.h"
#include "audio/synth/UpdateParams.h"

namespace vx::ZQ_EngineSound {

class EngineSimulator {
public:
    explicit EngineSimulator(const AccelDecelModelFileHeader& model);

    /// The result's volume is 0: the caller sets it.
    AccelDecelModelUpdateParams Update(const EngineSimulationUpdateParams& params, float deltaTime);

private:
    enum class State {
        Driving,
        UpShiftingFall,
        UpShiftingAttack,
        DownShiftRiseRev,
        DownShiftRiseRelease,
        ClutchRev,
        ClutchMerge
    };

    struct SimulationOutputData {
        float Rpm = 0;
        float Load = 0;
        bool DisableSmoothness = false;
    };

    void UpdateDriving(float deltaTime, int previousGear);
    void UpdateUpShiftFall(float deltaTime);
    void UpdateUpShiftAttack(float deltaTime);
    void UpdateDownShift(float deltaTime);
    void UpdateClutchRev(float deltaTime);
    void UpdateClutchMerge(float deltaTime);

    void StartUpShift();
    void StartAttack();
    void StartClutch();
    /// Glides engine speed and load from where they are, over half a down-shift.
    void StartBlip(State half, float toRpm, float toLoad);
    void Advance(float deltaTime);

    EngineSimulationControlData timings;
    float minFrequency;
    float maxFrequency;

    State state = State::Driving;
    EngineSimulationUpdateParams input;
    SimulationOutputData output;
    Interpolation rpm;
    Interpolation load;
    Oscillation wobblePitch;
    float throttleOffElapsed = 1;
    bool idling = true;
};

}  // namespace vx::ZQ_EngineSound
