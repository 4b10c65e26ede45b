// An engine-sound model file in memory: the tuning, two engine sweeps cut into grains, and an idle loop.
// Fields are in file order. Many belong to the format but not to our sound, and are only kept.
// Durations are seconds, engine speeds 0..1 of the range, volumes linear, grain and crossfade lengths samples.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vx::ZQ_EngineSound {

class BinaryReader;

constexpr int MAX_CROSSFADE_SIZE = 40;
constexpr int IDLE_TECHNIQUE_COVERUP = 0;
constexpr int IDLE_TECHNIQUE_RAMPIN = 1;
/// The `RandomizationType` that walks by a fixed table; other valid values walk at random.
constexpr int TableWalk = 1;

struct VehiclePhysicsControlData {
    static constexpr int MaxNumberOfGear = 5;

    std::uint16_t EndianStatus{};
    float Weight{}, EngineTorque{}, BrakingHorsePower{};
    std::array<float, MaxNumberOfGear> GearRatios{};

    void Deserialize(BinaryReader& reader);
};

/// The timings of gear changes and of pulling away.
struct EngineSimulationControlData {
    std::uint16_t EndianStatus{};
    float UpShiftDuration{}, UpShiftAttackDuration{}, UpShiftAttackVolumeSpike{};
    float UpShiftAttackRPM{};  ///< The share of the remaining range that the attack starts with.
    float UpShiftAttackThrottleTime{};
    bool UpShiftWobbleEnabled{};
    float UpShiftWobblePitchFreq{}, UpShiftWobblePitchAmp{}, UpShiftWobbleVolFreq{}, UpShiftWobbleVolAmp{};
    float UpShiftWobbleDuration{}, DownShiftDuration{}, PopDuration{};
    float ClutchRPMSpike{}, ClutchRPMSpikeDuration{}, ClutchRPMMergeTime{};

    void Deserialize(BinaryReader& reader);
};

struct GranularModelControlData {
    std::uint16_t EndianStatus{};
    float MasterVolume{}, AccelVolume_Off{}, AccelVolume_On{};
    std::int32_t GrainWidth{};  ///< Half the width of the walk around the centre grain.
    float RPMSmoothness{};      ///< Each grain covers one part in this many of the way to the wanted frequency.
    float VolumeSmoothness{};
    std::int32_t CrossfadeDuration{}, RandomizationType{};
    std::int32_t MaxPatternLength{}, MinPatternLength{}, PatternOscilation{};
    bool LowPassEnabled{};
    std::int32_t HarmonicToTrack{};
    float QFactor{}, FilterDepth{}, CombFilterDepth{}, CombFilterOctave{};

    void Deserialize(BinaryReader& reader);
};

struct AccelDecelModelControlData : GranularModelControlData {
    float DecelVolume_Off{}, DecelVolume_On{};
    bool PopsEnabled{};
    float PopsVolumeMax{}, PopsVolumeMin{}, PopsFreqMin{}, PopsFreqMax{}, PopsEngineDuck{};
    std::int32_t PopRange{};
    float PopDuration{};
    float IdleVolume{};
    std::int32_t IdleTechnique{};
    float IdleRampIn{};  ///< The share of the frequency range in which the idle loop is heard.

    void Deserialize(BinaryReader& reader);
};

/// One engine cycle within a ramp's samples.
struct GrainHeader {
    static constexpr std::size_t Size = 12;

    std::uint16_t Index{}, SizeOfGrain{};
    float Frequency{}, OffsetIntoWav{};

    void Deserialize(BinaryReader& reader);
    [[nodiscard]] std::string ToString() const;
};

struct SampleFile {
    std::string ID;
    std::uint16_t EndianStatus{};
    std::int32_t SampleRate{}, DataLength{}, CompressedDataLength{};
    std::uint32_t pCompressedDataOffset{};
    std::vector<float> pSamples;  ///< `DataLength` samples and a few zeros.

    void Deserialize(BinaryReader& reader);

    /// The sound between two samples.
    [[nodiscard]] float At(float position) const {
        const auto index = static_cast<std::size_t>(static_cast<int>(position));
        return pSamples[index] + (position - static_cast<float>(index)) * (pSamples[index + 1] - pSamples[index]);
    }
};

/// A ramp: a sweep through the engine's range, rising on load or falling off load.
struct GrainFileHeader {
    std::string ID;
    std::uint16_t EndianStatus{};
    std::uint32_t Version{}, MetaDataSize{};
    std::int32_t NumberOfGrains{};
    std::uint32_t RampType{};
    float MinFrequency{}, MaxFrequency{}, Duration{}, SamplingRate{};
    GranularModelControlData ControlData;
    std::uint32_t pGrainsOffset{}, pSampleFileOffset{};
    bool pad1{};
    std::vector<GrainHeader> pGrains;
    SampleFile pSampleFile;

    void Deserialize(BinaryReader& reader);

    /// The grain at or just below a frequency, among those that leave room for a walk of `grainWidth` and its lead-in.
    [[nodiscard]] const GrainHeader& BinarySearchForGrainAccel(float frequency, int grainWidth) const;
    [[nodiscard]] const GrainHeader& BinarySearchForGrainDecel(float frequency, int grainWidth) const;
};

/// The root record. Offsets count from the start of the file; 0 is none.
struct AccelDecelModelFileHeader {
    std::string ID;
    std::uint32_t Version{}, MetaDataSize{};
    VehiclePhysicsControlData mVehiclePhysicsControlData;
    EngineSimulationControlData mEngineSimulationControlData;
    AccelDecelModelControlData mModelControlData;
    std::uint16_t EndianStatus{};
    std::uint32_t AccelRampOffset{}, DecelRampOffset{}, IdleSampleFileOffset{}, PopsSampleBankOffset{};
    bool pad1{};
    GrainFileHeader AccelRamp;
    std::optional<GrainFileHeader> DecelRamp;
    std::optional<SampleFile> IdleSampleFile;

    void Deserialize(BinaryReader& reader);
};

/// Reads a file and checks all that the synthesiser relies on. Throws std::runtime_error with the reason.
AccelDecelModelFileHeader ReadModelFile(std::span<const std::uint8_t> bytes);

}  // namespace vx::ZQ_EngineSound
