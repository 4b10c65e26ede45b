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
    /// Audio thread: fills interleaved frames. Never waits or allocates, and synthesises nothing at volume 0.
    void Render(std::span<float> data, int channels);

private:
    static constexpr std::size_t ChunkFrames = 1024;

    void Resample(std::span<float> output);
    void Declick(std::span<float> output, bool switched);

    const AccelDecelModelFileHeader hdr;
    AccelDecelModel synthesiser;
    TripleBuffer<AccelDecelModelUpdateParams> handOver;
    bool audible = false;

    double resampleScale;       ///< Model samples for each output frame.
    std::vector<float> buffer;  ///< Opens with the two model samples that the next frame lies between.
    double fraction = 0;        ///< How far between them.

    float lastSample = 0;
    float stepOffset = 0;
};

}  // namespace vx::ZQ_EngineSound
