/// A recorded race, and the JSON envelope of three Base64 texts that it travels in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct RacePlaybackData {
    std::vector<uint8_t> positionData;
    std::vector<uint8_t> rotationData;
    std::vector<uint8_t> nitroData;

    static std::string ToJSON(const RacePlaybackData& data);
    /// Nothing for a text that is no such envelope. The streams themselves are not checked.
    static std::optional<RacePlaybackData> FromJSON(std::string_view json);
    bool operator==(const RacePlaybackData&) const = default;
};

}  // namespace vx
