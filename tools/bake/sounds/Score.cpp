/*
 * Expands step notation into timed hits, plays them on instruments and mixes the result into one
 * finished sound. RenderEffect and RenderTrack read their recipe, size a Studio for its whole
 * length, and send every hit through Studio::Play, which adds the notes to a dry bus and to the
 * reverb and echo sends. MixDown then folds the sends into the dry bus and uses up the Studio, so
 * all parts must have been played before it. Last comes Master, which sets the level.
 */
#include "tools/bake/sounds/Score.h"

#include "tools/bake/sounds/Instrument.h"
#include "tools/bake/sounds/Recipe.h"

#include <cctype>

namespace vx::bake::sounds {
namespace {

constexpr int BeatsPerBar = 4;
constexpr int Octave = 12;
constexpr int Fifth = 7;
constexpr int UnpitchedNote = 69;
constexpr float SoftHitGain = 0.45f;
/// Leaves room for the overshoot of lossy compression.
constexpr float Ceiling = 0.8f;

// MIDI-style note numbers. ChordsOf fills Notes through ParseNotes, which refuses an empty list;
// NotesOf divides by its size and depends on that.
struct Chord {
    int Bass = 0;
    std::vector<int> Notes;
};

/// A step that sounds, with the holds that follow it.
struct Hit {
    std::string Symbol;
    int Step = 0;
    int Steps = 1;
};

struct Part {
    enum Timing { Repeated, AtStart, AtEnd };

    pugi::xml_node Node;
    std::vector<Hit> Hits;
    int Steps = 0;
    Timing Once = Repeated;
    // At and Step are in beats, Level is in decibels, and Gate is the share of a hit's last step
    // for which the note is held.
    float At = 0, Step = 0.25f, Gate = 1, Transpose = 0, Level = 0, Place = 0, Reverb = 0, Echo = 0, Duck = 0;
};

int ParseNote(pugi::xml_node node, const std::string& name) {
    // A letter's position in the string is its semitone above C: C is 0, E 4, F 5, B 11. With the
    // octave added, "A4" is 9 + 12 * 5 = 69 and "F#3" is 5 + 1 + 12 * 4 = 54.
    const std::size_t pitch = std::string_view("C D EF G A B").find(name.front());
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // A third character other than '#' or 'b' leaves the accidental at 0, so the length check
    // refuses the name. Octaves are a single digit.
    if (pitch == std::string_view::npos || name.size() != (accidental ? 3U : 2U) || !std::isdigit(name.back()))
        Fail(node, "'" + name + "' is not a note");
    return static_cast<int>(pitch) + accidental + Octave * (name.back() - '0' + 1);
}

std::vector<int> ParseNotes(pugi::xml_node node, std::string names) {
    // Spaces already separate steps, so notes that sound together in one step are joined by '+',
    // as in "C4+E4+G4".
    std::ranges::replace(names, '+', ' ');
    std::vector<int> notes;
    for (const std::string& name : Words(names)) notes.push_back(ParseNote(node, name));
    if (notes.empty()) Fail(node, "notes are missing");
    return notes;
}

std::vector<int> NotesOf(pugi::xml_node node, const std::string& symbol, const Chord* chord) {
    if (symbol == "x" || symbol == "o") return {UnpitchedNote};
    // Effects pass no chord, so their steps must spell out notes. With a chord, one character is a
    // chord symbol, which can't clash with a note name because those have at least two.
    if (!chord || symbol.size() > 1) return ParseNotes(node, symbol);
    switch (symbol.front()) {
        case '*': return chord->Notes;
        case 'r': return {chord->Bass};
        case 'f': return {chord->Bass + Fifth};
        case 'R': return {chord->Bass + Octave};
        default: break;
    }
    if (symbol < "1" || symbol > "9") Fail(node, "'" + symbol + "' is not a step");
    // Digits count up through the chord and go on an octave higher. On a chord of three notes, '5'
    // gives 4 / 3 = 1 octave and index 1: the second note, 12 semitones up.
    const auto [octaves, index] = std::div(symbol.front() - '1', static_cast<int>(chord->Notes.size()));
    return {chord->Notes[index] + Octave * octaves};
}

Part ReadPart(pugi::xml_node node) {
    Part part;
    part.Node = node;
    // The choices must stay in the order of Part::Timing, because the position is cast to it.
    part.Once = static_cast<Part::Timing>(ReadChoice(node, "once", {"no", "start", "end"}));
    ReadNumbers(node,
                {{"at", &part.At},
                 {"step", &part.Step},
                 {"gate", &part.Gate},
                 {"transpose", &part.Transpose},
                 {"level", &part.Level},
                 {"pan", &part.Place},
                 {"reverb", &part.Reverb},
                 {"echo", &part.Echo},
                 {"duck", &part.Duck}},
                {"name", "instrument", "once"});
    // A part without text is a single hit. "x - | . o" has four steps: x at step 0 lasting two,
    // and o at step 3; the bar line takes no time.
    for (const std::string& symbol : Words(node.text().as_string("x"))) {
        if (symbol == "|") continue;
        if (symbol == "-" && !part.Hits.empty())
            ++part.Hits.back().Steps;
        else if (symbol != ".")
            part.Hits.push_back({symbol, part.Steps});
        ++part.Steps;
    }
    // PlaySection moves a repeated part on by Steps * Step, so a length of zero would keep its
    // loop from ending.
    if (part.Steps == 0 || part.Step <= 0 || part.Gate <= 0 || part.At < 0)
        Fail(node, "a part needs steps of some length");
    return part;
}

/// Collects the notes of one recipe on a dry bus and two sends. Time is counted in beats.
class Studio {
public:
    Studio(pugi::xml_node recipe, pugi::xml_node library, double beats, double beatSeconds, bool loop)
        : recipe(recipe),
          library(library),
          beatSeconds(beatSeconds),
          loop(loop),
          dry(ToSamples(beats * beatSeconds)),
          reverb(dry.size()),
          echo(dry.size()) {}

