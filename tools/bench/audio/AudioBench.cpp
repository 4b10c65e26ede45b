/// How many times faster than real time the engine sound is made, in a full-throttle run through the gears.

#include "audio/synth/EngineRenderer.h"
#include "audio/synth/EngineSimulator.h"
#include "base/Archive.h"
#include "tools/bench/frame/Bench.h"

namespace vx::bench {
namespace {

using namespace ZQ_EngineSound;

constexpr int SampleRate = 48000;
constexpr int Channels = 2;
constexpr int FrameRate = 60;
constexpr int Gears = 6;
constexpr int SecondsPerGear = 5;

void DriveThroughGears(EngineSimulator& simulator, EngineRenderer& renderer) {
    constexpr int FramesPerGear = SecondsPerGear * FrameRate;
    // One frame of sound: 48000 / 60 * 2 = 1600 samples, both channels together.
    std::array<float, SampleRate / FrameRate * Channels> block{};
    for (int gear = 1; gear <= Gears; ++gear)
        for (int frame = 0; frame < FramesPerGear; ++frame) {
            // Climbs from 2/3 to just under 1 in each gear, then falls back at the change: frame
            // 150 of 300 gives 2.5 / 3 = 0.83.
            const float rpm = (2 + static_cast<float>(frame) / FramesPerGear) / 3;
            auto params = simulator.Update({.Rpm = rpm, .Throttle = 1, .Gear = gear}, 1.0f / FrameRate);
            params.Volume = 1;
            renderer.Update(params);
            renderer.Render(block, Channels);
        }
}

const RegisterBench bench("audio", [] {
    const Bytes file = Archive(Files::ContentFolder() / "resources.zip").ReadBytes("engines/v8.bin");
    AccelDecelModelFileHeader model;
    Report("engine_load_ms", 1000 * MedianSecondsOf(5, [&] { model = ReadModelFile(file); }), "ms");

    // The simulator has to be built before the renderer, which takes the model away by move.
    EngineSimulator simulator(model);
    EngineRenderer renderer(std::move(model), true, SampleRate, 1);
    // The gears make 6 * 5 = 30 seconds of sound, so a median run of 0.1 s is reported as 300.
    // Later runs carry on with the same simulator and renderer.
    Report("engine_sound_x",
           Gears * SecondsPerGear / MedianSecondsOf(5, [&] { DriveThroughGears(simulator, renderer); }), "x");
});

}  // namespace
}  // namespace vx::bench
