// The synthesiser behind both music and effects: an instrument is a few layers, each an oscillator, a filter and an
// envelope. content/sounds/README.md describes the attributes.
#pragma once

#include "tools/bake/sounds/Dsp.h"

#include <pugixml.hpp>

#include <map>

namespace vx::bake::sounds {

struct Layer {
    enum Waveform { Sine, Triangle, Saw, Square, White };

    Waveform Wave = Sine;
    float Gain = 1, Place = 0, Delay = 0;
    float Ratio = 1, Hz = 0, Voices = 1, Detune = 0;
    float Bend = 0, BendTime = 0.05f, Slide = 0;
    float Vibrato = 0, VibratoRate = 5.5f, Flutter = 0, FlutterRate = 30;
    float Fm = 0, FmRatio = 1, FmDecay = 0.2f;
    float Attack = 0.002f, Decay = 0, Sustain = 0, Release = 0.03f, Tremolo = 0, TremoloRate = 6;
    Filter::Kind FilterKind = Filter::Off;
    float Cutoff = 1000, Q = 0.707f, Sweep = 0, SweepTime = 0.1f, Rise = 0, Drive = 0;
};

class Instrument {
public:
    /// From the element's `Layer` children.
    explicit Instrument(pugi::xml_node node);

    /// A note (69 is A4) that is held for so many samples and then rings out, at a loudness of 1.
    const Stereo& Play(int note, std::size_t held);

private:
    std::vector<Layer> layers;
    std::map<std::pair<int, std::size_t>, Stereo> played;
};

}  // namespace vx::bake::sounds
