/// A model whose right output is known: every grain is one cycle of a sine, at 48 kHz, from 100 to 400 Hz.
#pragma once

#include <cmath>
#include <numbers>

#include "audio/synth/ModelFile.h"

namespace vx::ZQ_EngineSound {

// DataLength leaves out the 16 zeros of padding at the end. They are cut off before the new cycle
// is added, or they would lie between two grains, and put back afterwards.
inline void AppendCycle(SampleFile& file, int size, float amplitude) {
    file.pSamples.resize(file.DataLength);
    for (int i = 0; i < size; ++i) file.pSamples.push_back(amplitude * std::sin(2 * std::numbers::pi * i / size));
    file.DataLength += size;
    file.pSamples.resize(file.DataLength + 16);
}

// `from` and `step` should span 100 to 400 Hz in 31 grains, either way, to match the fixed limits.
// Sizes are cut to whole samples: 110 Hz gives 436, starting at sample 480.
inline GrainFileHeader SineRamp(float from, float step, float amplitude) {
    GrainFileHeader ramp{.NumberOfGrains = 31, .MinFrequency = 100, .MaxFrequency = 400, .SamplingRate = 48000};
    for (int32_t i = 0; i < ramp.NumberOfGrains; ++i) {
        const float frequency = from + step * i;
        const auto size = static_cast<uint16_t>(ramp.SamplingRate / frequency);
        ramp.pGrains.push_back(
            {static_cast<uint16_t>(i), size, frequency, static_cast<float>(ramp.pSampleFile.DataLength)});
        AppendCycle(ramp.pSampleFile, size, amplitude);
    }
    return ramp;
}

/// Its amplitude is 1 on load, 0.5 off load and 0.25 at idle.
inline AccelDecelModelFileHeader SineModel() {
    AccelDecelModelFileHeader model{.AccelRamp = SineRamp(100, 10, 1), .DecelRamp = SineRamp(400, -10, 0.5f)};
    AppendCycle(model.IdleSampleFile.emplace(), 480, 0.25f);
    // Counts one zero of the padding as sound. The sine starts at that value, so the idle loop
    // closes without a step.
    ++model.IdleSampleFile->DataLength;

    AccelDecelModelControlData& tuning = model.mModelControlData;
    tuning.MasterVolume = tuning.AccelVolume_On = tuning.DecelVolume_Off = tuning.IdleVolume = 1;
    tuning.GrainWidth = 2;
    tuning.RPMSmoothness = 2;
    tuning.CrossfadeDuration = 32;
    tuning.IdleTechnique = IDLE_TECHNIQUE_RAMPIN;
    tuning.IdleRampIn = 0.2f;
    return model;
}

}  // namespace vx::ZQ_EngineSound
