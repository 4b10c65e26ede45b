/*
 * Renders the sine model through the whole synthesiser, then tests its grain walk and grain player
 * alone. As every grain is a clean sine, the right output follows from frequency, load and volume,
 * and a bad join between grains breaks the curve. The rendering tests set a state with Update,
 * render until it has settled where needed, and check the samples after that. The later tests call
 * the walk and the player directly and compare grain numbers and planned reads.
 */
#include "audio/synth/EngineRenderer.h"
#include "tests/audio/synth/SineModel.h"
#include "tests/support/TestSupport.h"

namespace vx::ZQ_EngineSound {
namespace {

using Samples = std::vector<float>;

// Samples start as NAN, so one that the renderer leaves unwritten fails the checks that follow.
// The last block is cut to what is left: 800 frames in blocks of 240 end with one of 80.
Samples Render(EngineRenderer& renderer, size_t frames, size_t blockFrames = 256, int channels = 1) {
    Samples samples(frames * channels, NAN);
    for (size_t done = 0; done < frames; done += blockFrames)
        renderer.Render(std::span(samples).subspan(done * channels, std::min(blockFrames, frames - done) * channels),
                        channels);
    return samples;
}

/// Any three samples in a row of a sine are bound by its frequency alone, so a click or a wrong pitch shows.
void ExpectSine(const Samples& samples, double cyclesPerSample, float amplitude, double tolerance = 0.001) {
    EXPECT_NEAR(std::ranges::max(samples), amplitude, 0.01);
    // For a sine, each sample is 2 * cos(w) times the one before, less the one before that. This
    // holds at any amplitude, even for silence, so level and number of cycles are checked
    // separately.
    const double factor = 2 * std::cos(2 * std::numbers::pi * cyclesPerSample);
    int rises = 0;
    for (size_t i = 2; i < samples.size(); ++i) {
        ASSERT_NEAR(samples[i], factor * samples[i - 1] - samples[i - 2], tolerance) << "sample " << i;
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    }
    // The window may cut a cycle at either end, hence the tolerance of just over one.
    EXPECT_NEAR(rises, cyclesPerSample * static_cast<double>(samples.size()), 1.1);
}

TEST(Synthesiser, PlaysTheWantedFrequencyFromTheRightSourceInBlocksOfAnySize) {
    struct Case {
        float Frequency, Load;
        bool Decel;
        double Heard;
        float Amplitude;
    };
    // Load mixes the two ramps: 0.5 gives 0.5 * 1 + 0.5 * 0.5 = 0.75, if both run in phase. 9000
    // Hz is held to the ramp's top of 400, NAN plays its bottom, and 20 Hz off load is left to the
    // idle loop at 0.25.
    for (const Case& c : {Case{200, 1, true, 200, 1},
                          {200, 0, true, 200, 0.5f},
                          {320, 0.5f, true, 320, 0.75f},
                          {9000, 1, false, 400, 1},
                          {NAN, 1, true, 100, 1},
                          {20, 0, true, 100, 0.25f}})
        for (size_t block : {1, 7, 208, 240, 4096}) {
            SCOPED_TRACE(testing::Message() << c.Frequency << " Hz at load " << c.Load << " in blocks of " << block);
            EngineRenderer renderer(SineModel(), c.Decel, 48000, 1);
            // Half a second for speed, load and idle level to settle before the sound is measured.
            for (int frame = 0; frame < 30; ++frame) {
                renderer.Update({.Frequency = c.Frequency, .Load = c.Load, .Volume = 1});
                Render(renderer, 800, block);
            }
            ExpectSine(Render(renderer, 9600, block), c.Heard / 48000, c.Amplitude);
        }
}

TEST(Synthesiser, HasNoIdleLoopWithoutTheDecelerationRamp) {
    test::LogCapture log;
    auto model = SineModel();
    model.DecelRamp.reset();
    EngineRenderer renderer(std::move(model), true, 48000, 1);
    // The idle loop itself is still in the model; only the ramp has been taken out.
    renderer.Update({.Frequency = 100, .Volume = 1});
    EXPECT_THAT(Render(renderer, 2000), testing::Each(0.0f));
    EXPECT_THAT(log.Text(), testing::HasSubstr("no decelRamp data"));
}

TEST(Synthesiser, KeepsItsPitchAtAnyOutputRate) {
    for (int rate : {22050, 44100, 96000}) {
        SCOPED_TRACE(rate);
        EngineRenderer renderer(SineModel(), true, rate, 1);
        renderer.Update({.Frequency = 100, .Load = 1, .Volume = 1});
        Render(renderer, 4000);
        // One second at each rate, so about 100 cycles must be counted whatever the number of
        // samples.
        ExpectSine(Render(renderer, rate, 333), 100.0 / rate, 1);
    }
}

TEST(Synthesiser, CopiesEachSampleToEveryChannel) {
    // Both renderers get the same arguments and updates, so that their walks agree and samples can
    // be compared exactly.
    EngineRenderer mono(SineModel(), true, 48000, 1);
    EngineRenderer surround(SineModel(), true, 48000, 1);
    for (EngineRenderer* renderer : {&mono, &surround}) renderer->Update({.Frequency = 300, .Load = 1, .Volume = 1});
    const Samples one = Render(mono, 1500, 1500);
    const Samples six = Render(surround, 1500, 1500, 6);
    for (size_t i = 0; i < six.size(); ++i) ASSERT_EQ(six[i], one[i / 6]);
}

TEST(Synthesiser, LeavesIdleStopsAndStartsWithoutAStep) {
    EngineRenderer renderer(SineModel(), true, 48000, 1);
    // Kept across all the states, so the joins between them are checked as well, and the first
    // sample against silence. Off load a 400 Hz sine of amplitude 0.5 moves by at most about 0.026
    // a sample, which leaves 0.05 for the changes but not for a click.
    float last = 0;
    for (auto [frequency, volume] : {std::pair{100.0f, 1.0f}, {400, 1}, {400, 0}, {400, 1}, {100, 0}}) {
        renderer.Update({.Frequency = frequency, .Volume = volume});
        for (float sample : Render(renderer, 2030, 290))
            ASSERT_NEAR(sample, std::exchange(last, sample), 0.05) << frequency << " Hz at " << volume;
    }
    EXPECT_EQ(last, 0);
}

TEST(Synthesiser, FadesOutAsItStopsAndInAsItStartsAgain) {
    // 10 ms at 48 kHz.
    constexpr size_t FadeFrames = 480;
    const auto peak = [](std::span<const float> part) {
        float largest = 0;
        for (const float sample : part) largest = std::max(largest, std::abs(sample));
        return largest;
    };
    EngineRenderer renderer(SineModel(), true, 48000, 1);
    for (int frame = 0; frame < 30; ++frame) {
        renderer.Update({.Frequency = 400, .Load = 1, .Volume = 1});
        Render(renderer, 800);
    }
    renderer.Update({.Frequency = 400, .Load = 1, .Volume = 0});
    const Samples stop = Render(renderer, 4800);
    renderer.Update({.Frequency = 400, .Load = 1, .Volume = 1});
    const Samples start = Render(renderer, 4800);

    for (size_t i = 0; i < FadeFrames; ++i) {
        // The level must stay under a straight line: half way, at sample 240, under about 0.5. The
        // start mirrors this upwards.
        ASSERT_LE(std::abs(stop[i]), 1.001f - static_cast<float>(i) / FadeFrames) << "sample " << i;
        ASSERT_LE(std::abs(start[i]), 0.001f + static_cast<float>(i + 1) / FadeFrames) << "sample " << i;
    }
    // From a quarter to half way through the fade out, it is still heard at about half its level or more.
    EXPECT_GT(peak(std::span(stop).subspan(FadeFrames / 4, 120)), 0.45f);
    EXPECT_THAT(std::span(stop).subspan(FadeFrames), testing::Each(0.0f));
    EXPECT_GT(peak(std::span(start).subspan(FadeFrames, 120)), 0.99f);
}

TEST(GrainWalk, FollowsItsTableOrNeverRepeatsAnOffset) {
    GrainWalk walk(1);
    // The table has eight entries; the ninth call begins it again. It yields 0 although the offset
    // passed in is 0 too, so only the random walk avoids repeats.
    for (int offset : {1, 0, -2, 2, 0, -1, 2, -2, 1})
        EXPECT_EQ(walk.NextOffset({.GrainWidth = 2, .RandomizationType = TableWalk}, 0, -2, 2), offset);
    EXPECT_EQ(walk.NextOffset({.GrainWidth = 0}, 0, 0, 0), 0);

    std::set<int> seen;
    // With 1 as the offset before, a hundred draws give every other offset in the range but never
    // 1.
    for (int i = 0; i < 100; ++i) seen.insert(walk.NextOffset({.GrainWidth = 2}, 1, -2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 2));
}

TEST(GrainWalk, StaysWithinTheRampAndRepeatsOnlyWhatItMust) {
    GrainWalk walk(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(walk.NextOffset({.GrainWidth = 2}, 0, -1, 1));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 1));
    // With 0 as the only offset allowed, a repeat is the only choice.
    EXPECT_EQ(walk.NextOffset({.GrainWidth = 2}, 0, 0, 0), 0);
    // The table's offsets that leave the ramp play the centre.
    for (int offset : {1, 0, 0, 0, 0, -1, 0, 0})
        EXPECT_EQ(walk.NextOffset({.GrainWidth = 2, .RandomizationType = TableWalk}, 0, -1, 1), offset);
}

TEST(GrainPlayer, AWalkInARampSmallerThanItsWindowPlaysOnlyGrainsThatCanBeLedInto) {
    constexpr int Width = 2;
    for (int grains : {2, 3, 4, 5})
        for (int walkKind : {0, TableWalk}) {
            SCOPED_TRACE(testing::Message() << grains << " grains, walk " << walkKind);
            GrainFileHeader ramp = SineRamp(100, 10, 1);
            ramp.pGrains.resize(grains);
            // The count must match the shortened grain list. The samples of the removed grains
            // stay behind, unused.
            ramp.NumberOfGrains = grains;
            const GranularModelControlData tuning{.GrainWidth = Width, .RandomizationType = walkKind};
            GrainPlayerState player(ramp.pGrains[0], ramp, tuning);
            GrainWalk walk(1);
            std::set<int> played;
            for (int i = 0; i < 100; ++i) {
                player.PlayAdjacentGrain(walk, 200, 240);
                // Grain 0 has none before it to lead in from, so it is never played.
                ASSERT_GE(player.GetGrain().Index, 1);
                ASSERT_LT(player.GetGrain().Index, grains);
                played.insert(player.GetGrain().Index);
            }
            // Either every grain but the first is reached, or the full window: with 5 grains,
            // min(4, 5) = 4.
            EXPECT_EQ(played.size(), std::min(grains - 1, 2 * Width + 1));
        }
}

TEST(GrainPlayer, ShiftsToTheEdgeOfItsWalkButStaysInsideTheRamp) {
    const auto model = SineModel();
    GrainPlayerState player(model.AccelRamp.pGrains[0], model.AccelRamp, model.mModelControlData);
    using enum WalkState;
    // An edge is two grains from the centre, and eStay lands on the upper one here. From 29 or 2
    // the edge would be 31 or 0, which cannot be played, so the centre is kept; centre 0 gives way
    // to grain 1.
    for (auto [centre, walk, grain] :
         {std::tuple{10, eUp, 12}, {15, eStay, 17}, {10, eDown, 8}, {29, eUp, 29}, {2, eDown, 2}, {0, eDown, 1}}) {
        player.Shift(centre, walk, 200, 240);
        EXPECT_EQ(player.GetGrain().Index, grain) << "from " << centre;
    }
}

TEST(GrainPlayer, PlansEachReadAtTheFrequencyThatItPlays) {
    auto model = SineModel();
    // With the filter on, the cutoff is this harmonic of the played frequency: 3 * 200 = 600 Hz.
    model.mModelControlData.HarmonicToTrack = 3;
    for (const auto& [lowPass, cutoff] : {std::pair{false, "22000"}, {true, "600"}}) {
        model.mModelControlData.LowPassEnabled = lowPass;
        GrainPlayerState player(model.AccelRamp.pGrains[0], model.AccelRamp, model.mModelControlData);
        // Grain 1 holds 436 samples from the 480th on; played at 200 Hz, they fill 240.
        player.Shift(0, WalkState::eDown, 200, 240);
        // 100 of 240 output samples cover 436 * 100 / 240 = 181.67 of the grain, so the read ends
        // at 661.67. It is capped because the limit of 100 comes before the crossfade.
        EXPECT_EQ(player.GetReadUntilCrossfade(100).ToString(),
                  fmt::format("[GrainReadAction: StartSample:480, EndSample:661.6667 NumberToRead:100 "
                              "GrainCentreFrequency:200 StartingCrossfadeProgress:0 wasCapped:true State:ePlaying "
                              "Cutoff:{} ]",
                              cutoff));
        // Goes on where the first read ended. Only 140 of the 200 samples asked for remain, so the
        // grain's end at 480 + 436 = 916 stops it, not the limit.
        EXPECT_EQ(player.GetReadUntilEndOfGrain(200).ToString(),
                  fmt::format("[GrainReadAction: StartSample:661.6667, EndSample:916 NumberToRead:140 "
                              "GrainCentreFrequency:200 StartingCrossfadeProgress:0 wasCapped:false State:ePlaying "
                              "Cutoff:{} ]",
                              cutoff));
    }
    // An action that has not been filled in shows -1 for its positions and count.
    EXPECT_EQ(GrainReadAction{}.ToString(),
              "[GrainReadAction: StartSample:-1, EndSample:-1 NumberToRead:-1 GrainCentreFrequency:0 "
              "StartingCrossfadeProgress:0 wasCapped:false State:ePlaying Cutoff:22000 ]");
}

}  // namespace
}  // namespace vx::ZQ_EngineSound
