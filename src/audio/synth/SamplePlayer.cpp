/*
 * Adds a loop to a buffer, moving the volume in equal steps from the last block's value to the new
 * one.
 */
#include "audio/synth/SamplePlayer.h"

namespace vx::ZQ_EngineSound {

void SamplePlayer::Mix(std::span<float> output, SamplePlayerUpdateParameters params) {
    if (output.empty()) return;
    const double length = pSampleFile->DataLength - 1;
    const float volumeStep = (params.Volume - current.Volume) / static_cast<float>(output.size());
    float volume = current.Volume;
    for (float& sample : output) {
        sample += volume * pSampleFile->At(static_cast<float>(currentSample));
        volume += volumeStep;
        currentSample += params.Pitch;
        // Subtracting keeps the fraction, so the pitch holds across the seam: with a length of 99,
        // position 99.5 goes on at 0.5. Once is enough while a step is shorter than the loop.
        if (currentSample >= length) currentSample -= length;
    }
    current = params;
}

void SamplePlayer::FadeOut(std::span<float> output) {
    if (current.Volume != 0) Mix(output, {.Volume = 0, .Pitch = current.Pitch});
}

}  // namespace vx::ZQ_EngineSound
