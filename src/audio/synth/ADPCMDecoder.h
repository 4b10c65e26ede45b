// IMA ADPCM in independent 34-byte frames of 64 mono samples, the compression of engine-sound model files.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vx::ZQ_EngineSound::ADPCMDecoder {

constexpr int FRAME_SIZE = 34;
constexpr int SAMPLE_PER_FRAME = 64;
constexpr int MaxStepIndex = 88;
/// A frame opens with a big-endian word: the predictor's top nine bits, then the step index in these.
constexpr int StepIndexMask = 0x7F;
/// Zeros after a decoded block, so that an interpolating reader may look past its end.
constexpr int Padding = 16;

struct EncodingStructure {
    int stepIndex = 0;
    int predictedSample = 0;
};

/// Turns one four-bit code into a 16-bit sample and advances the state.
int DecodeSample(EncodingStructure& state, int code);

/// Throws std::runtime_error for a step index outside the table.
void DecodeFrame(std::span<const std::uint8_t, FRAME_SIZE> frame, std::span<float, SAMPLE_PER_FRAME> output);

/// `numSamples` + `Padding` samples. Frames beyond the data are silence; a frame that is cut short throws.
std::vector<float> ReadAll(std::span<const std::uint8_t> data, int numSamples);

}  // namespace vx::ZQ_EngineSound::ADPCMDecoder
