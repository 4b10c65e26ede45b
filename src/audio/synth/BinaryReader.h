// Reads the little-endian fields of an engine-sound model file. Reading past the end throws std::runtime_error.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace vx::ZQ_EngineSound {

class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> file, std::size_t position = 0)
        : file(file), position(position) {}

    /// Reads numbers, or arrays of numbers, that lie back to back.
    template <class... Fields>
    void Read(Fields&... fields) {
        static_assert(std::endian::native == std::endian::little && (std::is_trivially_copyable_v<Fields> && ...));
        (std::memcpy(&fields, Take(sizeof fields).data(), sizeof fields), ...);
    }

    std::string ReadID(std::size_t padding) {
        const auto id = Take(IdLength + padding).first(IdLength);
        return {id.begin(), id.end()};
    }

    std::uint16_t ReadUInt16(std::size_t padding) {
        std::uint16_t value = 0;
        Read(value);
        Take(padding);
        return value;
    }

    /// One byte and its three of padding.
    bool ReadBoolean() { return Take(4)[0] != 0; }

    /// Reads a record at an absolute offset, without moving this reader.
    template <class Record>
    [[nodiscard]] Record DeserializeChild(std::size_t offset) const {
        BinaryReader child(file, offset);
        Record record;
        record.Deserialize(child);
        return record;
    }

    /// As many of the `size` bytes at an absolute offset as the file has.
    [[nodiscard]] std::span<const std::uint8_t> GetData(std::size_t offset, std::size_t size) const {
        const auto rest = file.subspan(std::min(offset, file.size()));
        return rest.first(std::min(size, rest.size()));
    }

private:
    static constexpr std::size_t IdLength = 5;

    std::span<const std::uint8_t> Take(std::size_t size) {
        const auto bytes = GetData(position, size);
        if (bytes.size() < size)
            throw std::runtime_error("the data ends before the field at byte " + std::to_string(position));
        position += size;
        return bytes;
    }

    std::span<const std::uint8_t> file;
    std::size_t position;
};

}  // namespace vx::ZQ_EngineSound
