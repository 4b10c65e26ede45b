// Loops a block of samples (the idle loop) at a pitch, with a volume that glides from block to block. Audio thread
// only.
#pragma once

#include "audio/synth/ModelFile.h"

namespace vx::ZQ_EngineSound {

struct SamplePlayerUpdateParameters {
    float Volume = 0;
    float Pitch = 1;
};

class SamplePlayer {
public:
    /// The loop's last sample stands for its first.
    explicit SamplePlayer(const SampleFile& loop) : pSampleFile(&loop) {}

    /// Adds the loop to what `output` holds.
    void Mix(std::span<float> output, SamplePlayerUpdateParameters params);
    /// Adds a last block that glides to silence, if the loop is still heard.
    void FadeOut(std::span<float> output);

private:
    const SampleFile* pSampleFile;
    SamplePlayerUpdateParameters current;
    double currentSample = 0;
};

}  // namespace vx::ZQ_EngineSound
