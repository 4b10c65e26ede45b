// Plays the grains of one ramp, each stretched to one cycle of the wanted frequency, and chooses the next by a walk
// around a centre grain. A plain value: a crossfade works on a copy. Audio thread only.
#pragma once

#include "audio/synth/ModelFile.h"
#include "base/Enum.h"

#include <random>

namespace vx::ZQ_EngineSound {

enum class WalkState { eUp, eDown, eStay };

/// The chance behind the walks of one synthesiser's players, which no other thread touches.
class GrainWalk {
public:
    explicit GrainWalk(unsigned seed) : generator(seed) {}

    /// The next offset from the centre, within the tuning's grain width and within `lowest` to `highest`, the offsets
    /// that stay in the ramp, which take in 0.
    int NextOffset(const GranularModelControlData& tuning, int previousOffset, int lowest, int highest);

private:
    std::minstd_rand generator;
    std::size_t nextRandom = 0;
};

VX_ENUM(GrainReadState, ePlaying = 0, eFadingIn, eFadingOut);

/// A stretch of a ramp's samples that is to fill `NumberToRead` output samples.
struct GrainReadAction {
    /// The cut-off of a tuning without a low-pass filter, above what anyone hears.
    static constexpr float NoCutoff = 22000;

    const SampleFile* Source = nullptr;
    float StartSample = -1;
    float EndSample = -1;
    int NumberToRead = -1;
    float GrainCentreFrequency = 0;       ///< The frequency that the player plays its grain at, Hz.
    float StartingCrossfadeProgress = 0;  ///< The crossfade's output samples already done when the read begins.
    bool wasCapped = false;               ///< The block ended before the read reached its goal.
    GrainReadState State = GrainReadState::ePlaying;
    /// Where a low-pass filter would follow the tracked harmonic, Hz. The rendering applies no such filter.
    float Cutoff = NoCutoff;

    /// The sound at a share (0..1) of the way through the read.
    [[nodiscard]] float At(float share) const { return Source->At(StartSample + (EndSample - StartSample) * share); }
    [[nodiscard]] std::string ToString() const;
};

/// The ramp has two grains at least: one to play, and the one before it, which leads into it.
class GrainPlayerState {
public:
    GrainPlayerState(const GrainHeader& grain, const GrainFileHeader& ramp, const GranularModelControlData& tuning);

    /// Moves the centre and plays the grain at the walk's edge (`eUp`, `eDown`) or at its last offset (`eStay`).
    void Shift(int centre, WalkState walk, float frequency, int length);
    /// Plays another grain near the same centre.
    void PlayAdjacentGrain(GrainWalk& walk, float frequency, int length);

    GrainReadAction GetReadUntilCrossfade(int maxSamples);
    GrainReadAction GetReadUntilEndOfGrain(int maxSamples);

    /// Steps back to the tail of the grain before the chosen one, which leads into it without a seam.
    void PreCrossfadeSetup();
    /// Steps on to the start of the chosen grain.
    void PostCrossfadeSetup();

    [[nodiscard]] const GrainHeader& GetGrain() const { return pData->pGrains[grainIndex]; }
    [[nodiscard]] int GetCentreIndex() const { return centreIndex; }
    [[nodiscard]] float GetCentreFrequency() const { return centreFrequency; }

private:
    void Play(int offset, float frequency, int length);
    GrainReadAction Read(int count, bool capped);
    [[nodiscard]] float ConvertPitchedToUnpitched(int samples) const;

    const GrainFileHeader* pData;
    const GranularModelControlData* mpControlData;
    int grainIndex;
    int centreIndex;
    int previousOffset = -1;
    float centreFrequency;
    int targetNumberOfSamples;  ///< Output samples for one playing of the grain.
    int currentSample = 0;      ///< Those of them already read.
};

}  // namespace vx::ZQ_EngineSound
