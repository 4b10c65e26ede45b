/*
 * Feeds the engine simulator fixed inputs frame by frame and compares the speeds and loads it
 * returns with curves worked out by hand. Each simulator remembers its earlier frames, so the
 * updates before a check set the gear, speed or idle time from which the tested change starts.
 */
#include "audio/synth/EngineSimulator.h"
#include "tests/support/TestSupport.h"

namespace vx::ZQ_EngineSound {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// An eighth of a second is exact in binary, so a duration of 0.25 is exactly two frames and no
// rounding shifts the curves.
constexpr float FrameTime = 0.125f;

/// Its frequencies run from 0 to 1, so that they read as engine speeds.
EngineSimulator SimulatorWith(const EngineSimulationControlData& timings) {
    return EngineSimulator({.mEngineSimulationControlData = timings, .AccelRamp = {.MaxFrequency = 1}});
}

std::vector<float> Speeds(EngineSimulator& engine, const EngineSimulationUpdateParams& input, int frames) {
    std::vector<float> speeds;
    for (int i = 0; i < frames; ++i) speeds.push_back(engine.Update(input, FrameTime).Frequency);
    return speeds;
}

auto Are(std::vector<float> speeds) {
    return Pointwise(FloatNear(1e-4f), std::move(speeds));
}

TEST(EngineSimulator, LoadFollowsTheThrottleByAQuarterAFrame) {
    auto engine = SimulatorWith({});
    engine.Update({.Rpm = 0.5f}, FrameTime);
    // The update above leaves the load at rest with no throttle; from there it climbs by 0.25 and
    // stops at 1.
    for (float load : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f})
        EXPECT_EQ(engine.Update({.Rpm = 0.5f, .Throttle = 1}, FrameTime).Load, load);
}

TEST(EngineSimulator, UpShiftFallsThenAttacksWithAWobbleUnlessTheThrottleIsReleased) {
    // The speed falls from 1 to 0.6 in two frames. At full throttle the attack then lifts one
    // frame to 0.7. The wobble of 4 Hz turns half a cycle a frame, so its sign alternates, while
    // its size of 0.1 fades over four frames: -0.075, +0.05, -0.025, 0.
    for (const auto& [throttle, speeds] :
         {std::pair<float, std::vector<float>>{
              1, {1, 0.8f, 0.6f, 0.6f, 0.7f * 0.925f, 0.6f * 1.05f, 0.6f * 0.975f, 0.6f, 0.6f}},
          {0.3f, {1, 0.8f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f}}}) {
        auto engine = SimulatorWith({.UpShiftDuration = 0.25f,
                                     .UpShiftAttackDuration = 0.25f,
                                     .UpShiftAttackRPM = 0.5f,
                                     .UpShiftWobbleEnabled = true,
                                     .UpShiftWobblePitchFreq = 4,
                                     .UpShiftWobblePitchAmp = 0.1f,
                                     .UpShiftWobbleDuration = 0.5f});
        engine.Update({.Rpm = 1}, FrameTime);
        EXPECT_THAT(Speeds(engine, {.Rpm = 0.6f, .Throttle = throttle, .Gear = 2}, 9), Are(speeds));
    }
}

TEST(EngineSimulator, DownShiftBlips) {
    auto engine = SimulatorWith({.DownShiftDuration = 0.5f});
    Speeds(engine, {.Rpm = 0.6f, .Gear = 2}, 4);
    // The speed overshoots its target of 0.8 up to 1, then settles within the four frames of the
    // shift and stays.
    EXPECT_THAT(Speeds(engine, {.Rpm = 0.8f}, 7), Are({0.6f, 0.8f, 1, 1, 0.9f, 0.8f, 0.8f}));
}

TEST(EngineSimulator, RevsOnTheClutchOnlyWhenPullingAwayFromIdle) {
    auto engine = SimulatorWith({.ClutchRPMSpike = 0.6f, .ClutchRPMSpikeDuration = 0.25f, .ClutchRPMMergeTime = 0.25f});
    const EngineSimulationUpdateParams pullAway{.Rpm = 0.2f, .Throttle = 1};
    const auto revs = Are({0.2f, 0.4f, 0.6f, 0.6f, 0.4f, 0.2f, 0.2f, 0.2f});
    EXPECT_THAT(Speeds(engine, pullAway, 8), revs);
    // Seven idle frames, 0.875 s, are too few for another spike; the eight further down make a
    // full second and allow it again.
    Speeds(engine, {}, 7);
    EXPECT_THAT(Speeds(engine, pullAway, 8), testing::Each(0.2f));
    Speeds(engine, {}, 8);
    EXPECT_THAT(Speeds(engine, pullAway, 8), revs);
}

TEST(EngineSimulator, DurationsAndFramesOfNoTimeGiveNumbers) {
    auto engine = SimulatorWith({.UpShiftWobbleEnabled = true});
    // Durations are left unset and no time passes, so dividing one by the other would give NaN.
    // The steps pull away, release the throttle, shift up and shift down, each starting while the
    // one before may be unfinished.
    for (auto [throttle, gear] : {std::pair{1.0f, 1}, {0.0f, 1}, {1.0f, 2}, {1.0f, 1}})
        for (int frame = 0; frame < (gear == 1 && throttle == 1 ? 1 : 4); ++frame) {
            const auto result = engine.Update({.Throttle = throttle, .Gear = gear}, 0);
            EXPECT_TRUE(std::isfinite(result.Frequency) && std::isfinite(result.Load))
                << throttle << " in gear " << gear;
        }
}

}  // namespace
}  // namespace vx::ZQ_EngineSound
