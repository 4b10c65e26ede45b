/*
 * Turns playback records into bytes and back, lowest byte first whatever the machine's own order.
 * Records lie end to end with the time first, so an index alone finds one. Read and AppendTo of a
 * type must keep the same fields in the same order, and Size must match the bytes written: 16 for
 * a position, 28 for a rotation, 5 for a nitro record. The stream must hold the whole of the
 * record asked for.
 */
#include "race/playback/PlaybackRecords.h"

#include <bit>

namespace vx {
namespace {

float ReadFloat(ByteView stream, size_t offset) {
    uint32_t bits = 0;
    for (size_t byte = 0; byte < 4; ++byte) bits |= uint32_t{stream[offset + byte]} << (8 * byte);
    return std::bit_cast<float>(bits);
}

Vec3 ReadVector(ByteView stream, size_t offset) {
    return {ReadFloat(stream, offset), ReadFloat(stream, offset + 4), ReadFloat(stream, offset + 8)};
}

void AppendFloats(Bytes& stream, std::initializer_list<float> values) {
    for (float value : values) {
        const auto bits = std::bit_cast<uint32_t>(value);
        // 1.0f has the bits 0x3F800000 and goes out as 00 00 80 3F.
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
    // The time is at 0, Rotation1 at 4 and Rotation2 at 16, as a vector takes 12 bytes.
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
    // This single byte leaves later records off any 4-byte boundary, which ReadFloat allows for by
    // reading byte by byte.
    stream.push_back(State);
}

}  // namespace vx
