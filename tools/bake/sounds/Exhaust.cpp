/*
 * Synthesises engine sound as a seamless loop, from the firing pulses to the finished level.
 * RenderCycles sums what each bank's pipe gives, sends it through the resonances, evens it out,
 * saturates and muffles it, then evens and limits it again. Pulses wrap around the buffer, and the
 * filters run over it twice, so the end flows into the start. One noise generator with a fixed
 * seed serves all the banks in turn, so a changed order of draws changes the sound.
 */
#include "tools/bake/sounds/Exhaust.h"

#include "tools/bake/sounds/Dsp.h"
#include "tools/bake/sounds/Recipe.h"

#include <numeric>

namespace vx::bake::sounds {
namespace {

using Mono = std::vector<float>;

/// How the cylinders fire under one load.
struct Combustion {
    float Width = 0.03f;     ///< The share of a cycle in which a pulse dies away.
    float Edge = 0.004f;     ///< The share in which it rises.
    float Roughness = 0.1f;  ///< How much one firing differs from the next.
    float Rasp = 0.1f;       ///< Turbulence in the pulse.
    float Drive = 1;
    float Cutoff = 4000;
};

/// Runs `process` over the sound twice and keeps the second pass, which makes a loop of it.
template <class Process>
void FilterLoop(Mono& sound, Process process) {
    // This pass leaves the sound untouched and only brings the filters to the state they have at
    // its end. `process` must therefore keep its state outside itself or by reference, as both
    // passes share it.
    for (const float sample : sound) process(sample);
    for (float& sample : sound) sample = process(sample);
}

void AddPulse(Mono& pressure, double start, float cycleSize, float strength, const Combustion& combustion) {
    constexpr float TailWidths = 8;
    const auto first = static_cast<std::size_t>(std::ceil(start));
    // After eight widths a pulse is down to about 0.0003. At a width of 0.03 and a cycle of 4800
    // samples that is 1152 samples.
    const auto last = first + static_cast<std::size_t>(TailWidths * combustion.Width * cycleSize);
    for (std::size_t i = first; i < last; ++i) {
        // Measured from the exact start, which may lie between two samples, so that the firing is
        // not rounded to whole samples.
        const float phase = static_cast<float>(static_cast<double>(i) - start) / cycleSize;
        const float opening = 1 - std::exp(-phase / combustion.Edge);
        // Squaring makes the rise begin flat, without a click. The modulo carries a pulse that
        // outlasts the buffer over to its beginning.
        pressure[i % pressure.size()] += strength * opening * opening * std::exp(-phase / combustion.Width);
    }
}

Mono RenderBank(pugi::xml_node bank, const Combustion& combustion, const std::vector<int>& cycleSizes, Noise& noise) {
    constexpr float DegreesPerCycle = 720;
    constexpr float TimingJitter = 0.012f;
    float pipe = 0.004f;
    float reflection = 0.4f;
    float gain = 1;
    ReadNumbers(bank, {{"pipe", &pipe}, {"reflection", &reflection}, {"gain", &gain}}, {"fires", "strengths"});
    const std::vector<float> angles = ReadNumberList(bank, "fires");
    const std::vector<float> strengths = ReadNumberList(bank, "strengths");
    if (angles.empty() || angles.size() != strengths.size())
        Fail(bank, "a bank needs a firing angle and a strength for each cylinder");

    // One buffer for all cycles; their sum must be above 0, since pulses wrap by its size.
    Mono pressure(std::reduce(cycleSizes.begin(), cycleSizes.end()));
    double cycleStart = 0;
    for (const int size : cycleSizes) {
        for (std::size_t c = 0; c < angles.size(); ++c) {
            // A firing at 180 degrees falls at a quarter of the cycle. The jitter is 0 or more, so
            // a firing at angle 0 in the first cycle does not start before the buffer.
            const float phase = angles[c] / DegreesPerCycle + TimingJitter * combustion.Roughness * (1 + noise.Next());
            const float strength = gain * strengths[c] * (1 + combustion.Roughness * noise.Next());
            AddPulse(pressure, cycleStart + static_cast<double>(phase) * size, static_cast<float>(size), strength,
                     combustion);
        }
        cycleStart += size;
    }

    Filter turbulence(Filter::Band, 1400, 0.5f);
    // Multiplied and not added, so that the hiss swells with each pulse and vanishes between them.
    for (float& sample : pressure) sample *= 1 + 4 * combustion.Rasp * turbulence.Process(noise.Next());

    // An open end sends each pulse back upside down.
    DelayLine returning(pipe, 3000);
    FilterLoop(pressure, [&](float sample) {
        // What is pushed already holds earlier echoes, so a pulse of 1 returns as -0.4, then 0.16,
        // before dulling. `reflection` must stay below 1 for this to die away.
        const float atEnd = sample - reflection * returning.Output();
        returning.Push(atEnd);
        return atEnd;
    });
    return pressure;
}

void Resonate(Mono& sound, pugi::xml_node engine) {
    std::vector<std::pair<Filter, float>> resonances;
    for (const pugi::xml_node node : engine.children("Resonance")) {
        float hz = 0;
        float q = 2;
        float gain = 1;
        ReadNumbers(node, {{"hz", &hz}, {"q", &q}, {"gain", &gain}});
        // Each filter keeps its state here, so the loop below must take the pairs by reference.
        resonances.emplace_back(Filter(Filter::Band, hz, q), gain);
    }
    Filter noRumble(Filter::High, 45);
    FilterLoop(sound, [&](float sample) {
        constexpr float DirectShare = 0.25f;
        float sum = DirectShare * sample;
        // The resonances lie side by side: each hears the unfiltered bank sound, not the output of
        // the one before.
        for (auto& [filter, gain] : resonances) sum += gain * filter.Process(sample);
        return noRumble.Process(sum);
    });
}

/// Brings every stretch of a few cycles to the same RMS, so that no resonance booms as the note passes through it.
void Level(Mono& sound, const std::vector<int>& cycleSizes, float rms) {
    constexpr int Reach = 6;
    const int count = static_cast<int>(cycleSizes.size());
    std::vector<float> powers;
    auto cycle = sound.begin();
    for (const int size : cycleSizes) {
        // The mean square of one cycle.
        powers.push_back(std::inner_product(cycle, cycle + size, cycle, 0.0f) / static_cast<float>(size));
        cycle += size;
    }
    // The gain at the border before cycle `index`, from the six cycles on either side. Near the
    // ends the window shifts inward to keep its twelve cycles. The idle loop has just twelve, so
    // one gain holds throughout.
    const auto gainAt = [&](int index) {
        const int width = std::min(2 * Reach, count);
        const auto from = powers.begin() + std::clamp(index - Reach, 0, count - width);
        return rms / std::sqrt(std::accumulate(from, from + width, 0.0f) / static_cast<float>(width));
    };
    auto sample = sound.begin();
    for (int index = 0; index < count; ++index) {
        const float from = gainAt(index);
        // At the last cycle this asks for the border after the end, which the clamp allows.
        const float to = gainAt(index + 1);
        // Gliding from border to border keeps the gain free of steps. A stretch with an RMS of 0.2
        // and a target of 0.27 gets 1.35.
        for (int i = 0; i < cycleSizes[index]; ++i)
            *sample++ *= std::lerp(from, to, static_cast<float>(i) / static_cast<float>(cycleSizes[index]));
    }
}

}  // namespace

std::vector<float> RenderCycles(pugi::xml_node load, const std::vector<int>& cycleSizes) {
    constexpr float FinalRms = 0.27f;
    constexpr float Ceiling = 0.9f;
    Combustion c;
    ReadNumbers(load, {{"width", &c.Width},
                       {"edge", &c.Edge},
                       {"roughness", &c.Roughness},
                       {"rasp", &c.Rasp},
                       {"drive", &c.Drive},
                       {"cutoff", &c.Cutoff}});

    Noise noise(1);
    // Starts silent, for the banks to be added to.
    Mono sound(std::reduce(cycleSizes.begin(), cycleSizes.end()));
    // Banks and resonances belong to the engine and are shared by its loads; `load` itself brings
    // just the combustion.
    for (const pugi::xml_node bank : load.parent().children("Bank"))
        std::ranges::transform(sound, RenderBank(bank, c, cycleSizes, noise), sound.begin(), std::plus{});
    Resonate(sound, load.parent());

    // Evened out before the saturation, so that `tanh` bites equally hard at every speed. A drive
    // of 1 means an RMS of 0.5, and more drive means more distortion.
    Level(sound, cycleSizes, c.Drive / 2);
    Filter muffle(Filter::Low, c.Cutoff);
    Filter noOffset(Filter::High, 25);
    FilterLoop(sound, [&](float sample) { return noOffset.Process(muffle.Process(std::tanh(sample))); });
    // Saturation and muffling change the loudness, so it is set anew.
    Level(sound, cycleSizes, FinalRms);
    // Last, since a gain after it could lift peaks over the ceiling again. Samples up to 0.54,
    // twice the RMS, pass unchanged.
    for (float& sample : sound) sample = SoftLimit(sample, Ceiling);
    return sound;
}

}  // namespace vx::bake::sounds
