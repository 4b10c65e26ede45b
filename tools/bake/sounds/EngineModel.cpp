/*
 * Bakes an engine recipe into one binary model: a root record at offset 0, then a rising ramp for
 * load, a falling ramp for no load and an idle loop. Each writer appends its records to a shared
 * FileWriter and returns the offset of its header, which the caller puts into the record above it.
 * Sound comes from RenderCycles as floats and is stored as four-bit ADPCM codes. The finished file
 * is read back before it is returned.
 */
#include "tools/bake/sounds/EngineModel.h"

#include "audio/synth/ADPCMDecoder.h"
#include "audio/synth/ModelFile.h"
#include "tools/bake/sounds/Dsp.h"
#include "tools/bake/sounds/Exhaust.h"
#include "tools/bake/sounds/Recipe.h"

#include <cstring>

namespace vx::bake::sounds {
namespace {

using namespace ZQ_EngineSound;
using namespace ZQ_EngineSound::ADPCMDecoder;

constexpr std::uint32_t FormatVersion = 65536;
constexpr std::size_t RootSize = 268;
constexpr std::size_t RampHeaderSize = 124;
constexpr std::size_t SampleHeaderSize = 24;
constexpr int GrainsPerRamp = 256;
constexpr int IdleCycles = 12;

/// A file of records whose fields are 0 unless they are put.
struct FileWriter {
    // Records are referred to by offset and not by pointer, since each append may move the buffer.
    std::vector<std::uint8_t> File;

    // Returns where the new, zeroed bytes begin. The space must be appended before Put fills it,
    // and Put writes as many bytes as each argument's type has, so the types of the arguments are
    // part of the format.
    std::uint32_t Append(std::size_t size) {
        File.resize(File.size() + size);
        return static_cast<std::uint32_t>(File.size() - size);
    }

    /// Puts fields back to back from an offset on.
    template <class... Fields>
    void Put(std::size_t offset, Fields... fields) {
        ((std::memcpy(&File.at(offset), &fields, sizeof fields), offset += sizeof fields), ...);
    }
};

/// The code whose decoding comes nearest; it advances the state just as the decoder will.
int EncodeSample(EncodingStructure& state, float sample) {
    const int wanted = static_cast<int>(std::lround(sample * 32767));
    const int sign = wanted < state.predictedSample ? 8 : 0;
    // Decoding changes the state, so each candidate is tried on a copy.
    const auto missBy = [&](int code) {
        EncodingStructure trial = state;
        return std::abs(DecodeSample(trial, code) - wanted);
    };
    // Bit 8 holds the direction and the low three bits the size of the step. The search climbs
    // from the smallest step and stops at the first code that comes no nearer, at the latest at
    // `sign + 7`.
    int code = sign;
    while (code < sign + 7 && missBy(code + 1) < missBy(code)) ++code;
    // The real state follows the decoded value and not the wanted one, so that rounding errors are
    // made up for by later codes and do not pile up.
    DecodeSample(state, code);
    return code;
}

std::uint32_t WriteSamples(FileWriter& writer, std::vector<float> samples) {
    // Taken before the padding: the header tells the true length, while the data is filled up with
    // silence to whole frames.
    const auto length = static_cast<std::int32_t>(samples.size());
    const std::int32_t frames = (length + SAMPLE_PER_FRAME - 1) / SAMPLE_PER_FRAME;
    samples.resize(static_cast<std::size_t>(frames) * SAMPLE_PER_FRAME);
    const std::uint32_t header = writer.Append(SampleHeaderSize);
    // These four fields end the header, so the file's present size is where the first frame will
    // start.
    writer.Put(header + 8, SampleRate, length, frames * FRAME_SIZE, static_cast<std::uint32_t>(writer.File.size()));

    // Starting at the first sample spares the codes a climb from 0. `samples` must not be empty.
    EncodingStructure state{.stepIndex = MaxStepIndex / 2,
                            .predictedSample = static_cast<int>(samples.front() * 32767)};
    // Two codes share a byte, which needs an even number of samples per frame.
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        if (i % SAMPLE_PER_FRAME == 0) {
            // The decoder starts each frame from no more of the predictor than the preamble holds.
            state.predictedSample &= ~StepIndexMask;
            // The preamble is the predictor's high byte, then its low byte with the step index in
            // the bits just cleared.
            writer.File.push_back(static_cast<std::uint8_t>(state.predictedSample >> 8));
            writer.File.push_back(static_cast<std::uint8_t>(state.predictedSample | state.stepIndex));
        }
        // Encoded in a statement of its own because both calls advance the state, and the earlier
        // sample must go first. It takes the low four bits.
        const int first = EncodeSample(state, samples[i]);
        writer.File.push_back(static_cast<std::uint8_t>(first | EncodeSample(state, samples[i + 1]) << 4));
    }
    return header;
}

int CycleSize(float frequency) {
    return static_cast<int>(std::lround(SampleRate / frequency));
}

std::uint32_t WriteRamp(FileWriter& writer, pugi::xml_node load, float from, float to) {
    const std::uint32_t header = writer.Append(RampHeaderSize);
    // The table directly follows the header and is filled while the cycle sizes are worked out,
    // before any sound is rendered.
    const std::uint32_t table = writer.Append(GrainHeader::Size * GrainsPerRamp);
    std::vector<int> sizes;
    int offset = 0;
    for (std::uint16_t index = 0; index < GrainsPerRamp; ++index) {
        // Dividing by 255 makes the first grain sound exactly at `from` and the last at `to`.
        const float frequency = std::lerp(from, to, static_cast<float>(index) / (GrainsPerRamp - 1));
        const int size = sizes.emplace_back(CycleSize(frequency));
        // A grain's offset counts samples from the ramp's start. The size fits 16 bits because
        // BakeEngineModel allows no frequency below 1 Hz, which gives 48000 samples.
        writer.Put(table + GrainHeader::Size * index, index, static_cast<std::uint16_t>(size), frequency,
                   static_cast<float>(offset));
        offset += size;
    }
    std::vector<float> samples = RenderCycles(load, sizes);
    // The stored length is thus one more than the cycles add up to; the duration put below counts
    // the cycles alone.
    samples.push_back(samples.back());

    // The direction is told by the type, since the two frequencies are put as lower and higher
    // whichever way the ramp runs.
    const std::uint32_t rampType = from < to ? 0 : 1;
    writer.Put(header + 8, FormatVersion);
    writer.Put(header + 16, GrainsPerRamp, rampType, std::min(from, to), std::max(from, to),
               static_cast<float>(offset) / SampleRate, float{SampleRate});
    writer.Put(header + 68, MAX_CROSSFADE_SIZE);
    // The samples are appended while the arguments are evaluated, so the file has stopped growing
    // when Put takes an address in it.
    writer.Put(header + 112, table, WriteSamples(writer, std::move(samples)));
    return header;
}

std::uint32_t WriteIdleLoop(FileWriter& writer, pugi::xml_node idle, float frequency) {
    std::vector<float> samples = RenderCycles(idle, std::vector(IdleCycles, CycleSize(frequency)));
    // Repeats the first sample at the end, which closes the loop. At 10 Hz that makes 12 * 4800 +
    // 1 samples.
    samples.push_back(samples.front());
    return WriteSamples(writer, std::move(samples));
}

void WriteTimings(FileWriter& writer, float shiftSeconds) {
    constexpr float AttackSeconds = 0.15f, AttackRpm = 0.12f, AttackThrottleSeconds = 0.1f;
    constexpr float WobbleHz = 11, WobbleDepth = 0.015f, WobbleSeconds = 0.35f;
    constexpr float DownShiftSeconds = 0.25f;
    constexpr float ClutchRpm = 0.6f, ClutchRevSeconds = 0.25f, ClutchMergeSeconds = 0.4f;
    // Offsets count from the start of the file, where the root lies. Fields skipped between the
    // groups stay 0.
    writer.Put(56, shiftSeconds, AttackSeconds);
    // `true` takes a single byte, at offset 76.
    writer.Put(68, AttackRpm, AttackThrottleSeconds, true);
    writer.Put(80, WobbleHz, WobbleDepth);
    writer.Put(96, WobbleSeconds, DownShiftSeconds);
    writer.Put(108, ClutchRpm, ClutchRevSeconds, ClutchMergeSeconds);
}

void WriteTuning(FileWriter& writer, float volume) {
    constexpr float AccelOff = 0.05f, AccelOn = 1, DecelOff = 0.55f, DecelOn = 0;
    constexpr std::int32_t GrainWidth = 3;
    constexpr float RpmSmoothness = 2;
    constexpr float IdleVolume = 0.55f, IdleRampIn = 0.15f;
    writer.Put(124, volume, AccelOff, AccelOn, GrainWidth, RpmSmoothness);
    writer.Put(148, MAX_CROSSFADE_SIZE);
    writer.Put(192, DecelOff, DecelOn);
    writer.Put(232, IdleVolume, IDLE_TECHNIQUE_RAMPIN, IdleRampIn);
}

}  // namespace

