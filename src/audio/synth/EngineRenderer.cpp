/*
 * Renders in chunks: the synthesiser fills a mono chunk, directly or through linear resampling,
 * the fade scales it, and each sample is copied to every channel. New parameters are taken once
 * per call, before the first chunk. The gain, the fraction and two carried samples persist, so the
 * sound runs on across chunks and calls.
 */
#include "audio/synth/EngineRenderer.h"

#include "audio/synth/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx::ZQ_EngineSound {
namespace {

constexpr std::size_t CarriedSamples = 2;
constexpr double FadeSeconds = 0.01;

}  // namespace

// The carried fraction can make a chunk use one sample more than the scale alone gives. From 24000
// to 48000 the scale is 0.5 and the buffer holds 2 + 1 + 512 samples.
EngineRenderer::EngineRenderer(AccelDecelModelFileHeader model, bool enableDecel, int hwSampleRate, unsigned seed)
    : hdr(std::move(model)),
      synthesiser(hdr, enableDecel, seed),
      resampleScale(static_cast<double>(hdr.AccelRamp.SamplingRate) / hwSampleRate),
      buffer(CarriedSamples + 1 + static_cast<std::size_t>(resampleScale * ChunkFrames)),
      fadeStep(static_cast<float>(1 / (FadeSeconds * hwSampleRate))) {}

void EngineRenderer::Render(std::span<float> data, int channels) {
    if (const auto* params = handOver.TakeNew()) {
        AccelDecelModelUpdateParams next = *params;
        audible = next.Volume != 0;
        if (audible)
            heardVolume = next.Volume;
        else
            next.Volume = heardVolume;
        synthesiser.Update(next);
    }

    std::array<float, ChunkFrames> chunk;
    auto frame = data.begin();
    for (std::size_t left = data.size() / channels; left > 0;) {
        const auto mono = std::span(chunk).first(std::min(left, ChunkFrames));
        if (!audible && gain == 0)
            std::ranges::fill(mono, 0.0f);
        else if (resampleScale != 1)
            Resample(mono);
        else
            synthesiser.Write(mono);
        Fade(mono);
        for (const float sample : mono) frame = std::fill_n(frame, channels, sample);
        left -= mono.size();
    }
}

void EngineRenderer::Resample(std::span<float> output) {
    const double end = fraction + resampleScale * static_cast<double>(output.size());
    const auto consumed = static_cast<std::size_t>(end);
    // At scale 0.5 and fraction 0.5, three frames read at 0.5, 1.0 and 1.5 and end at 2.0, so two
    // new samples are needed.
    synthesiser.Write(std::span(buffer).subspan(CarriedSamples, consumed));
    for (std::size_t i = 0; i < output.size(); ++i) {
        const double position = fraction + resampleScale * static_cast<double>(i);
        const auto index = static_cast<std::size_t>(position);
        output[i] =
            Utils::Lerp(buffer[index], buffer[index + 1], static_cast<float>(position - static_cast<double>(index)));
    }
    // The front goes first: with one sample consumed, buffer[1] is read here before the next line
    // overwrites it.
    buffer[0] = buffer[consumed];
    buffer[1] = buffer[consumed + 1];
    fraction = end - static_cast<double>(consumed);
}

void EngineRenderer::Fade(std::span<float> output) {
    for (float& sample : output) {
        if (audible && gain == 1) return;
        // The clamps land on exactly 0 and 1, which the equality tests here and in Render rely on.
        gain = audible ? std::min(gain + fadeStep, 1.0f) : std::max(gain - fadeStep, 0.0f);
        sample *= gain;
    }
}

}  // namespace vx::ZQ_EngineSound
