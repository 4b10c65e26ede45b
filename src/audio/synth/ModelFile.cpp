/*
 * Turns the bytes of an engine-sound model into structs and finds a ramp's grains by frequency.
 * Each Deserialize reads its fields in file order, so the order of the reads is the format; ramps,
 * grains and samples lie elsewhere and are reached through offsets read just before. ReadModelFile
 * starts at the root record, which pulls in the rest, and ends with Validate, so a caller gets a
 * checked model or an exception. The two searches rely on the grain count and the order of
 * frequency that Validate demands.
 */
#include "audio/synth/ModelFile.h"

#include "audio/synth/ADPCMDecoder.h"
#include "audio/synth/BinaryReader.h"
#include "audio/synth/ModelValidation.h"

#include <fmt/format.h>

#include <algorithm>

namespace vx::ZQ_EngineSound {
namespace {

/// Well over a minute of sound, and low enough for a float to hold positions between samples.
constexpr int MaxSamples = 1 << 22;

}  // namespace

void VehiclePhysicsControlData::Deserialize(BinaryReader& reader) {
    EndianStatus = reader.ReadUInt16(2);
    reader.Read(Weight, EngineTorque, BrakingHorsePower, GearRatios);
}

void EngineSimulationControlData::Deserialize(BinaryReader& reader) {
    EndianStatus = reader.ReadUInt16(2);
    reader.Read(UpShiftDuration, UpShiftAttackDuration, UpShiftAttackVolumeSpike, UpShiftAttackRPM,
                UpShiftAttackThrottleTime);
    UpShiftWobbleEnabled = reader.ReadBoolean();
    reader.Read(UpShiftWobblePitchFreq, UpShiftWobblePitchAmp, UpShiftWobbleVolFreq, UpShiftWobbleVolAmp,
                UpShiftWobbleDuration);
    reader.Read(DownShiftDuration, PopDuration, ClutchRPMSpike, ClutchRPMSpikeDuration, ClutchRPMMergeTime);
}

void GranularModelControlData::Deserialize(BinaryReader& reader) {
    EndianStatus = reader.ReadUInt16(2);
    reader.Read(MasterVolume, AccelVolume_Off, AccelVolume_On, GrainWidth, RPMSmoothness, VolumeSmoothness);
    reader.Read(CrossfadeDuration, RandomizationType, MaxPatternLength, MinPatternLength, PatternOscilation);
    LowPassEnabled = reader.ReadBoolean();
    reader.Read(HarmonicToTrack, QFactor, FilterDepth, CombFilterDepth, CombFilterOctave);
}

// The tuning common to all models comes first in the file, so the base part must be read before
// the fields added here. A ramp's record holds the base part alone.
void AccelDecelModelControlData::Deserialize(BinaryReader& reader) {
    GranularModelControlData::Deserialize(reader);
    reader.Read(DecelVolume_Off, DecelVolume_On);
    PopsEnabled = reader.ReadBoolean();
    reader.Read(PopsVolumeMax, PopsVolumeMin, PopsFreqMin, PopsFreqMax, PopsEngineDuck, PopRange, PopDuration);
    reader.Read(IdleVolume, IdleTechnique, IdleRampIn);
}

void GrainHeader::Deserialize(BinaryReader& reader) {
    reader.Read(Index, SizeOfGrain, Frequency, OffsetIntoWav);
}

std::string GrainHeader::ToString() const {
    return fmt::format("[GrainHeader Index:{}, SizeOfGrain:{}, Frequency:{}, OffsetIntoWav:{}]", Index, SizeOfGrain,
                       Frequency, OffsetIntoWav);
}

void SampleFile::Deserialize(BinaryReader& reader) {
    ID = reader.ReadID(1);
    reader.Read(EndianStatus, SampleRate, DataLength, CompressedDataLength, pCompressedDataOffset);
    // The length is bounded before anything is decoded, since it sets how much is decoded. Just
    // under 1 << 22 = 4194304 samples, a float still moves in steps of a quarter sample, which At
    // needs for its interpolation.
    if (DataLength < 0 || DataLength > MaxSamples || CompressedDataLength < 0)
        throw std::runtime_error(
            fmt::format("a sample block claims {} samples in {} bytes", DataLength, CompressedDataLength));
    // A block without data leaves pSamples empty instead of throwing here; Validate then refuses
    // the ramp or idle loop it belongs to.
    if (const auto data = reader.GetData(pCompressedDataOffset, CompressedDataLength); !data.empty())
        pSamples = ADPCMDecoder::ReadAll(data, DataLength);
}

void GrainFileHeader::Deserialize(BinaryReader& reader) {
    ID = reader.ReadID(1);
    reader.Read(EndianStatus, Version, MetaDataSize, NumberOfGrains, RampType);
    reader.Read(MinFrequency, MaxFrequency, Duration, SamplingRate);
    ControlData.Deserialize(reader);
    reader.Read(pGrainsOffset, pSampleFileOffset);
    pad1 = reader.ReadBoolean();
    // Grain records lie back to back, 12 bytes each, so the third starts at pGrainsOffset + 24. A
    // count of zero or less reads none, and Validate refuses such a ramp.
    for (int i = 0; i < NumberOfGrains; ++i)
        pGrains.push_back(reader.DeserializeChild<GrainHeader>(pGrainsOffset + GrainHeader::Size * i));
    pSampleFile = reader.DeserializeChild<SampleFile>(pSampleFileOffset);
}

// Searches a rising ramp and steps back one from the first grain above the frequency. With 10
// grains and a width of 2 it searches grains 4 to 7 and returns one of 3 to 7: the walk then
// reaches 1 to 9, and grain 0 is left to lead into grain 1. A frequency beyond either end gets the
// nearest of these.
const GrainHeader& GrainFileHeader::BinarySearchForGrainAccel(float frequency, int grainWidth) const {
    const auto firstAbove =
        std::partition_point(pGrains.begin() + grainWidth + 2, pGrains.end() - grainWidth,
                             [&](const GrainHeader& grain) { return grain.Frequency <= frequency; });
    return *(firstAbove - 1);
}

// Frequencies fall along this ramp, so the first grain that is not above the wanted frequency is
// the one at or just below it. With 10 grains and a width of 2 the result is again one of 3 to 7;
// if all those searched are above, the end of the search is grain 7, which still exists.
const GrainHeader& GrainFileHeader::BinarySearchForGrainDecel(float frequency, int grainWidth) const {
    return *std::partition_point(pGrains.begin() + grainWidth + 1, pGrains.end() - grainWidth - 1,
                                 [&](const GrainHeader& grain) { return grain.Frequency > frequency; });
}

void AccelDecelModelFileHeader::Deserialize(BinaryReader& reader) {
    ID = reader.ReadID(3);
    reader.Read(Version, MetaDataSize);
    mVehiclePhysicsControlData.Deserialize(reader);
    mEngineSimulationControlData.Deserialize(reader);
    mModelControlData.Deserialize(reader);
    EndianStatus = reader.ReadUInt16(2);
    reader.Read(AccelRampOffset, DecelRampOffset, IdleSampleFileOffset, PopsSampleBankOffset);
    pad1 = reader.ReadBoolean();

    // Only the acceleration ramp is required. The other two stay empty optionals when their offset
    // is 0, and the offset of the pops is kept without being followed.
    if (AccelRampOffset == 0) throw std::runtime_error("there is no acceleration ramp");
    AccelRamp = reader.DeserializeChild<GrainFileHeader>(AccelRampOffset);
    if (DecelRampOffset != 0) DecelRamp = reader.DeserializeChild<GrainFileHeader>(DecelRampOffset);
    if (IdleSampleFileOffset != 0) IdleSampleFile = reader.DeserializeChild<SampleFile>(IdleSampleFileOffset);
}

// The checks run once everything is loaded because they compare parts with each other, such as the
// ramps with the tuning's grain width. The model holds its own strings, vectors and numbers, so
// `bytes` may go once this returns.
AccelDecelModelFileHeader ReadModelFile(std::span<const std::uint8_t> bytes) {
    auto model = BinaryReader(bytes).DeserializeChild<AccelDecelModelFileHeader>(0);
    Validate(model);
    return model;
}

}  // namespace vx::ZQ_EngineSound
