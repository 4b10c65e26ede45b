/*
 * Checks the car's engine sound by listening to it: the tests load a model into one
 * CarEngineSound, drive it with UpdateEngine and measure the samples that Listen returns. Pitch is
 * judged by the length of the sound's repeating cycle, clicks by the largest step between
 * neighbouring samples. UpdateEngine sets the state and Listen lets time pass, so the two
 * alternate wherever the sound has to follow the car.
 */
#include <numeric>

#include "audio/CarEngineModel.h"
#include "audio/CarEngineSound.h"
#include "tests/engine/sound/Listening.h"

namespace vx {
namespace {

constexpr int SamplesPerFrame = SoundStream::SampleRate / 60;

class CarEngine : public test::Listening {
protected:
    // Model is set first because LoadEngine is given no file. Calling this again on the same
    // component swaps one model for another.
    void Start(const Ref<EngineSoundFile>& file) {
        engine->Model = file;
        engine->LoadEngine();
        engine->StartEngine();
    }

    Ref<CarEngineSound> engine = SceneObject::Create("Car")->AddComponent<CarEngineSound>();
};

/// The length, between the two given, after which the sound from `start` on is most like itself.
int CycleAt(const std::vector<float>& sound, size_t start, int shortest, int longest) {
    // The products of the sound with itself moved by `lag` add up to the most where the waves line
    // up. The sound must reach 2 * SamplesPerFrame + longest samples past `start`; on a tie the
    // shorter lag wins.
    const auto from = sound.begin() + static_cast<ptrdiff_t>(start);
    const auto likeness = [&](int lag) {
        return std::inner_product(from, from + 2 * SamplesPerFrame, from + lag, 0.0f);
    };
    std::vector<float> scores;
    for (int lag = shortest; lag <= longest; ++lag) scores.push_back(likeness(lag));
    return shortest + static_cast<int>(std::ranges::max_element(scores) - scores.begin());
}

float LargestStep(const std::vector<float>& sound) {
    float largest = 0;
    for (size_t i = 1; i < sound.size(); ++i) largest = std::max(largest, std::abs(sound[i] - sound[i - 1]));
    return largest;
}

// With VEXMOOR_SOUND_FOLDER set, each run is left there as raw 48 kHz mono floats, to be heard or looked at.
TEST_F(CarEngine, PitchClimbsInEachGearAndFallsAtEachShift) {
    constexpr int FramesPerGear = 120;
    // How often in a cycle the engine's firing pattern repeats.
    const std::map<std::string, int> repeatsOf{{"four", 4}, {"six", 3}, {"v8", 1}, {"twelve", 6}};
    for (const auto& [name, repeats] : repeatsOf) {
        SCOPED_TRACE(name);
        Start(Assets::Load<EngineSoundFile>("engines/" + name));
        std::vector<float> run = Listen(60).Left;
        // The second heard before the first update stays in `run` for the level and click checks;
        // frames of the gears are counted from here.
        const size_t launch = run.size();
        for (int frame = 0; frame < 4 * FramesPerGear; ++frame) {
            engine->UpdateEngine(false, true, Lerp(0.667f, 1.0f, frame % FramesPerGear / float{FramesPerGear}),
                                 1 + frame / FramesPerGear, 50);
            std::ranges::copy(Listen(1).Left, std::back_inserter(run));
        }
        if (const char* folder = std::getenv("VEXMOOR_SOUND_FOLDER"))
            Files::Write(Path(folder) / (name + ".f32"),
                         ByteView(reinterpret_cast<uint8_t*>(run.data()), run.size() * sizeof(float)));

        const auto model = ZQ_EngineSound::ReadModelFile(engine->Model->Data);
        // The cycle at top speed is the shortest to expect: 48000 Hz, a top of 400 Hz and 4
        // repeats would give 120 / 4 = 30 samples. The lowest speed is 0.667 of the top, so cycles
        // reach about 1.5 times that, and the search ends before two whole cycles, which would
        // match just as well.
        const auto topCycle = static_cast<int>(model.AccelRamp.SamplingRate / model.AccelRamp.MaxFrequency) / repeats;
        const auto cycleAt = [&](int gear, int frame) {
            return CycleAt(run, launch + (gear * FramesPerGear + frame) * SamplesPerFrame, topCycle, topCycle * 3 / 2);
        };
        for (int gear = 0; gear < 4; ++gear) {
            // A longer cycle means a lower pitch. Frames 40, 75 and 110 of a gear are driven at
            // about 0.78, 0.88 and 0.97 of full speed.
            EXPECT_GT(cycleAt(gear, 40), cycleAt(gear, 75)) << "gear " << gear + 1;
            EXPECT_GT(cycleAt(gear, 75), cycleAt(gear, 110)) << "gear " << gear + 1;
            if (gear > 0) EXPECT_GT(cycleAt(gear, 40), cycleAt(gear - 1, 110)) << "gear " << gear + 1;
        }
        EXPECT_TRUE(std::ranges::all_of(run, [](float sample) { return std::abs(sample) < 0.6f; }));
        // A click would be a steeper step than the recording itself contains at this volume; the
        // tenth on top is tolerance.
        EXPECT_LE(LargestStep(run),
                  1.1f * model.mModelControlData.MasterVolume * LargestStep(model.AccelRamp.pSampleFile.pSamples));
    }
}

TEST_F(CarEngine, TakesTheCarsStateOnlyWhileStarted) {
    Start(Assets::Load<EngineSoundFile>("engines/v8"));
    const auto model = engine->GetComponent<CarEngineModel>();
    // Skidding with gas gives less throttle than gas alone, and skidding without gas less still.
    // Gear 9 is held to 7, and full speed reads as just under 1.
    for (auto [skidding, gas, throttle] : {std::tuple{false, true, 1.0f}, {true, true, 0.6f}, {true, false, 0.3f}}) {
        Loop::Step(0.2f);
        engine->UpdateEngine(skidding, gas, 1, 9, 80);
        EXPECT_FLOAT_EQ(model->Load(), throttle);
        EXPECT_THAT(model->RPM(), testing::AllOf(testing::Ge(0.95f), testing::Lt(1.0f)));
        EXPECT_EQ(model->Gear(), 7);
    }
    EXPECT_GT(Listen(10).Peak(), 0.05f);

    engine->StopEngine();
    engine->UpdateEngine(false, true, 0.8f, 2, 80);
    // Two frames are dropped so that the stop can die away before exact silence is demanded.
    Listen(2);
    EXPECT_EQ(Listen(5).Peak(), 0);
}

TEST_F(CarEngine, DamagedModelIsLoggedAndLeavesTheCarSilent) {
    // A sound model goes in first, so silence later also shows that the old engine does not play
    // on.
    Start(Assets::Load<EngineSoundFile>("engines/v8"));
    test::LogCapture log;
    Start(MakeRef<EngineSoundFile>("torn", Bytes(100)));
    engine->UpdateEngine(false, true, 0.8f, 2, 80);
    Listen(2);
    EXPECT_EQ(Listen(5).Peak(), 0);
    EXPECT_THAT(log.Text(), testing::HasSubstr("Failed to load: torn: the data ends"));
}

}  // namespace
}  // namespace vx
