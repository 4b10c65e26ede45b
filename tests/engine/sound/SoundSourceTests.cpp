/*
 * Checks sound sources through what the mixer renders: timing, easing, position, the limit on
 * voices, looping and the release of streams. The fixture opens the mixer offline, so most tests
 * pull the samples themselves, frame by frame, and can compare them exactly. Two tests reopen it
 * with a chosen SDL driver to cover a missing sound card and a device that asks for sound on its
 * own.
 */
#include <future>

#include "engine/assets/Bundle.h"
#include "engine/sound/SoundListener.h"
#include "engine/sound/SoundSource.h"
#include "tests/engine/sound/Listening.h"

namespace vx {
namespace {

// A level signal of 0.5 that never ends, so that any change in the output comes from the mixer.
struct Constant : SoundStream {
    bool Read(std::span<float> block, float /*pitch*/) override {
        std::ranges::fill(block, 0.5f);
        return true;
    }
};

class Sound : public test::Listening {
protected:
    static Ref<SoundSource> NewSource(const std::string& clip = "") {
        auto source = SceneObject::Create()->AddComponent<SoundSource>();
        if (clip.empty())
            source->SetStream(std::make_shared<Constant>());
        else
            source->Clip = Assets::Load<SoundClip>(clip);
        return source;
    }
};

TEST_F(Sound, AClipEndsByTheClockWithOrWithoutASoundCard) {
    // The same clip takes 30 frames, or 15 at double pitch. The last case closes the mixer, and
    // the clip must still end on time.
    for (auto [open, pitch, frames] : {std::tuple{true, 1.0f, 30}, {true, 2.0f, 15}, {false, 1.0f, 30}}) {
        if (!open) Mixer::Close();
        const auto source = NewSource("UICountdown321");
        source->Pitch = pitch;
        source->Play();
        for (int i = 0; i < frames - 1; ++i) Loop::Step();
        source->Pause();
        EXPECT_FALSE(source->IsPlaying());
        // Five seconds pass while paused and must not count towards the clip, which still has one
        // frame to play.
        Loop::Step(5);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        // Slightly longer than a frame, so that rounding in the earlier steps cannot leave a
        // remainder.
        Loop::Step(0.02f);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(Sound, NoSoundCardGivesASilentGame) {
    test::LogCapture log;
    Mixer::Close();
    // SDL knows no driver of this name, so opening the sound card fails.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Mixer::Open();
    NewSource()->Play();
    EXPECT_EQ(Listen(1).Peak(), 0);
    EXPECT_THAT(log.Text(), testing::HasSubstr("silent"));
}

TEST_F(Sound, SoundCardDrawsFromPlayingSources) {
    struct Watched : SoundStream {
        bool Read(std::span<float> /*block*/, float /*pitch*/) override {
            Asked.set_value();
            // Ends the stream after one block, since setting the promise a second time would
            // throw.
            return false;
        }
        std::promise<void> Asked;
    };
    Mixer::Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer::Open();
    const auto stream = std::make_shared<Watched>();
    const auto asked = stream->Asked.get_future();
    const Voice voice(stream, {});
    // The minute is only an upper limit; the wait ends as soon as the device asks for its first
    // block.
    EXPECT_EQ(asked.wait_for(60s), std::future_status::ready);
}

TEST_F(Sound, VolumeMutePauseSuspendAndStopAreEased) {
    const auto source = NewSource();
    source->Play();
    float last = 0.5f;
    for (const auto& [change, level] :
         std::vector<std::pair<std::function<void()>, float>>{{[&] { source->Volume = 0.5f; }, 0.25f},
                                                              {[&] { source->Mute = true; }, 0},
                                                              {[&] { source->Mute = false; }, 0.25f},
                                                              {[&] { source->Pause(); }, 0},
                                                              {[&] { source->Play(); }, 0.25f},
                                                              {[] { Mixer::SetMasterVolume(0.5f); }, 0.125f},
                                                              {[] { Mixer::SetSuspended(true); }, 0},
                                                              {[] { Mixer::SetSuspended(false); }, 0.125f},
                                                              {[&] { source->SetActive(false); }, 0}}) {
        change();
        // No sample may differ from the one before it by more than 0.001, also across two changes,
        // because the last sample is carried over. Each change must be complete within one frame:
        // the stream's 0.5 at volume 0.5 ends at exactly 0.25, and at half the master volume at
        // 0.125.
        for (float sample : Listen(1).Left) ASSERT_NEAR(sample, std::exchange(last, sample), 0.001f);
        EXPECT_EQ(last, level);
    }
}

TEST_F(Sound, SpatialSourcesComeFromTheirSideAndFadeWithDistance) {
    SceneObject::Create()->AddComponent<SoundListener>();
    const auto source = NewSource();
    source->SpatialBlend = 1;
    source->Play();
    source->Owner()->SetPosition({5, 0, 0});
    const auto beside = Listen(1);
    EXPECT_GT(beside.Right.back(), 2 * beside.Left.back());
    source->Owner()->SetPosition({0, 0, 200});
    const auto ahead = Listen(1);
    // Straight ahead, neither side is favoured, so both must be equal to the bit.
    EXPECT_EQ(ahead.Left.back(), ahead.Right.back());
    EXPECT_LT(ahead.Left.back(), 0.05f);
}

TEST_F(Sound, TooManyVoicesStayUnderFullScaleAndAreAllGivenBack) {
    std::vector<Ref<SoundSource>> sources;
    // Twice as many as the mixer has voices, so that the limit is really reached.
    for (int i = 0; i < 2 * Mixer::MaxVoices; ++i) sources.emplace_back(NewSource("Game_Crash2"))->Play();
    EXPECT_THAT(Listen(40).Peak(), testing::AllOf(testing::Gt(0.9f), testing::Lt(1.0f)));
    NewSource()->Play();
    // An exact 0.5 shows that a voice was free again and that nothing of the earlier reduction in
    // level is left.
    EXPECT_EQ(Listen(1).Peak(), 0.5f);
}

TEST_F(Sound, StreamIsKeptUntilTheAudioThreadHasLetGo) {
    auto stream = std::make_shared<Constant>();
    const std::weak_ptr watched = stream;
    // The stream is moved into the voice, so the test holds no reference of its own when the voice
    // is gone.
    std::make_unique<Voice>(std::move(stream), VoiceSettings{}).reset();
    NewSource()->Play();
    EXPECT_FALSE(watched.expired());
    // Rendering is what lets the mixer drop the stream, and two blocks are enough for that.
    Listen(2);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Sound, ShortAndLongClipsLoopExactlyAndWithoutASeam) {
    for (const char* clip : {"NitroLoop", "Game_PoliceSiren", "music/Menu1"}) {
        const auto source = NewSource(clip);
        source->Loop = true;
        source->Play();
        // The comparison below needs clips that last a whole number of frames, and at least the 30
        // that are heard the second time.
        const int frames = static_cast<int>(std::round(source->Clip->Length() * 60));
        const auto first = Listen(frames).Left;
        const auto second = Listen(30).Left;
        EXPECT_GT(test::Heard::PeakOf(second), 0.01f) << clip;
        // The second round must repeat the beginning sample for sample; one sample too many or too
        // few in the loop would shift it.
        EXPECT_TRUE(std::ranges::equal(second, std::span(first).first(second.size()))) << clip;
        EXPECT_NEAR(second.front(), first.back(), 0.03f) << clip;
        source->Stop();
        // Lets the stopped clip fade out, so that it is not heard in the next one.
        Listen(1);
    }
}

TEST_F(Sound, BrokenClipIsAnErrorThatNamesIt) {
    const auto bundle =
        Bundle::FromMemory("test", {{"torn.ogg", Assets::Resources()->Read("sounds/Skid.ogg").substr(0, 900)}});
    EXPECT_THAT([&] { bundle->Find<SoundClip>("torn"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("torn.ogg")));
}

}  // namespace
}  // namespace vx
