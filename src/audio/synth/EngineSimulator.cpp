/*
 * Runs a state machine, one step per Update, that yields an engine speed and a load. While
 * driving, both follow the input; a gear change, or a press of the throttle from idle, hands them
 * to timed glides that lead back to driving. The states share the rpm and load glides, so whatever
 * enters a state must first set up the glides it will read.
 */
#include "audio/synth/EngineSimulator.h"

#include <algorithm>

namespace vx::ZQ_EngineSound {
namespace {

constexpr float MAX_THROTTLE_PER_FRAME = 0.25f;
/// Below this the throttle is released, above it pressed; exactly here it is neither.
constexpr float ThrottleThreshold = 0.3f;
constexpr float ClutchAbortThrottle = 0.2f;
constexpr float IdleRpm = 0.05f;
constexpr float SecondsBeforeIdling = 1;
constexpr float UpShiftLoadFallSeconds = 0.1f;

}  // namespace

EngineSimulator::EngineSimulator(const AccelDecelModelFileHeader& model)
    : timings(model.mEngineSimulationControlData),
      minFrequency(model.AccelRamp.MinFrequency),
      maxFrequency(model.AccelRamp.MaxFrequency) {}

AccelDecelModelUpdateParams EngineSimulator::Update(const EngineSimulationUpdateParams& params, float deltaTime) {
    // The gear is remembered in every state but compared only while driving, so a change that
    // arrives during a glide starts no shift of its own.
    const int previousGear = input.Gear;
    input = params;
    switch (state) {
        case State::Driving: UpdateDriving(deltaTime, previousGear); break;
        case State::UpShiftingFall: UpdateUpShiftFall(deltaTime); break;
        case State::UpShiftingAttack: UpdateUpShiftAttack(deltaTime); break;
        case State::DownShiftRiseRev:
        case State::DownShiftRiseRelease: UpdateDownShift(deltaTime); break;
        case State::ClutchRev: UpdateClutchRev(deltaTime); break;
        case State::ClutchMerge: UpdateClutchMerge(deltaTime); break;
    }
    return {.Frequency = Utils::Lerp(minFrequency, maxFrequency, output.Rpm),
            .Load = output.Load,
            .DisableSmoothness = output.DisableSmoothness};
}

void EngineSimulator::UpdateDriving(float deltaTime, int previousGear) {
    if (input.Gear > previousGear) {
        StartUpShift();
        return;
    }
    if (input.Gear < previousGear) {
        StartBlip(State::DownShiftRiseRev, 1, 1);
        return;
    }

    // The limit is per call, not per second: a full press takes four calls to bring the load from
    // 0 to 1, whatever deltaTime is.
    output.Load += std::clamp(input.Throttle - output.Load, -MAX_THROTTLE_PER_FRAME, MAX_THROTTLE_PER_FRAME);
    output.Rpm = input.Rpm;
    throttleOffElapsed = input.Throttle < ThrottleThreshold ? throttleOffElapsed + deltaTime : 0;
    // Tested before idling is recomputed, because this press has just reset throttleOffElapsed,
    // which clears the flag.
    if (idling && input.Throttle > ThrottleThreshold) StartClutch();
    idling = input.Rpm < IdleRpm && throttleOffElapsed >= SecondsBeforeIdling;
}

void EngineSimulator::StartUpShift() {
    state = State::UpShiftingFall;
    output.DisableSmoothness = true;
    rpm.Init(output.Rpm, input.Rpm, timings.UpShiftDuration);
    load.Init(output.Load, 0, UpShiftLoadFallSeconds);
}

void EngineSimulator::UpdateUpShiftFall(float deltaTime) {
    Advance(deltaTime);
    if (!rpm.IsFinished()) return;
    if (input.Throttle > ThrottleThreshold)
        StartAttack();
    else
        state = State::Driving;
}

void EngineSimulator::StartAttack() {
    state = State::UpShiftingAttack;
    // The attack starts above the new speed, by a share of the way to the top, and settles back.
    // At speed 0.6 and a share of 0.25 it starts from 0.7.
    rpm.Init(Utils::Lerp(input.Rpm, 1, timings.UpShiftAttackRPM), input.Rpm, timings.UpShiftAttackDuration);
    load.Init(0, output.Load, timings.UpShiftAttackThrottleTime);
    wobblePitch = {.Amp = timings.UpShiftWobblePitchAmp,
                   .Freq = timings.UpShiftWobblePitchFreq,
                   .FadeDuration = timings.UpShiftWobbleEnabled ? timings.UpShiftWobbleDuration : 0,
                   .ConstantOffset = 1};
}

void EngineSimulator::UpdateUpShiftAttack(float deltaTime) {
    // The wobble is a factor around 1, so it dies away into the plain glide. The glide's end
    // follows the input, so driving resumes without a jump in speed.
    output.Rpm = rpm.Update(deltaTime, input.Rpm) * wobblePitch.Update(deltaTime);
    output.Load = load.Update(deltaTime, input.Throttle);
    if (rpm.IsFinished() && wobblePitch.IsFinished()) {
        output.DisableSmoothness = false;
        state = State::Driving;
    }
}

void EngineSimulator::StartBlip(State half, float toRpm, float toLoad) {
    state = half;
    rpm.Init(output.Rpm, toRpm, timings.DownShiftDuration / 2);
    load.Init(output.Load, toLoad, timings.DownShiftDuration / 2);
}

void EngineSimulator::UpdateDownShift(float deltaTime) {
    Advance(deltaTime);
    if (!rpm.IsFinished()) return;
    // The second half aims at the input as it stands at this moment; later changes take effect
    // once driving resumes.
    if (state == State::DownShiftRiseRev)
        StartBlip(State::DownShiftRiseRelease, input.Rpm, input.Throttle);
    else
        state = State::Driving;
}

void EngineSimulator::StartClutch() {
    state = State::ClutchRev;
    rpm.Init(output.Rpm, timings.ClutchRPMSpike, timings.ClutchRPMSpikeDuration, Curve::CURVE_TYPE_S_CURVE);
    load.Init(output.Load, 1, timings.ClutchRPMSpikeDuration);
}

void EngineSimulator::UpdateClutchRev(float deltaTime) {
    Advance(deltaTime);
    // The abort level lies below the level that starts the rev, so a throttle hovering around the
    // latter does not cancel it.
    const bool aborted = input.Throttle < ClutchAbortThrottle;
    if (!aborted && !rpm.IsFinished()) return;
    const float spike = timings.ClutchRPMSpike;
    // After an abort, the merge is shorter the nearer the input is to the spike: with a spike of
    // 0.5 and an input of 0.2 it lasts 0.6 of the spike's duration. At or above the spike it lasts
    // 0 and ends on the next update.
    const float shareToFall = spike > input.Rpm ? (spike - input.Rpm) / spike : 0;
    state = State::ClutchMerge;
    rpm.Init(output.Rpm, input.Rpm, aborted ? timings.ClutchRPMSpikeDuration * shareToFall : timings.ClutchRPMMergeTime,
             Curve::CURVE_TYPE_S_CURVE);
}

void EngineSimulator::UpdateClutchMerge(float deltaTime) {
    output.Load = input.Throttle;
    output.Rpm = rpm.Update(deltaTime, input.Rpm);
    if (rpm.IsFinished()) state = State::Driving;
}

void EngineSimulator::Advance(float deltaTime) {
    output.Rpm = rpm.Update(deltaTime);
    output.Load = load.Update(deltaTime);
}

}  // namespace vx::ZQ_EngineSound
