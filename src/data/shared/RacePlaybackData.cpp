/*
 * Writes and reads the envelope by walking one table that pairs each JSON name with its field, so
 * that both directions use the same names.
 */
#include "data/shared/RacePlaybackData.h"

#include "base/Bytes.h"
#include "base/Json.h"

namespace vx {

namespace {

constexpr std::pair<const char*, Bytes RacePlaybackData::*> Streams[] = {
    {"positionData", &RacePlaybackData::positionData},
    {"rotationData", &RacePlaybackData::rotationData},
    {"nitroData", &RacePlaybackData::nitroData},
};

}  // namespace

std::string RacePlaybackData::ToJSON(const RacePlaybackData& data) {
    JsonWriter out;
    out.BeginObject();
    for (const auto& [name, stream] : Streams) out.Member(name, ToBase64(data.*stream));
    out.EndObject();
    return out.Text();
}

std::optional<RacePlaybackData> RacePlaybackData::FromJSON(std::string_view json) {
    try {
        const JsonDocument envelope(json);
        RacePlaybackData data;
        for (const auto& [name, stream] : Streams) {
            auto bytes = FromBase64(envelope.Root()[name].AsString());
            // One text that is not Base64 discards the whole recording, so a caller gets all three
            // streams or none.
            if (!bytes) return std::nullopt;
            data.*stream = std::move(*bytes);
        }
        return data;
    } catch (const JsonError&) {
        // A JsonError ends here, and the caller sees an empty result instead of an exception.
        return std::nullopt;
    }
}

}  // namespace vx
