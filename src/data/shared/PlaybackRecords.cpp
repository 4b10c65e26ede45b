/*
 * Decodes the three byte streams of a recording into typed records, and encodes single records
 * back into bytes. PlaybackRecords::Read passes each stream to ReadStream, which checks the length
 * first and then decodes and checks one record at a time. A record's Read and AppendTo must agree
 * on field order and offsets, since nothing in a stream names its fields.
 */
#include "data/shared/PlaybackRecords.h"

#include <bit>

#include "data/shared/RacePlaybackData.h"

namespace vx {
namespace {

// Builds the value from the lowest byte up, so the host's byte order does not matter: 00 00 80 3F
// becomes 0x3F800000, which is 1.0. The caller must make sure that four bytes follow the offset.
float ReadFloat(ByteView stream, size_t offset) {
    uint32_t bits = 0;
    for (size_t byte = 0; byte < 4; ++byte) bits |= uint32_t{stream[offset + byte]} << (8 * byte);
    return std::bit_cast<float>(bits);
}

Vec3 ReadVector(ByteView stream, size_t offset) {
    return {ReadFloat(stream, offset), ReadFloat(stream, offset + 4), ReadFloat(stream, offset + 8)};
}

/// No time, coordinate or angle of a real race comes near this, and sums of such values stay finite.
constexpr float LargestValue = 1e6f;

// A NaN coordinate fails as well, because every comparison with NaN is false.
bool IsSane(Vec3 v) {
    return std::abs(v.x) <= LargestValue && std::abs(v.y) <= LargestValue && std::abs(v.z) <= LargestValue;
}
bool IsSane(const PositionRecord& record) {
    return IsSane(record.Position);
}
bool IsSane(const RotationRecord& record) {
    return IsSane(record.Rotation1) && IsSane(record.Rotation2);
}
bool IsSane(const NitroRecord&) {
    return true;
}

template <class Record>
bool ReadStream(ByteView stream, size_t leastRecords, std::vector<Record>& records) {
    const size_t count = stream.size() / Record::Size;
    // A position stream of 40 bytes is refused, since 16 leaves a remainder of 8. An empty stream
    // passes only where no record is required.
    if (stream.size() % Record::Size != 0 || count < leastRecords) return false;
    records.reserve(count);
    float lastTime = 0;
    for (size_t index = 0; index < count; ++index) {
        const Record record = Record::Read(stream, index);
        // The condition is negated as a whole so that a NaN time is refused too. Starting from 0
        // rules out negative times, while equal neighbouring times pass.
        if (!(record.Time >= lastTime && record.Time <= LargestValue && IsSane(record))) return false;
        lastTime = record.Time;
        records.push_back(record);
    }
    return true;
}

void AppendFloats(Bytes& stream, std::initializer_list<float> values) {
    for (float value : values) {
        const auto bits = std::bit_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) stream.push_back(static_cast<uint8_t>(bits >> shift));
    }
}

}  // namespace

PositionRecord PositionRecord::Read(ByteView stream, size_t index) {
    const size_t start = index * Size;
    return {ReadFloat(stream, start), ReadVector(stream, start + 4)};
}

void PositionRecord::AppendTo(Bytes& stream) const {
    AppendFloats(stream, {Time, Position.x, Position.y, Position.z});
}

RotationRecord RotationRecord::Read(ByteView stream, size_t index) {
    const size_t start = index * Size;
    return {ReadFloat(stream, start), ReadVector(stream, start + 4), ReadVector(stream, start + 16)};
}

void RotationRecord::AppendTo(Bytes& stream) const {
    AppendFloats(stream, {Time, Rotation1.x, Rotation1.y, Rotation1.z, Rotation2.x, Rotation2.y, Rotation2.z});
}

NitroRecord NitroRecord::Read(ByteView stream, size_t index) {
    const size_t start = index * Size;
    return {ReadFloat(stream, start), stream[start + 4]};
}

void NitroRecord::AppendTo(Bytes& stream) const {
    AppendFloats(stream, {Time});
    stream.push_back(State);
}

std::optional<PlaybackRecords> PlaybackRecords::Read(const RacePlaybackData& recording) {
    PlaybackRecords records;
    // The first bad stream ends the reading, and the records gathered so far are dropped.
    // Rotations may come out empty, so their users cannot count on a first one.
    if (ReadStream(recording.positionData, 2, records.Positions) &&
        ReadStream(recording.rotationData, 0, records.Rotations) &&
        ReadStream(recording.nitroData, 1, records.NitroStates))
        return records;
    return std::nullopt;
}

}  // namespace vx
