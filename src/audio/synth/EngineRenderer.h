// The audio thread's half of the engine sound: it owns the model and the synthesiser, takes the main thread's newest
// parameters at each block, and converts to the output's rate and channels.
#pragma once

#include "audio/synth/AccelDecelModel.h"
#include "audio/synth/TripleBuffer.h"

namespace vx::ZQ_EngineSound {

class EngineRenderer {
public:
    EngineRenderer(AccelDecelModelFileHeader model, bool enableDecel, int hwSampleRate, unsigned seed);

    /// Main thread.
    void Update(const AccelDecelModelUpdateParams& params) { handOver.Write(params); }
    /// Audio thread: fills interleaved frames. Never waits or allocates. At volume 0 the sound fades out at the volume
    /// it had, and then nothing is synthesised.
    void Render(std::span<float> data, int channels);

private:
    static constexpr std::size_t ChunkFrames = 1024;

    void Resample(std::span<float> output);
    /// Eases the sound in when it starts and out when it stops, which would otherwise cut a wave wherever it stands.
    void Fade(std::span<float> output);

    const AccelDecelModelFileHeader hdr;
    AccelDecelModel synthesiser;
    TripleBuffer<AccelDecelModelUpdateParams> handOver;
    bool audible = false;

    double resampleScale;       ///< Model samples for each output frame.
    std::vector<float> buffer;  ///< Opens with the two model samples that the next frame lies between.
    double fraction = 0;        ///< How far between them.

    float fadeStep;         ///< Of the gain, each output frame.
    float gain = 0;         ///< Of the fade, 0 to 1.
    float heardVolume = 0;  ///< The last volume above 0, which a fade out goes on playing at.
};

}  // namespace vx::ZQ_EngineSound
