/// The records of a recorded race's three streams. A stream is nothing but records back to back, with 32-bit
/// little-endian floats; other installations read what we write, so the layouts are fixed.
#pragma once

#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "base/Math.h"

namespace vx {

struct PositionRecord {
    static constexpr size_t Size = 16;
    static PositionRecord Read(ByteView stream, size_t index);
    void AppendTo(Bytes& stream) const;

    float Time = 0;
    Vec3 Position;
};

struct RotationRecord {
    static constexpr size_t Size = 28;
    static RotationRecord Read(ByteView stream, size_t index);
    void AppendTo(Bytes& stream) const;

    float Time = 0;
    /// World Euler angles of the body's two turn pivots.
    Vec3 Rotation1, Rotation2;
};

struct NitroRecord {
    static constexpr size_t Size = 5;
    static NitroRecord Read(ByteView stream, size_t index);
    void AppendTo(Bytes& stream) const;

    float Time = 0;
    uint8_t State = 0;
};

struct RacePlaybackData;

/// A recording's last sample is taken at the finish, at the race's own time. The time is sent cut to a ten-thousandth
/// of a second, and a float holds a quarter of an hour to better than that, so the two agree to within this.
inline constexpr float RecordedTimeSlack = 0.001f;

/// A recording read into its records. It is another player's bytes, so it is read only when every stream holds whole
/// records of sane values, with times that never run backwards, and there are at least two positions and one nitro
/// state.
struct PlaybackRecords {
    static std::optional<PlaybackRecords> Read(const RacePlaybackData& recording);

    std::vector<PositionRecord> Positions;
    std::vector<RotationRecord> Rotations;
    std::vector<NitroRecord> NitroStates;
};

}  // namespace vx
