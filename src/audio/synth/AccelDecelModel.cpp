/*
 * Builds the engine sound from short grains of a recorded acceleration ramp, joined by an optional
 * deceleration ramp and an idle loop. Update stores the wanted frequency, load and volume; Write
 * fills a block by alternating between playing the current grains and crossfading to the next
 * ones. The next grains are chosen only when a crossfade starts, so the pitch moves grain by grain
 * towards the request. Render is the common output of both states and glides the mix ratios, while
 * the idle loop is laid over the finished block.
 */
#include "audio/synth/AccelDecelModel.h"

#include "audio/synth/Curve.h"
#include "base/Log.h"

#include <algorithm>
#include <cmath>

namespace vx::ZQ_EngineSound {
namespace {

constexpr float InaudibleIdleRatio = 0.001f;

/// Like std::clamp, but NaN gives `min`.
float ClampNumber(float value, float min, float max) {
    return value > min ? std::min(value, max) : min;
}

}  // namespace

// Playback starts on the first accel grain, so the ramp must have one, and the decel grain is
// matched to its frequency. `crossfadeGrains` is copied before the decel player exists, which does
// no harm because StartCrossfade copies `currentGrains` again before the first use.
AccelDecelModel::AccelDecelModel(const AccelDecelModelFileHeader& model, bool enableDecel, unsigned seed)
    : localData(model),
      modelControlData(model.mModelControlData),
      updateParams{.Frequency = model.AccelRamp.pGrains[0].Frequency},
      targetNumberOfSamples(model.AccelRamp.pGrains[0].SizeOfGrain),
      walk(seed),
      currentGrains{{model.AccelRamp.pGrains[0], model.AccelRamp, modelControlData}, {}},
      crossfadeGrains(currentGrains) {
    const float frequency = updateParams.Frequency;
    if (enableDecel && model.DecelRamp) {
        const GrainHeader& grain = model.DecelRamp->BinarySearchForGrainDecel(frequency, modelControlData.GrainWidth);
        targetNumberOfSamples = CycleLength(frequency);
        currentGrains.Decel.emplace(grain, *model.DecelRamp, modelControlData)
            .Shift(grain.Index, WalkState::eStay, frequency, targetNumberOfSamples);
    } else if (enableDecel) {
        Log::Error("Decel is enabled, but no decelRamp data found in the mod file");
    }
    if (model.IdleSampleFile) idlePlayer.emplace(*model.IdleSampleFile);
    // Comes last, because the targets depend on whether there is an idle player and a decel ramp.
    mCurrentMixRatios = GetMixTargets(frequency);
}

void AccelDecelModel::Update(const AccelDecelModelUpdateParams& params) {
    updateParams = params;
    // The range is that of the accel ramp even for the decel grains. The minimum also stands in
    // for NaN, which would otherwise spread into cycle lengths and grain searches.
    updateParams.Frequency =
        ClampNumber(params.Frequency, localData.AccelRamp.MinFrequency, localData.AccelRamp.MaxFrequency);
    updateParams.Load = ClampNumber(params.Load, 0, 1);
    targetNumberOfSamples = CycleLength(updateParams.Frequency);
}

void AccelDecelModel::Write(std::span<float> output) {
    const MixRatios atBlockStart = mCurrentMixRatios;
    std::span<float> rest = output;
    // Both states consume the front of `rest` and tell whether the block is full. With room for
    // 512 samples and 300 left before the crossfade, PlayNormal writes 300 and CrossFade goes on
    // with 212.
    for (bool complete = output.empty(); !complete;)
        complete = state == GrainState::Playing ? PlayNormal(rest) : CrossFade(rest);
    // Has to follow the loop, since Render overwrites the output instead of adding to it.
    MixIdleLoop(output, atBlockStart);
}

template <class AccelSound, class DecelSound>
void AccelDecelModel::Render(std::span<float> output, AccelSound accel, DecelSound decel) {
    // An empty piece must not reach the next lines, which would move the ratios to their targets
    // without a sample to glide over.
    if (output.empty()) return;
    const Gains from = GetGains(mCurrentMixRatios);
    // The targets follow the frequency of the grain being played, not the one requested, so the
    // mix changes together with the audible pitch.
    mCurrentMixRatios = GetMixTargets(currentGrains.Accel.GetCentreFrequency());
    const Gains to = GetGains(mCurrentMixRatios);
    const bool withDecel = DecelEnabled();
    const int count = static_cast<int>(output.size());
    for (int i = 0; i < count; ++i) {
        // The share stays below 1: four samples get 0, 0.25, 0.5 and 0.75, and the next piece
        // starts from the full target.
        const float share = static_cast<float>(i) / static_cast<float>(count);
        output[i] = accel(share) * Utils::Lerp(from.Accel, to.Accel, share);
        if (withDecel) output[i] += decel(share) * Utils::Lerp(from.Decel, to.Decel, share);
    }
}

bool AccelDecelModel::PlayNormal(std::span<float>& output) {
    const int room = static_cast<int>(output.size());
    const GrainReadAction accel = currentGrains.Accel.GetReadUntilCrossfade(room);
    const GrainReadAction decel = DecelEnabled() ? currentGrains.Decel->GetReadUntilCrossfade(room) : GrainReadAction{};
    Render(
        output.first(accel.NumberToRead), [&](float share) { return accel.At(share); },
        [&](float share) { return decel.At(share); });
    output = output.subspan(accel.NumberToRead);
    // An uncapped read ended at the crossfade point and not at the end of the block, so the state
    // changes and Write carries on.
    if (!accel.wasCapped) StartCrossfade();
    return accel.wasCapped;
}

void AccelDecelModel::StartCrossfade() {
    // The next players begin as copies of the current ones, so ProcessNextGrain chooses relative
    // to the present position while `currentGrains` keeps its old grain for fading out.
    crossfadeGrains = currentGrains;
    ProcessNextGrain();
    crossfadeGrains.Accel.PreCrossfadeSetup();
    if (DecelEnabled()) crossfadeGrains.Decel->PreCrossfadeSetup();
    currentCrossfadeLocation = 0;
    state = GrainState::Crossfading;
}

bool AccelDecelModel::CrossFade(std::span<float>& output) {
    const int room = static_cast<int>(output.size());
    const auto fading = [this](GrainReadAction read, GrainReadState state) {
        read.State = state;
        read.StartingCrossfadeProgress = static_cast<float>(currentCrossfadeLocation);
        return read;
    };
    using enum GrainReadState;
    const GrainReadAction accelOut = fading(currentGrains.Accel.GetReadUntilEndOfGrain(room), eFadingOut);
    const GrainReadAction accelIn = fading(crossfadeGrains.Accel.GetReadUntilEndOfGrain(room), eFadingIn);
    const int count = accelOut.NumberToRead;
    // Limited to `count`, so that the decel players do not read further than the accel grain that
    // sets the length of the piece.
    const GrainReadAction decelOut =
        DecelEnabled() ? fading(currentGrains.Decel->GetReadUntilEndOfGrain(count), eFadingOut) : GrainReadAction{};
    const GrainReadAction decelIn =
        DecelEnabled() ? fading(crossfadeGrains.Decel->GetReadUntilEndOfGrain(count), eFadingIn) : GrainReadAction{};

    const auto blend = [&](const GrainReadAction& out, const GrainReadAction& in, float share) {
        // With a crossfade of 100 samples, 60 of them done and 40 in this piece, a share of 0.5
        // gives (60 + 20) / 100, or 80 percent of the new grain.
        const float progress = in.StartingCrossfadeProgress + share * static_cast<float>(count);
        return Utils::Lerp(out.At(share), in.At(share),
                           progress / static_cast<float>(modelControlData.CrossfadeDuration));
    };
    Render(
        output.first(count), [&](float share) { return blend(accelOut, accelIn, share); },
        [&](float share) { return blend(decelOut, decelIn, share); });
    output = output.subspan(count);
    currentCrossfadeLocation += count;
    // The block filled up before the fade ended. State and location are kept, so the next Write
    // resumes the same fade.
    if (accelOut.wasCapped) return true;

    currentGrains = crossfadeGrains;
    currentGrains.Accel.PostCrossfadeSetup();
    if (DecelEnabled()) currentGrains.Decel->PostCrossfadeSetup();
    state = GrainState::Playing;
    return output.empty();
}

void AccelDecelModel::ProcessNextGrain() {
    const float wanted = updateParams.Frequency;
    const float current = currentGrains.Accel.GetCentreFrequency();
    if (wanted == current) {
        crossfadeGrains.Accel.PlayAdjacentGrain(walk, wanted, targetNumberOfSamples);
        if (DecelEnabled()) crossfadeGrains.Decel->PlayAdjacentGrain(walk, wanted, targetNumberOfSamples);
        return;
    }
    // One smoothing step is taken per grain and not per block, so the block size does not set the
    // pace of the approach.
    const float smoothed = Utils::Smooth(wanted, current, modelControlData.RPMSmoothness);
    const int length = CycleLength(smoothed);
    ApproachWithAccelGrain(smoothed, length);
    if (DecelEnabled()) FollowWithDecelGrain(smoothed, length);
}

void AccelDecelModel::ApproachWithAccelGrain(float frequency, int length) {
    const GrainFileHeader& ramp = localData.AccelRamp;
    GrainPlayerState& player = crossfadeGrains.Accel;
    const float wanted = updateParams.Frequency;
    const int width = modelControlData.GrainWidth;
    const int centre = player.GetCentreIndex();
    const int match = ramp.BinarySearchForGrainAccel(frequency, width).Index;
    const bool rising = frequency < wanted;

    // A new match is taken at once. When smoothing is too slow to leave the centre grain, a target
    // at or beyond the neighbour forces one step: with grains at 50 and 51 Hz and 60 wanted, a
    // smoothed 50.3 that still matches the first moves on to the second.
    if (match != centre) {
        // GrainWidth grains must remain above the centre: of 100 grains with a width of 3, index
        // 96 is the highest centre.
        player.Shift(match, WalkState::eStay, frequency, length);
    } else if (rising && centre != ramp.NumberOfGrains - 1 - width && wanted >= ramp.pGrains[centre + 1].Frequency) {
        player.Shift(centre + 1, WalkState::eUp, frequency, length);
    } else if (!rising && wanted < ramp.pGrains[centre - 1].Frequency) {
        player.Shift(centre - 1, WalkState::eDown, frequency, length);
    } else {
        // Close enough: hold this frequency until the next update.
        player.PlayAdjacentGrain(walk, frequency, length);
        updateParams.Frequency = frequency;
    }
}

void AccelDecelModel::FollowWithDecelGrain(float frequency, int length) {
    GrainPlayerState& player = *crossfadeGrains.Decel;
    const int centre = player.GetCentreIndex();
    const int match = localData.DecelRamp->BinarySearchForGrainDecel(frequency, modelControlData.GrainWidth).Index;
    if (match == centre)
        player.PlayAdjacentGrain(walk, frequency, length);
    else
        player.Shift(match, centre < match ? WalkState::eDown : WalkState::eUp, frequency, length);
}

void AccelDecelModel::MixIdleLoop(std::span<float> output, const MixRatios& ratios) {
    if (!idlePlayer) return;
    const float volume =
        ratios.IdleRatio * modelControlData.IdleVolume * modelControlData.MasterVolume * updateParams.Volume;
    // Below the limit the loop is faded out and not just skipped, which would end it abruptly.
    if (ratios.IdleRatio > InaudibleIdleRatio)
        idlePlayer->Mix(output, {.Volume = volume, .Pitch = ratios.IdlePitch});
    else
        idlePlayer->FadeOut(output);
}

MixRatios AccelDecelModel::GetMixTargets(float frequency) const {
    const float offLoad = 1 - updateParams.Load;
    // A load of 0.25 gives the off-load parts 0.75. At full load they are 0, and so is the idle
    // loop at any frequency.
    MixRatios ratios{updateParams.Load, offLoad, offLoad, 0, 0};
    const float threshold = GetIdleThreshold();
    if (idlePlayer && frequency < threshold) {
        const float lowest = localData.AccelRamp.MinFrequency;
        // Past the test the lowest frequency lies below the threshold, so the divisor is positive.
        // From 20 Hz to a threshold of 40, a frequency of 30 gives a share of 0.5 and an idle
        // pitch of 1.5.
        const float share = frequency > lowest ? (frequency - lowest) / (threshold - lowest) : 0;
        ratios.FilteredAccelRatio = ratios.DecelRampRatio = offLoad * Curve::Convert(share, Curve::CURVE_TYPE_SINE);
        ratios.IdleRatio = offLoad * Curve::Convert(1 - share, Curve::CURVE_TYPE_SINE);
        ratios.IdlePitch = frequency / lowest;
    }
    return ratios;
}

float AccelDecelModel::GetIdleThreshold() const {
    // A threshold of 0 switches the idle loop off, as no positive frequency lies below it.
    if (!DecelEnabled()) return 0;
    if (modelControlData.IdleTechnique == IDLE_TECHNIQUE_RAMPIN)
        return Utils::Lerp(localData.AccelRamp.MinFrequency, localData.AccelRamp.MaxFrequency,
                           modelControlData.IdleRampIn);
    return modelControlData.IdleTechnique == IDLE_TECHNIQUE_COVERUP ? localData.DecelRamp->MinFrequency : 0;
}

AccelDecelModel::Gains AccelDecelModel::GetGains(const MixRatios& ratios) const {
    const AccelDecelModelControlData& tuning = modelControlData;
    const float volume = tuning.MasterVolume * updateParams.Volume;
    // The On and Off volumes are weighted by load. With 1 and 0.5 at a load of 0.25, accel gets
    // 0.25 + 0.375 = 0.625 before the overall volume.
    return {volume * (tuning.AccelVolume_On * ratios.AccelRatio + tuning.AccelVolume_Off * ratios.FilteredAccelRatio),
            volume * (tuning.DecelVolume_On * ratios.AccelRatio + tuning.DecelVolume_Off * ratios.DecelRampRatio)};
}

int AccelDecelModel::CycleLength(float frequency) const {
    // Samples in one cycle, to the nearest whole: 44100 samples a second at 440 Hz give 100. The
    // frequency must be above zero.
    return static_cast<int>(std::nearbyint(localData.AccelRamp.SamplingRate / frequency));
}

}  // namespace vx::ZQ_EngineSound
