/*
 * Shapes whole stereo mixes and single samples for the sound baker: panning, limiting, measuring
 * loudness, filtering, reverb and echo. The whole-mix effects keep their filters and delay lines
 * as locals and hand AddWet a lambda that works on them by reference. AddWet feeds that lambda one
 * frame at a time in order, so its state carries over from the warm-up of a loop into the audible
 * pass.
 */
#include "tools/bake/sounds/Dsp.h"

#include <array>

namespace vx::bake::sounds {
namespace {

/// Longer than any tail of ours.
constexpr double PreRollSeconds = 5;

template <class Effect>
void AddWet(Stereo& mix, const Stereo& send, bool loop, Effect effect) {
    // The results of this warm-up are dropped; it fills the effect's state with what the loop's
    // end leaves ringing. `send` must be at least as long as `mix`.
    if (loop)
        for (const Frame& frame : std::span(send).last(std::min(send.size(), ToSamples(PreRollSeconds)))) effect(frame);
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += effect(send[i]);
}

/// An all-pass, which smears a click into a burst.
float Diffuse(DelayLine& line, float input) {
    constexpr float Feedback = 0.62f;
    // Read before the push, which overwrites this very slot.
    const float delayed = line.Output();
    const float fed = input + Feedback * delayed;
    line.Push(fed);
    return delayed - Feedback * fed;
}

}  // namespace

Frame Pan(float place) {
    // -1, 0 and 1 become 0, 45 and 90 degrees, so a hard side gets a gain of 1.41 and the other
    // side 0.
    const float angle = (std::clamp(place, -1.0f, 1.0f) + 1) * Tau / 8;
    return Frame{std::cos(angle), std::sin(angle)} * std::numbers::sqrt2_v<float>;
}

float SoftLimit(float sample, float ceiling) {
    const float knee = 0.6f * ceiling;
    const float excess = std::abs(sample) - knee;
    // With a ceiling of 0.9 the knee is 0.54, and a sample of 0.9 comes out near 0.81. The curve
    // leaves the knee at slope 1, so there is no kink.
    return excess <= 0 ? sample : std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
}

float Loudness(std::span<const Frame> sound) {
    constexpr std::size_t Window = SampleRate / 20;
    const auto power = [&](std::size_t i) {
        return (sound[i].Left * sound[i].Left + sound[i].Right * sound[i].Right) / 2;
    };
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // A running sum over 2400 samples. A shorter sound is still divided by the full window, so
        // it measures quieter.
        sum += power(i) - (i >= Window ? power(i - Window) : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / Window));
}

void Filter::Tune(float cutoff) {
    // The tangent runs off to infinity at half the sample rate, hence the upper clamp. The
    // filter's state is left alone, so tuning in mid-sound is possible.
    gain = std::tan(Tau / 2 * std::clamp(cutoff, 10.0f, 0.45f * SampleRate) / SampleRate);
    scale = 1 / (1 + gain * (gain + damping));
}

void RemoveRumble(Stereo& mix, bool loop) {
    Filter left(Filter::High, 28);
    Filter right(Filter::High, 28);
    Stereo filtered(mix.size());
    AddWet(filtered, mix, loop,
           [&](Frame frame) { return Frame{left.Process(frame.Left), right.Process(frame.Right)}; });
    mix = std::move(filtered);
}

void AddReverb(Stereo& mix, const Stereo& send, float decaySeconds, bool loop) {
    // Eight delays that feed one another through a Householder matrix.
    constexpr std::array Delays{0.0297f, 0.0371f, 0.0411f, 0.0473f, 0.0557f, 0.0631f, 0.0719f, 0.0833f};
    std::vector<DelayLine> lines;
    std::vector<float> gains;
    for (const float delay : Delays) {
        lines.emplace_back(delay, 6000);
        // Each line loses level in proportion to its length, so all fall by 60 dB in
        // `decaySeconds`: at 2 seconds, the 0.0297 line loses 0.89 dB a pass.
        gains.push_back(FromDecibels(-60 * delay / decaySeconds));
    }
    std::array diffusers{DelayLine(0.0047, 18000), DelayLine(0.0079, 18000), DelayLine(0.0127, 18000)};
    Filter noRumble(Filter::High, 220);

    AddWet(mix, send, loop, [&](Frame frame) {
        float input = noRumble.Process(frame.Left + frame.Right) * 0.2f;
        for (DelayLine& diffuser : diffusers) input = Diffuse(diffuser, input);
        std::array<float, Delays.size()> taps{};
        float sum = 0;
        for (std::size_t i = 0; i < taps.size(); ++i) sum += taps[i] = lines[i].Output() * gains[i];
        // Mixing the taps this way keeps their energy, so the decay comes from the gains and the
        // lines' dulling alone. All taps must be read before the first push.
        for (std::size_t i = 0; i < taps.size(); ++i)
            lines[i].Push((i % 3 == 0 ? -input : input) + taps[(i + 1) % taps.size()] - sum * 2 / taps.size());
        return Frame{taps[0] - taps[2] + taps[4] - taps[6], taps[1] - taps[3] + taps[5] - taps[7]};
    });
}

void AddEcho(Stereo& mix, const Stereo& send, double delaySeconds, bool loop) {
    constexpr float Feedback = 0.5f;
    DelayLine left(delaySeconds, 3200);
    DelayLine right(delaySeconds, 3200);
    AddWet(mix, send, loop, [&](Frame frame) {
        const Frame wet{left.Output(), right.Output()};
        // The input enters on the left only, so repeats alternate: left at one delay, right at two
        // with half the level, left at three with a quarter.
        left.Push((frame.Left + frame.Right) / 2 + wet.Right * Feedback);
        right.Push(wet.Left * Feedback);
        return wet;
    });
}

}  // namespace vx::bake::sounds