std::vector<std::uint8_t> BakeEngineModel(pugi::xml_node engine) {
    // A cycle takes two turns of the crank, so 6000 rpm is 50 cycles a second.
    constexpr float RpmPerHertz = 120;
    float idleRpm = 0;
    float topRpm = 0;
    float volume = 0.35f;
    float shiftSeconds = 0.12f;
    ReadNumbers(engine, {{"idleRpm", &idleRpm}, {"topRpm", &topRpm}, {"volume", &volume}, {"shiftTime", &shiftSeconds}},
                {"name"});
    // An engine that leaves out either number fails here too, as both start at 0. The lower bound
    // keeps the longest cycle at 48000 samples.
    if (idleRpm < RpmPerHertz || topRpm <= idleRpm) Fail(engine, "an engine needs an idleRpm and a higher topRpm");
    for (const char* child : {"Bank", "OnLoad", "OffLoad", "Idle"})
        if (!engine.child(child)) Fail(engine, std::string(child) + " is missing");

    FileWriter writer;
    writer.Append(RootSize);
    writer.Put(8, FormatVersion);
    WriteTimings(writer, shiftSeconds);
    WriteTuning(writer, volume);
    const float lowest = idleRpm / RpmPerHertz;
    const float highest = topRpm / RpmPerHertz;
    // The load ramp climbs from idle to top speed and the other falls back, so each is rendered in
    // the direction in which its pitch moves.
    writer.Put(248, WriteRamp(writer, engine.child("OnLoad"), lowest, highest));
    writer.Put(252, WriteRamp(writer, engine.child("OffLoad"), highest, lowest));
    writer.Put(256, WriteIdleLoop(writer, engine.child("Idle"), lowest));
    ReadModelFile(writer.File);
    return std::move(writer.File);
}

}  // namespace vx::bake::sounds
