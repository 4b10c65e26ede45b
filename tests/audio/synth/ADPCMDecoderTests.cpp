/*
 * Checks the decoder of IMA ADPCM sound against another decoder's output, against values worked
 * out by hand, and on data that is too short or broken. A frame is two preamble bytes, giving the
 * start value and step index, followed by 64 four-bit codes. Samples are compared after scaling by
 * 32767.
 */
#include <cstring>

#include "audio/synth/ADPCMDecoder.h"
#include "base/Files.h"
#include "tests/support/TestSupport.h"

namespace vx::ZQ_EngineSound::ADPCMDecoder {
namespace {

Bytes FrameOf(uint8_t high, uint8_t low, uint8_t codes) {
    Bytes frame(FRAME_SIZE, codes);
    frame[0] = high;
    frame[1] = low;
    return frame;
}

// The fixtures are a swelling chirp that ffmpeg encoded as adpcm_ima_qt, and ffmpeg's own decoding of it. ffmpeg
// carries the predictor's low seven bits over from frame to frame, which we do not.
TEST(ADPCMDecoder, AgreesWithAnIndependentDecoder) {
    const Bytes decoded = Files::ReadBytes("tests/audio/synth/fixtures/chirp.s16");
    std::vector<int16_t> expected(decoded.size() / 2);
    std::memcpy(expected.data(), decoded.data(), decoded.size());
    ASSERT_EQ(expected.size(), 1024U);

    const auto samples = ReadAll(Files::ReadBytes("tests/audio/synth/fixtures/chirp.ima4"), 1024);
    // The first frame must agree exactly. Later ones may differ by 127, the largest value that
    // seven bits hold.
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_NEAR(std::round(samples[i] * 32767), expected[i], i < SAMPLE_PER_FRAME ? 0 : 127) << "sample " << i;
}

TEST(ADPCMDecoder, StartsEachFrameFromItsPreambleAndTakesTheLowNibbleFirst) {
    // The preamble's upper nine bits are the start value and its lower seven the step index. For
    // codes 0xF4, 4 comes first: step 7 adds 7, the step grows to 9, and F takes off 1 + 9 + 4 + 2
    // = 16, giving -9. The last row would overflow and is held at 32767.
    for (auto [high, low, codes, first, second] : {std::array{0x80, 0x00, 0x00, -32768, -32768},
                                                   {0x7F, 0x80, 0x00, 32640, 32640},
                                                   {0x00, 0x05, 0x88, -1, -2},
                                                   {0x00, 0x00, 0xF4, 7, -9},
                                                   {0x7F, 0xD8, 0x77, 32767, 32767}}) {
        const auto samples = ReadAll(FrameOf(high, low, codes), 2);
        EXPECT_FLOAT_EQ(samples[0] * 32767, first) << high << " " << low;
        EXPECT_FLOAT_EQ(samples[1] * 32767, second) << high << " " << low;
    }
}

TEST(ADPCMDecoder, GivesSilenceBeyondTheDataButRefusesABrokenFrame) {
    Bytes frame = FrameOf(0x10, 0x00, 0x00);
    const auto samples = ReadAll(frame, 100);
    // Sixteen samples are added beyond the 100 asked for; with one frame of data, everything from
    // the 64th on is zero.
    ASSERT_EQ(samples.size(), 116U);
    EXPECT_GT(samples[63], 0);
    EXPECT_THAT(std::vector(samples.begin() + 64, samples.end()), testing::Each(0.0f));

    frame.pop_back();
    EXPECT_THROW(ReadAll(frame, 64), std::runtime_error);
    // Step indices end at 88.
    EXPECT_THROW(ReadAll(FrameOf(0, 89, 0), 64), std::runtime_error);
}

}  // namespace
}  // namespace vx::ZQ_EngineSound::ADPCMDecoder
