/*
 * Turns a recipe's layers into notes that are rendered once and then kept. Play looks a note up by
 * pitch and length; for a new one AddLayer mixes in each layer, running one Voice per unison
 * voice, and the sum is brought to a common loudness. A voice must be sampled from index 0 on
 * without gaps, as its phases, filter and noise advance with each sample. Seeds follow from the
 * note and the layer's place, so a note comes out the same in each bake.
 */
#include "tools/bake/sounds/Instrument.h"

#include "tools/bake/sounds/Recipe.h"

namespace vx::bake::sounds {
namespace {

/// Pitch and cutoff are worked out once in this many samples.
constexpr std::size_t ControlPeriod = 16;
// How far the outermost voices are panned from the layer's own place.
constexpr float UnisonWidth = 0.7f;

Layer ReadLayer(pugi::xml_node node) {
    Layer l;
    // The position in the list becomes the enum's value, so these names must stay in the order of
    // the enums.
    l.Wave = static_cast<Layer::Waveform>(ReadChoice(node, "wave", {"sine", "triangle", "saw", "square", "noise"}));
    l.FilterKind = static_cast<Filter::Kind>(ReadChoice(node, "filter", {"off", "low", "band", "high"}));
    ReadNumbers(node,
                {{"gain", &l.Gain},
                 {"pan", &l.Place},
                 {"delay", &l.Delay},
                 {"ratio", &l.Ratio},
                 {"hz", &l.Hz},
                 {"voices", &l.Voices},
                 {"detune", &l.Detune},
                 {"bend", &l.Bend},
                 {"bendTime", &l.BendTime},
                 {"slide", &l.Slide},
                 {"vibrato", &l.Vibrato},
                 {"vibratoRate", &l.VibratoRate},
                 {"flutter", &l.Flutter},
                 {"flutterRate", &l.FlutterRate},
                 {"fm", &l.Fm},
                 {"fmRatio", &l.FmRatio},
                 {"fmDecay", &l.FmDecay},
                 {"attack", &l.Attack},
                 {"decay", &l.Decay},
                 {"sustain", &l.Sustain},
                 {"release", &l.Release},
                 {"tremolo", &l.Tremolo},
                 {"tremoloRate", &l.TremoloRate},
                 {"cutoff", &l.Cutoff},
                 {"q", &l.Q},
                 {"sweep", &l.Sweep},
                 {"sweepTime", &l.SweepTime},
                 {"rise", &l.Rise},
                 {"drive", &l.Drive}},
                {"wave", "filter"});
    // These are used as divisors. `decay` is not among them, because Envelope takes 0 to mean no
    // decay.
    if (std::min({l.Attack, l.Release, l.BendTime, l.FmDecay, l.SweepTime, l.Q, l.Voices}) <= 0)
        Fail(node, "times, q and voices must be above 0");
    return l;
}

/// What to take off a wave near its jump so that the jump does not alias.
float EdgeCorrection(float phase, float step) {
    // Within one step of the jump, the correction pulls both sides towards 0. With a step of 0.1,
    // the sawtooth at phase 0.05 goes from 0.9 to 0.65.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

/// Falling, so that its fundamental adds to a sine layer and does not cancel it.
float Sawtooth(float phase, float step) {
    return 1 - 2 * phase + EdgeCorrection(phase, step);
}

float Wrap(float phase) {
    // Works for negative phases too: -0.25 becomes 0.75.
    return phase - std::floor(phase);
}

/// One oscillator of a layer, sounding one note.
class Voice {
public:
    // Stacked voices start at random phases so that they do not begin in unison; a lone voice
    // starts at 0. The layer is kept by reference and must outlive the voice.
    Voice(const Layer& layer, float frequency, float held, std::uint32_t seed)
        : layer(layer),
          frequency(frequency),
          held(held),
          noise(seed),
          filter(layer.FilterKind, layer.Cutoff, layer.Q),
          phase(layer.Voices > 1 ? Wrap(noise.Next()) : 0) {}

    float Sample(std::size_t index) {
        const float time = static_cast<float>(index) / SampleRate;
        // Also true at index 0, which sets the step before the oscillator first needs it.
        if (index % ControlPeriod == 0) Modulate(time);
        const float sound = filter.Process(Oscillate(time)) * Envelope(time);
        // Saturation comes after the envelope, so the sound grows cleaner as it fades.
        return layer.Drive > 0 ? std::tanh(sound * layer.Drive) : sound;
    }

private:
    void Modulate(float time) {
        // Goes past 1 during the release, so slide and rise carry on there.
        const float progress = time / held;
        const float wander = layer.FlutterRate * Tau * ControlPeriod / SampleRate;
        // Smoothed noise. The square root makes up for what the smoothing takes away, so that at
        // slow rates the wander has an RMS of about 1 and `Flutter` sets its depth in semitones.
        flutter += wander * (noise.Next() * std::sqrt(6 / wander) - flutter);
        const float semitones = layer.Bend * std::exp(-time / layer.BendTime) + layer.Slide * progress +
                                layer.Vibrato * std::sin(Tau * layer.VibratoRate * time) + layer.Flutter * flutter;
        // The cap stops the correction zones on both sides of a sawtooth's jump from overlapping.
        step = std::min(frequency * std::exp2(semitones / 12) / SampleRate, 0.45f);
        // Sweep and rise count in octaves: a sweep of 2 starts at four times the cutoff and sinks
        // back to it.
        filter.Tune(layer.Cutoff * std::exp2(layer.Sweep * std::exp(-time / layer.SweepTime) + layer.Rise * progress));
    }

    float Oscillate(float time) {
        phase = Wrap(phase + step);
        switch (layer.Wave) {
            case Layer::Sine:
                modulatorPhase = Wrap(modulatorPhase + step * layer.FmRatio);
                return std::sin(Tau * phase +
                                layer.Fm * std::exp(-time / layer.FmDecay) * std::sin(Tau * modulatorPhase));
            // The shift lines it up with a sine: 0 at phase 0, 1 at 0.25 and -1 at 0.75.
            case Layer::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
            case Layer::Saw: return Sawtooth(phase, step);
            // Two sawtooths half a cycle apart cancel each other's slopes: 0.5 + 0.5 at phase
            // 0.25, -0.5 - 0.5 at 0.75. Each brings the correction for its own jump.
            case Layer::Square: return Sawtooth(phase, step) - Sawtooth(Wrap(phase + 0.5f), step);
            case Layer::White: break;
        }
        return noise.Next();
    }

    [[nodiscard]] float Envelope(float time) const {
        float level = 1;
        if (time < layer.Attack)
            level = 0.5f - 0.5f * std::cos(Tau / 2 * time / layer.Attack);
        else if (layer.Decay > 0)
            level = std::lerp(layer.Sustain, 1.0f, std::exp(std::max((layer.Attack - time) / layer.Decay, -30.0f)));
        // Stays at 1 while the note is held and is squared below, so halfway through the release a
        // quarter of the level is left.
        const float unreleased = std::clamp(1 - (time - held) / layer.Release, 0.0f, 1.0f);
        const float dip =
            layer.Tremolo > 0 ? layer.Tremolo * (0.5f - 0.5f * std::cos(Tau * layer.TremoloRate * time)) : 0;
        return level * unreleased * unreleased * (1 - dip);
    }

    const Layer& layer;
    float frequency;
    float held;
    // The order of the members matters: `phase` draws from `noise`, and `modulatorPhase` is worked
    // out from `phase`.
    Noise noise;
    Filter filter;
    float phase;
    float modulatorPhase = phase * layer.FmRatio;
    float step = 0;
    float flutter = 0;
};

void AddLayer(Stereo& sound, const Layer& layer, int note, std::size_t held, std::uint32_t seed) {
    // A layer with a fixed `Hz` ignores the note. Otherwise note 69 is 440 Hz and 81 is 880, times
    // the ratio.
    const float frequency = layer.Hz > 0 ? layer.Hz : layer.Ratio * 440 * std::exp2(static_cast<float>(note - 69) / 12);
    const std::size_t start = ToSamples(layer.Delay);
    const std::size_t length = held + ToSamples(layer.Release);
    // Grows for the longest layer so far and does not cut off an earlier one.
    sound.resize(std::max(sound.size(), start + length));

    const int voices = static_cast<int>(layer.Voices);
    for (int v = 0; v < voices; ++v) {
        // Three voices get -1, 0 and 1, which spreads both their places and their detuning, the
        // latter in hundredths of a semitone.
        const float side = voices > 1 ? 2 * static_cast<float>(v) / (layer.Voices - 1) - 1 : 0;
        // Voices out of step add up in power, so dividing by the root keeps the loudness about the
        // same for any number of them.
        const Frame gains = Pan(layer.Place + side * UnisonWidth) * (layer.Gain / std::sqrt(layer.Voices));
        Voice voice(layer, frequency * std::exp2(side * layer.Detune / 1200), static_cast<float>(held) / SampleRate,
                    seed + v);
        for (std::size_t i = 0; i < length; ++i) sound[start + i] += gains * voice.Sample(i);
    }
}

}  // namespace

Instrument::Instrument(pugi::xml_node node) {
    for (const pugi::xml_node layer : node.children("Layer")) layers.push_back(ReadLayer(layer));
    if (layers.empty()) Fail(node, "an instrument needs a layer");
}

const Stereo& Instrument::Play(int note, std::size_t held) {
    // A new entry starts as an empty sound; a known one is returned as it is.
    const auto [entry, isNew] = played.try_emplace({note, held});
    Stereo& sound = entry->second;
    if (isNew) {
        std::uint32_t seed = note * 1000;
        // Steps of 16 leave each layer room for 16 voices with seeds of their own.
        for (const Layer& layer : layers) AddLayer(sound, layer, note, held, seed += 16);
        // Brings the note to a loudness of 1, so layer gains matter only against each other. The
        // lower bound avoids a division by 0 for a silent note.
        const float gain = 1 / std::max(Loudness(sound), 1e-6f);
        for (Frame& frame : sound) frame = frame * gain;
    }
    return sound;
}

}  // namespace vx::bake::sounds
