/*
 * Decodes a compressed block into floats, frame by frame. ReadAll cuts the data into frames,
 * DecodeFrame restores the predictor and step index from the head of each, and DecodeSample adapts
 * both from code to code. Nothing carries over between frames, so a wrong value lasts no longer
 * than its frame.
 */
#include "audio/synth/ADPCMDecoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace vx::ZQ_EngineSound::ADPCMDecoder {
namespace {

constexpr std::array indexTable{-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

constexpr std::array<int, MaxStepIndex + 1> stepsizeTable{
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

}  // namespace

int DecodeSample(EncodingStructure& state, int code) {
    const int step = stepsizeTable[state.stepIndex];
    // The low three bits scale the step and the fourth is the sign. From a sample of 0 at step
    // index 0, where the step is 7, code 5 adds 0 + 7 + 1 = 8 and the index becomes 4; code 13
    // subtracts the same 8.
    const int difference =
        (step >> 3) + (code & 4 ? step : 0) + (code & 2 ? step >> 1 : 0) + (code & 1 ? step >> 2 : 0);
    state.predictedSample = std::clamp(state.predictedSample + (code & 8 ? -difference : difference), -32768, 32767);
    state.stepIndex = std::clamp(state.stepIndex + indexTable[code], 0, MaxStepIndex);
    return state.predictedSample;
}

void DecodeFrame(std::span<const std::uint8_t, FRAME_SIZE> frame, std::span<float, SAMPLE_PER_FRAME> output) {
    const int preamble = frame[0] << 8 | frame[1];
    // The bytes 0x12 0x85 give step index 5 and predictor 0x1280, or 4736. The cast to 16 bits
    // restores the sign, so 0xFF80 becomes -128.
    EncodingStructure state{preamble & StepIndexMask, static_cast<std::int16_t>(preamble & ~StepIndexMask)};
    // Seven bits reach 127, but the table ends at 88.
    if (state.stepIndex > MaxStepIndex)
        throw std::runtime_error("an ADPCM frame has the step index " + std::to_string(state.stepIndex));

    auto sample = output.begin();
    // The low half of each byte is the earlier sample.
    for (const std::uint8_t codes : frame.subspan<2>())
        for (const int code : {codes & 0x0F, codes >> 4})
            *sample++ = static_cast<float>(DecodeSample(state, code)) / 32767.0f;
}

std::vector<float> ReadAll(std::span<const std::uint8_t> data, int numSamples) {
    std::vector<float> samples(static_cast<std::size_t>(numSamples) + Padding);
    std::array<float, SAMPLE_PER_FRAME> sampleBuffer{};
    for (int done = 0; done < numSamples && !data.empty(); done += SAMPLE_PER_FRAME) {
        if (data.size() < FRAME_SIZE) throw std::runtime_error("an ADPCM frame is cut short");
        DecodeFrame(data.first<FRAME_SIZE>(), sampleBuffer);
        // Of 100 samples, the second frame supplies only the last 36.
        std::copy_n(sampleBuffer.begin(), std::min(SAMPLE_PER_FRAME, numSamples - done), samples.begin() + done);
        data = data.subspan(FRAME_SIZE);
    }
    return samples;
}

}  // namespace vx::ZQ_EngineSound::ADPCMDecoder
