// The small building blocks of the baker's sound synthesis.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace vx::bake::sounds {

constexpr int SampleRate = 48000;
constexpr float Tau = 2 * std::numbers::pi_v<float>;

struct Frame {
    float Left = 0;
    float Right = 0;

    Frame operator*(float gain) const { return {Left * gain, Right * gain}; }
    Frame& operator+=(Frame other) {
        Left += other.Left;
        Right += other.Right;
        return *this;
    }
};

using Stereo = std::vector<Frame>;

inline std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}
inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Equal-power gains for a place from -1 (left) to 1 (right); both are 1 in the middle.
Frame Pan(float place);
/// Leaves quiet samples alone and bends loud ones so that they stay under `ceiling`.
float SoftLimit(float sample, float ceiling);
/// The RMS of the loudest twentieth of a second.
float Loudness(std::span<const Frame> sound);

/// White noise in -1..1, the same on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761U | 1U) {}

    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1;
    }

private:
    std::uint32_t state;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    enum Kind { Off, Low, Band, High };

    explicit Filter(Kind kind, float cutoff = 1000, float q = 0.707f) : kind(kind), damping(1 / q) { Tune(cutoff); }

    void Tune(float cutoff);

    float Process(float input) {
        if (kind == Off) return input;
        // The tiny offset keeps a dying tail out of the slow denormal numbers.
        const float band = (bandState + gain * (input - lowState + 1e-15f)) * scale;
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return kind == Low ? low : kind == Band ? band * damping : input - damping * band - low;
    }

private:
    Kind kind;
    float damping;
    float gain = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

/// A delay that dulls what passes through it, as air and walls do.
class DelayLine {
public:
    DelayLine(double seconds, float cutoff)
        : samples(std::max<std::size_t>(ToSamples(seconds), 1)), follow(1 - std::exp(-Tau * cutoff / SampleRate)) {}

    [[nodiscard]] float Output() const { return samples[cursor]; }

    void Push(float input) {
        smoothed += follow * (input - smoothed + 1e-15f);
        samples[cursor] = smoothed;
        if (++cursor == samples.size()) cursor = 0;
    }

private:
    std::vector<float> samples;
    std::size_t cursor = 0;
    float follow;
    float smoothed = 0;
};

/// Takes out the offset and the rumble that saturation leaves below hearing.
void RemoveRumble(Stereo& mix, bool loop);

/// Both add their wet sound to `mix`. In a loop, what rings on past the end is heard at the start.
void AddReverb(Stereo& mix, const Stereo& send, float decaySeconds, bool loop);
void AddEcho(Stereo& mix, const Stereo& send, double delaySeconds, bool loop);

}  // namespace vx::bake::sounds