    /// The recipe's own element of that name, or else the library's.
    [[nodiscard]] pugi::xml_node Find(const char* kind, const std::string& name) const {
        for (const pugi::xml_node scope : {recipe, library})
            if (const pugi::xml_node found = scope.find_child_by_attribute(kind, "name", name.c_str())) return found;
        Fail(recipe, std::string("there is no ") + kind + " '" + name + "'");
    }

    void Play(const Part& part, const Hit& hit, double beat, const Chord* chord) {
        const pugi::xml_attribute named = part.Node.attribute("instrument");
        const pugi::xml_node source = named ? Find("Instrument", named.value()) : part.Node;
        // Builds an instrument only on the first use of its element, and later hits share it. A
        // part that names no instrument is its own, made from its own Layer children.
        Instrument& instrument = instruments.try_emplace(source, source).first->second;
        // The gate shortens only the last step: two steps of 0.25 beats with a gate of 0.5 are
        // held for (2 - 1 + 0.5) * 0.25 = 0.375 beats.
        const std::size_t held = ToSamples((hit.Steps - 1.0 + part.Gate) * part.Step * beatSeconds);
        const float gain = FromDecibels(part.Level) * (hit.Symbol == "o" ? SoftHitGain : 1);
        for (const int note : NotesOf(part.Node, hit.Symbol, chord))
            Add(instrument.Play(note + static_cast<int>(part.Transpose), held), ToSamples(beat * beatSeconds), part,
                gain);
    }

    Stereo MixDown(float reverbSeconds, double echoBeats) && {
        AddEcho(dry, echo, echoBeats * beatSeconds, loop);
        AddReverb(dry, reverb, reverbSeconds, loop);
        RemoveRumble(dry, loop);
        return std::move(dry);
    }

private:
    void Add(const Stereo& sound, std::size_t start, const Part& part, float gain) {
        const Frame gains = Pan(part.Place) * gain;
        // In a loop, whatever rings past the end carries on at the start: on a bus of 1000 frames,
        // 300 frames from 900 fill 900 to 999 and then 0 to 199. Otherwise the sound is cut at the
        // end of the bus.
        for (std::size_t i = 0; i < sound.size() && (loop || start + i < dry.size()); ++i) {
            const std::size_t at = (start + i) % dry.size();
            // Ducking goes by the position on the bus, so a wrapped tail makes room for the beat
            // it lands on. The sends below take the frame after panning, gain and ducking.
            const Frame frame =
                Frame{sound[i].Left * gains.Left, sound[i].Right * gains.Right} * (1 - part.Duck * KickAt(at));
            dry[at] += frame;
            reverb[at] += frame * part.Reverb;
            echo[at] += frame * part.Echo;
        }
    }

    /// Rises to 1 on every beat and falls away within half of it: the room that ducking parts make for the kick drum.
    [[nodiscard]] float KickAt(std::size_t sample) const {
        constexpr float LeadIn = 0.04f;
        const double beats = static_cast<double>(sample) / (beatSeconds * SampleRate);
        const auto phase = static_cast<float>(beats - std::floor(beats));
        // The second term climbs over the last 0.04 of a beat, so that the gain doesn't jump when
        // the beat arrives. Depth is 0.5 both at phase 0.25 and at 0.98, and the smoothing below
        // leaves that at 0.5.
        const float depth = std::max({1 - 2 * phase, 1 - (1 - phase) / LeadIn, 0.0f});
        return depth * depth * (3 - 2 * depth);
    }

