// The granular synthesiser. It plays one grain (one engine cycle) after another at the wanted frequency, joined by
// short crossfades. The on-load and off-load ramps run in lockstep and are mixed by the load; the idle loop comes in at
// the bottom of the range. Once made it belongs to one thread, and never allocates.
#pragma once

#include "audio/synth/GrainPlayerState.h"
#include "audio/synth/SamplePlayer.h"
#include "audio/synth/UpdateParams.h"

namespace vx::ZQ_EngineSound {

struct MixRatios {
    float AccelRatio = 0;
    float FilteredAccelRatio = 0;
    float DecelRampRatio = 0;
    float IdleRatio = 0;
    float IdlePitch = 1;
};

class AccelDecelModel {
public:
    /// `model` has passed validation and outlives the synthesiser.
    AccelDecelModel(const AccelDecelModelFileHeader& model, bool enableDecel, unsigned seed);

    void Update(const AccelDecelModelUpdateParams& params);
    /// Fills `output` with mono samples at the acceleration ramp's rate.
    void Write(std::span<float> output);

    [[nodiscard]] bool DecelEnabled() const { return currentGrains.Decel.has_value(); }

private:
    enum class GrainState { Playing, Crossfading };

    struct Players {
        GrainPlayerState Accel;
        std::optional<GrainPlayerState> Decel;
    };

    struct Gains {
        float Accel;
        float Decel;
    };

    /// Each writes to the front of `output`, takes that off, and tells whether the block is complete.
    bool PlayNormal(std::span<float>& output);
    bool CrossFade(std::span<float>& output);
    /// Renders one read of each ramp through the mix, which glides to its new target meanwhile.
    template <class AccelSound, class DecelSound>
    void Render(std::span<float> output, AccelSound accel, DecelSound decel);

    void StartCrossfade();
    void ProcessNextGrain();
    void ApproachWithAccelGrain(float frequency, int length);
    void FollowWithDecelGrain(float frequency, int length);

    void MixIdleLoop(std::span<float> output, const MixRatios& ratios);
    [[nodiscard]] MixRatios GetMixTargets(float frequency) const;
    [[nodiscard]] float GetIdleThreshold() const;
    [[nodiscard]] Gains GetGains(const MixRatios& ratios) const;
    [[nodiscard]] int CycleLength(float frequency) const;

    const AccelDecelModelFileHeader& localData;
    const AccelDecelModelControlData& modelControlData;
    AccelDecelModelUpdateParams updateParams;
    int targetNumberOfSamples;

    GrainWalk walk;
    Players currentGrains;
    Players crossfadeGrains;
    std::optional<SamplePlayer> idlePlayer;
    GrainState state = GrainState::Playing;
    int currentCrossfadeLocation = 0;
    MixRatios mCurrentMixRatios;
};

}  // namespace vx::ZQ_EngineSound
