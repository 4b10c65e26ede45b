#include "audio/synth/EngineRenderer.h"

#include "audio/synth/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx::ZQ_EngineSound {
namespace {

constexpr std::size_t CarriedSamples = 2;
constexpr float StepDecayPerSample = 0.98f;
constexpr float InaudibleStep = 1e-5f;

}  // namespace

EngineRenderer::EngineRenderer(AccelDecelModelFileHeader model, bool enableDecel, int hwSampleRate, unsigned seed)
    : hdr(std::move(model)),
      synthesiser(hdr, enableDecel, seed),
      resampleScale(static_cast<double>(hdr.AccelRamp.SamplingRate) / hwSampleRate),
      buffer(CarriedSamples + 1 + static_cast<std::size_t>(resampleScale * ChunkFrames)) {}

void EngineRenderer::Render(std::span<float> data, int channels) {
    bool switched = false;
    if (const auto* params = handOver.TakeNew()) {
        synthesiser.Update(*params);
        const bool wasAudible = std::exchange(audible, params->Volume != 0);
        switched = audible != wasAudible;
    }

    std::array<float, ChunkFrames> chunk;
    auto frame = data.begin();
    for (std::size_t left = data.size() / channels; left > 0;) {
        const auto mono = std::span(chunk).first(std::min(left, ChunkFrames));
        if (!audible)
            std::ranges::fill(mono, 0.0f);
        else if (resampleScale != 1)
            Resample(mono);
        else
            synthesiser.Write(mono);
        Declick(mono, std::exchange(switched, false));
        for (const float sample : mono) frame = std::fill_n(frame, channels, sample);
        left -= mono.size();
    }
}

void EngineRenderer::Resample(std::span<float> output) {
    const double end = fraction + resampleScale * static_cast<double>(output.size());
    const auto consumed = static_cast<std::size_t>(end);
    synthesiser.Write(std::span(buffer).subspan(CarriedSamples, consumed));
    for (std::size_t i = 0; i < output.size(); ++i) {
        const double position = fraction + resampleScale * static_cast<double>(i);
        const auto index = static_cast<std::size_t>(position);
        output[i] =
            Utils::Lerp(buffer[index], buffer[index + 1], static_cast<float>(position - static_cast<double>(index)));
    }
    buffer[0] = buffer[consumed];
    buffer[1] = buffer[consumed + 1];
    fraction = end - static_cast<double>(consumed);
}

/// Starting and stopping cut the wave wherever it stands; the step that this leaves is eased away.
void EngineRenderer::Declick(std::span<float> output, bool switched) {
    if (switched) stepOffset = lastSample - output.front();
    for (std::size_t i = 0; i < output.size() && std::abs(stepOffset) > InaudibleStep; ++i) {
        output[i] += stepOffset;
        stepOffset *= StepDecayPerSample;
    }
    lastSample = output.back();
}

}  // namespace vx::ZQ_EngineSound
