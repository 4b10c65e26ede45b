/// Any engine-sound model file is either refused, or plays through its whole range as plain numbers.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "audio/synth/EngineRenderer.h"
#include "audio/synth/EngineSimulator.h"

using namespace vx::ZQ_EngineSound;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AccelDecelModelFileHeader model;
    try {
        model = ReadModelFile({data, size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    EngineSimulator simulator(model);
    // Asked before the next line moves the model away, since a moved-from model could no longer
    // tell.
    const bool hasDecel = model.DecelRamp.has_value();
    EngineRenderer renderer(std::move(model), hasDecel, 48000, 1);
    std::array<float, 397> block{};
    for (int frame = 0; frame < 60; ++frame) {
        // Sweeps from 0 to 1 with both ends included: frame 14 gives 14/14, and frame 15 starts
        // again at 0.
        const float rpm = static_cast<float>(frame % 15) / 14;
        // Throttle and gear change out of step: 12 frames on and 8 off, while the gears go 1, 2, 3
        // and 1 again in runs of 15 frames.
        auto params =
            simulator.Update({.Rpm = rpm, .Throttle = frame % 20 < 12 ? 1.0f : 0.0f, .Gear = 1 + frame / 15 % 3}, 0.1f);
        params.Volume = 1;
        renderer.Update(params);
        renderer.Render(block, 1);
        if (!std::ranges::all_of(block, [](float sample) { return std::isfinite(sample); })) std::abort();
    }
    return 0;
}
