/*
 * Tests a loaded model group by group and throws at the first broken rule. The order counts: the
 * grain width and crossfade are tested before they serve as limits for the ramps, and
 * ValidateGrains makes sure that a first grain exists before ValidateRange reads it. The idle loop
 * comes last because its limit divides by the acceleration ramp's MinFrequency, which is known to
 * be above zero by then.
 */
#include "audio/synth/ModelValidation.h"

#include "audio/synth/ModelFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vx::ZQ_EngineSound {
namespace {

/// No volume, timing or share comes near this; it keeps every product of them finite.
constexpr double MaxMagnitude = 1000;
constexpr double MinSamplingRate = 1000;
constexpr double MaxSamplingRate = 384000;
// A grain's size is a 16-bit field, so no cycle is longer than 65535 samples. Its index is 16 bits
// too, which allows one grain more than this, 0 to 65535.
constexpr double MaxGrainSize = std::numeric_limits<std::uint16_t>::max();

void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

/// Also refuses NaN.
void RequireWithin(const char* field, double value, double min, double max) {
    // Every comparison with NaN is false, so the negated form throws on it; `value < min || value
    // > max` would let it pass.
    if (!(value >= min && value <= max))
        throw std::runtime_error(fmt::format("{} is {:g}, outside {:g} to {:g}", field, value, min, max));
}

// Bounds the size of the values, not their sign, so negative ones pass. A field that is not in the
// list, such as UpShiftWobbleVolAmp, goes unchecked and must be added before code relies on it.
void ValidateTimings(const EngineSimulationControlData& timings) {
    for (const float value : {timings.UpShiftDuration, timings.UpShiftAttackDuration, timings.UpShiftAttackRPM,
                              timings.UpShiftAttackThrottleTime, timings.UpShiftWobblePitchFreq,
                              timings.UpShiftWobblePitchAmp, timings.UpShiftWobbleDuration, timings.DownShiftDuration,
                              timings.ClutchRPMSpike, timings.ClutchRPMSpikeDuration, timings.ClutchRPMMergeTime})
        RequireWithin("a shift or clutch setting", value, -MaxMagnitude, MaxMagnitude);
}

void ValidateTuning(const AccelDecelModelControlData& tuning) {
    for (const float volume : {tuning.MasterVolume, tuning.AccelVolume_Off, tuning.AccelVolume_On,
                               tuning.DecelVolume_Off, tuning.DecelVolume_On, tuning.IdleVolume})
        RequireWithin("a volume", volume, -MaxMagnitude, MaxMagnitude);
    RequireWithin("IdleRampIn", tuning.IdleRampIn, -MaxMagnitude, MaxMagnitude);
    // A grain covers one part in RPMSmoothness of the way to the wanted frequency: 1 goes all the
    // way at once, while 0.5 would go twice as far as wanted.
    RequireWithin("RPMSmoothness", tuning.RPMSmoothness, 1, MaxMagnitude);
    RequireWithin("CrossfadeDuration", tuning.CrossfadeDuration, 1, MAX_CROSSFADE_SIZE);
    // The table walk needs a width of 2 at least. The others may have 0, which keeps them on the
    // centre grain.
    RequireWithin("GrainWidth", tuning.GrainWidth, tuning.RandomizationType == TableWalk ? 2 : 0, MaxMagnitude);
    Require(tuning.RandomizationType != 2 && tuning.RandomizationType != 3, "RandomizationType 2 and 3 have no walk");
}

void ValidateGrains(const GrainFileHeader& ramp, int grainWidth, bool rising) {
    // Room for a centre, the walk on both sides and one grain to lead in: a width of 2 needs 6
    // grains, and both searches then have grain 3 as their only choice.
    RequireWithin("NumberOfGrains", ramp.NumberOfGrains, 2 * grainWidth + 2, MaxGrainSize + 1);
    Require(!ramp.pSampleFile.pSamples.empty(), "a ramp has no samples");
    int index = 0;
    for (const GrainHeader& grain : ramp.pGrains) {
        // The sum is made in double, as a float could round an end just past the samples down to
        // DataLength. An offset of 900 with 100 samples fits a length of 1000; 900.5 does not.
        const bool inSamples =
            grain.OffsetIntoWav >= 0 &&
            static_cast<double>(grain.OffsetIntoWav) + grain.SizeOfGrain <= ramp.pSampleFile.DataLength;
        // Each grain's Index must equal its place in the ramp, counted from 0. The negated test
        // also refuses a NaN frequency, which would upset the test of order below.
        if (grain.Index != index++ || !inSamples || !(grain.Frequency > 0))
            throw std::runtime_error("a grain is out of place: " + grain.ToString());
    }
    // Neighbours of equal frequency pass. The searches halve the ramp and would land on wrong
    // grains without this order.
    const bool sorted = rising ? std::ranges::is_sorted(ramp.pGrains, std::less{}, &GrainHeader::Frequency)
                               : std::ranges::is_sorted(ramp.pGrains, std::greater{}, &GrainHeader::Frequency);
    Require(sorted, "a ramp's grains are not in order of frequency");
}

/// Playing starts on the first grain as it is and then stays in the ramp's range; every cycle must outlast a crossfade.
void ValidateRange(const GrainFileHeader& ramp, int crossfade) {
    // With the same number as both limits, the ramp must have exactly the tuning's crossfade.
    RequireWithin("the acceleration ramp's CrossfadeDuration", ramp.ControlData.CrossfadeDuration, crossfade,
                  crossfade);
    RequireWithin("SamplingRate", ramp.SamplingRate, MinSamplingRate, MaxSamplingRate);
    // A cycle lasts SamplingRate / frequency samples. At 48000 Hz with a crossfade of 40, the
    // limits are about 0.73 Hz, for 65535 samples, and 1170.7 Hz, for 41.
    const double lowest = ramp.SamplingRate / MaxGrainSize;
    const double highest = ramp.SamplingRate / (crossfade + 1.0);
    RequireWithin("MinFrequency", ramp.MinFrequency, lowest, highest);
    RequireWithin("MaxFrequency", ramp.MaxFrequency, ramp.MinFrequency, highest);
    RequireWithin("the first grain's Frequency", ramp.pGrains[0].Frequency, lowest, highest);
    RequireWithin("the first grain's SizeOfGrain", ramp.pGrains[0].SizeOfGrain, crossfade + 1, MaxGrainSize);
}

// The loop must be longer than its largest step, since SamplePlayer wraps by a single subtraction.
// A range of 20 to 200 Hz gives a pitch of 10, so 13 samples are the fewest that pass.
void ValidateIdleLoop(const SampleFile& idle, const GrainFileHeader& accelRamp) {
    const float highestPitch =
        std::max(accelRamp.MaxFrequency, accelRamp.pGrains[0].Frequency) / accelRamp.MinFrequency;
    Require(!idle.pSamples.empty(), "the idle loop has no samples");
    Require(static_cast<float>(idle.DataLength) > highestPitch + 2, "the idle loop is too short");
}

}  // namespace

void Validate(const AccelDecelModelFileHeader& model) {
    const AccelDecelModelControlData& tuning = model.mModelControlData;
    ValidateTimings(model.mEngineSimulationControlData);
    ValidateTuning(tuning);
    ValidateGrains(model.AccelRamp, tuning.GrainWidth, true);
    ValidateRange(model.AccelRamp, tuning.CrossfadeDuration);
    if (model.DecelRamp) {
        ValidateGrains(*model.DecelRamp, tuning.GrainWidth, false);
        // ValidateRange is for the acceleration ramp alone; of this ramp's range, just the lower
        // end is bounded, and it may be 0.
        RequireWithin("the deceleration ramp's MinFrequency", model.DecelRamp->MinFrequency, 0, MaxSamplingRate);
    }
    if (model.IdleSampleFile) ValidateIdleLoop(*model.IdleSampleFile, model.AccelRamp);
}

}  // namespace vx::ZQ_EngineSound