    pugi::xml_node recipe;
    pugi::xml_node library;
    double beatSeconds;
    bool loop;
    // Must stay declared before the two sends, which take their size from it during construction.
    Stereo dry;
    Stereo reverb;
    Stereo echo;
    std::map<pugi::xml_node, Instrument> instruments;
};

int BeatsOf(pugi::xml_node section) {
    float bars = 0;
    ReadNumbers(section, {{"bars", &bars}}, {"name", "chords"});
    if (bars < 1) Fail(section, "a section needs bars");
    // Part bars are dropped: 2.5 bars count as 2, which is 8 beats.
    return static_cast<int>(bars) * BeatsPerBar;
}

std::vector<Chord> ChordsOf(const Studio& studio, pugi::xml_node section) {
    std::vector<Chord> chords;
    for (const std::string& name : Words(section.attribute("chords").value())) {
        const pugi::xml_node chord = studio.Find("Chord", name);
        chords.push_back({ParseNotes(chord, chord.attribute("bass").value()).front(),
                          ParseNotes(chord, chord.attribute("notes").value())});
    }
    if (chords.empty()) Fail(section, "a section needs chords");
    return chords;
}

void PlaySection(Studio& studio, pugi::xml_node section, int firstBeat) {
    const double beats = BeatsOf(section);
    const std::vector<Chord> chords = ChordsOf(studio, section);
    for (const std::string& name : Words(section.text().get())) {
        const Part part = ReadPart(studio.Find("Part", name));
        const double length = part.Steps * static_cast<double>(part.Step);
        // A period as long as the section ends the loop after one pass.
        const double period = part.Once == Part::Repeated ? length : beats;
        // A part placed at the end ignores its `at`, and starts with the section if it is the
        // longer of the two.
        for (double start = part.Once == Part::AtEnd ? std::max(beats - length, 0.0) : part.At; start < beats;
             start += period)
            for (const Hit& hit : part.Hits)
                if (const double beat = start + hit.Step * static_cast<double>(part.Step); beat < beats)
                    studio.Play(part, hit, firstBeat + beat,
                                &chords[static_cast<std::size_t>(beat / BeatsPerBar) % chords.size()]);
    }
}

void Master(Stereo& sound, float gain) {
    for (Frame& frame : sound) frame = {SoftLimit(frame.Left * gain, Ceiling), SoftLimit(frame.Right * gain, Ceiling)};
}

void FadeOutTail(Stereo& sound) {
    // Fades the last quarter, counting back from the final frame, which becomes silent. Under four
    // frames the length is 0 and nothing is touched.
    const std::size_t length = sound.size() / 4;
    for (std::size_t i = 0; i < length; ++i) {
        Frame& frame = sound[sound.size() - 1 - i];
        frame = frame * (static_cast<float>(i) / static_cast<float>(length));
    }
}

float Rms(const Stereo& sound) {
    double sum = 0;
    for (const Frame& frame : sound) sum += (frame.Left * frame.Left + frame.Right * frame.Right) / 2;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(sound.size())));
}

}  // namespace

Stereo RenderEffect(pugi::xml_node effect, pugi::xml_node library) {
    constexpr double EchoSeconds = 0.13;
    float length = 0;
    float level = -20;
    float room = 0.9f;
    ReadNumbers(effect, {{"length", &length}, {"level", &level}, {"room", &room}},
                {"name", "loop", "spatial", "ambient"});
    if (length <= 0 || !effect.child("Part")) Fail(effect, "an effect needs a length and a part");

    const bool loop = effect.attribute("loop").as_bool();
    // A beat lasts one second here, so the times in an effect's parts are in seconds.
    Studio studio(effect, library, length, 1, loop);
    for (const pugi::xml_node node : effect.children("Part")) {
        const Part part = ReadPart(node);
        for (const Hit& hit : part.Hits)
            studio.Play(part, hit, part.At + hit.Step * static_cast<double>(part.Step), nullptr);
    }
    Stereo sound = std::move(studio).MixDown(room, EchoSeconds);
    // Fades before the level is measured, so that the gain suits the sound as it will be heard.
    if (!loop) FadeOutTail(sound);
    Master(sound, FromDecibels(level) / Loudness(sound));
    return sound;
}

Stereo RenderTrack(pugi::xml_node track, pugi::xml_node library) {
    constexpr double DottedEighth = 0.75;
    float tempo = 0;
    float level = -17;
    float room = 2;
    ReadNumbers(track, {{"tempo", &tempo}, {"level", &level}, {"room", &room}}, {"name"});
    int beats = 0;
    // The buses need their full length before the first note, so the beats are added up in a pass
    // of their own.
    for (const pugi::xml_node section : track.children("Section")) beats += BeatsOf(section);
    if (tempo <= 0 || beats == 0) Fail(track, "a track needs a tempo and a section");

    // Tracks always loop, so the last section's tails run on into the first.
    Studio studio(track, library, beats, 60.0 / tempo, true);
    int beat = 0;
    for (const pugi::xml_node section : track.children("Section")) {
        PlaySection(studio, section, beat);
        beat += BeatsOf(section);
    }
    Stereo sound = std::move(studio).MixDown(room, DottedEighth);
    Master(sound, FromDecibels(level) / Rms(sound));
    return sound;
}

}  // namespace vx::bake::sounds
