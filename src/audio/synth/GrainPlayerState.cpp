/*
 * Chooses the grain to read next and cuts it into reads that stretch or squeeze the recording to
 * the wanted length. Shift or PlayAdjacentGrain comes first, since it sets the grain and length
 * that PreCrossfadeSetup works from; PostCrossfadeSetup then moves to the start of the chosen
 * grain. Reads advance currentSample, which counts output samples, not recorded ones.
 */
#include "audio/synth/GrainPlayerState.h"

#include <fmt/format.h>

#include <algorithm>

namespace vx::ZQ_EngineSound {

std::string GrainReadAction::ToString() const {
    return fmt::format(
        "[GrainReadAction: StartSample:{}, EndSample:{} NumberToRead:{} GrainCentreFrequency:{} "
        "StartingCrossfadeProgress:{} wasCapped:{} State:{} Cutoff:{} ]",
        StartSample, EndSample, NumberToRead, GrainCentreFrequency, StartingCrossfadeProgress, wasCapped, State,
        Cutoff);
}

int GrainWalk::NextOffset(const GranularModelControlData& tuning, int previousOffset, int lowest, int highest) {
    if (tuning.RandomizationType == TableWalk) {
        static constexpr std::array randoms{-2, 1, 0, -2, 2, 0, -1, 2};
        nextRandom = (nextRandom + 1) % randoms.size();
        const int offset = randoms[nextRandom];
        // PlayAdjacentGrain keeps the centre itself in reach, so 0 is a valid fallback.
        return offset >= lowest && offset <= highest ? offset : 0;
    }
    const int width = tuning.GrainWidth;
    // With a single grain in reach, the walk has to repeat it.
    const bool mayRepeat = width == 0 || lowest == highest;
    std::uniform_int_distribution Rand(-width, width);
    // The redrawing below ends, because whenever a repeat is barred, 0 and a neighbour of it are
    // both in reach.
    int offset = Rand(generator);
    while ((!mayRepeat && offset == previousOffset) || offset < lowest || offset > highest) offset = Rand(generator);
    return offset;
}

GrainPlayerState::GrainPlayerState(const GrainHeader& grain, const GrainFileHeader& ramp,
                                   const GranularModelControlData& tuning)
    : pData(&ramp),
      mpControlData(&tuning),
      grainIndex(grain.Index),
      centreIndex(grain.Index),
      centreFrequency(grain.Frequency),
      targetNumberOfSamples(grain.SizeOfGrain) {}

void GrainPlayerState::Shift(int centre, WalkState walk, float frequency, int length) {
    // Grain 0 is never chosen, because nothing leads into it.
    centreIndex = std::max(centre, 1);
    const int width = mpControlData->GrainWidth;
    // With a centre of 8 and a width of 2, eUp plays grain 10, or grain 8 if the ramp ends before
    // that.
    const int offset = walk == WalkState::eStay ? previousOffset : walk == WalkState::eUp ? width : -width;
    const bool inRamp = centreIndex + offset >= 1 && centreIndex + offset < pData->NumberOfGrains;
    Play(inRamp ? offset : 0, frequency, length);
}

void GrainPlayerState::PlayAdjacentGrain(GrainWalk& walk, float frequency, int length) {
    const int width = mpControlData->GrainWidth;
    // Grain 0 is never played, because nothing leads into it.
    const int first = 1, last = pData->NumberOfGrains - 1;
    // The centre leaves room for the walk's whole width on either side, or for as much as a small ramp has.
    const int room = std::min(width, (last - first) / 2);
    // Ten grains and a width of 2 keep the centre within 3 to 7; four grains leave room for 1, so
    // the centre is 2.
    centreIndex = std::clamp(centreIndex, first + room, last - room);
    Play(walk.NextOffset(*mpControlData, previousOffset, first - centreIndex, last - centreIndex), frequency, length);
}

void GrainPlayerState::Play(int offset, float frequency, int length) {
    grainIndex = centreIndex + offset;
    previousOffset = offset;
    centreFrequency = frequency;
    targetNumberOfSamples = length;
}

GrainReadAction GrainPlayerState::GetReadUntilCrossfade(int maxSamples) {
    const int left = targetNumberOfSamples - mpControlData->CrossfadeDuration - currentSample;
    // With a length of 400, a crossfade of 50 and 300 played, a request for 128 gets 50, uncapped.
    // A request for exactly 50 counts as capped, and the read after it is empty and uncapped.
    return Read(std::min(maxSamples, left), maxSamples <= left);
}

GrainReadAction GrainPlayerState::GetReadUntilEndOfGrain(int maxSamples) {
    const int left = targetNumberOfSamples - currentSample;
    // An exact fit is uncapped here, so the end of the grain shows in the same read.
    return Read(std::min(maxSamples, left), maxSamples < left);
}

GrainReadAction GrainPlayerState::Read(int count, bool capped) {
    // Taken before currentSample moves on, so that each read starts where the last one ended.
    const float start = GetGrain().OffsetIntoWav + ConvertPitchedToUnpitched(currentSample);
    currentSample += count;
    const float cutoff = mpControlData->LowPassEnabled
                             ? centreFrequency * static_cast<float>(mpControlData->HarmonicToTrack)
                             : GrainReadAction::NoCutoff;
    return {.Source = &pData->pSampleFile,
            .StartSample = start,
            .EndSample = start + ConvertPitchedToUnpitched(count),
            .NumberToRead = count,
            .GrainCentreFrequency = centreFrequency,
            .wasCapped = capped,
            .Cutoff = cutoff};
}

void GrainPlayerState::PreCrossfadeSetup() {
    --grainIndex;
    // Only the tail is played, as the lead into the chosen grain: a length of 400 and a crossfade
    // of 50 start at 350.
    currentSample = targetNumberOfSamples - mpControlData->CrossfadeDuration;
}

void GrainPlayerState::PostCrossfadeSetup() {
    ++grainIndex;
    currentSample = 0;
}

float GrainPlayerState::ConvertPitchedToUnpitched(int samples) const {
    // A grain of 500 samples played in 400 advances 1.25 recorded samples per output sample, so a
    // shorter length sounds higher. The length must not be 0.
    return static_cast<float>(samples) * static_cast<float>(GetGrain().SizeOfGrain) /
           static_cast<float>(targetNumberOfSamples);
}

}  // namespace vx::ZQ_EngineSound
