/*
 * Fills, sums up and reads back the parameters of a command. The sender numbers the arguments,
 * takes the checksum and then masks the two separators. The receiver must call `UndoReplaceParams`
 * before `IsValidData` and the getters, since the checksum and the readers work on the plain
 * values.
 */
#include "server/protocol/ClientRequest.h"

#include "base/Text.h"
#include "core/plain/HashUtils.h"
#include "data/client/TimeZoneData.h"

namespace vx {
namespace {

constexpr uint64_t CheckSumMultiplier = 0x9E3779B97F4A7C15;
constexpr int32_t FallbackTimeZone = 1;

template <class Number>
Number GetNumber(const CmdParamList& params, const std::string& key) {
    const std::string* value = params.Find(key);
    return value ? ParseFieldText<Number>(*value, key) : 0;
}

}  // namespace

void ClientRequest::CreateParamList(const CmdParams& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) param[fmt::format("p{}", i + 1)] = arguments[i].Text;
}

int32_t ClientRequest::GetCheckSum() const {
    uint64_t sum = HashUtils::GetKnuthHash(fmt::format("user {}", userID), CheckSumMultiplier);
    // Addition makes the order of the entries irrelevant, and an unsigned overflow simply wraps.
    for (const auto& [key, value] : param) sum += HashUtils::GetKnuthHash(value, CheckSumMultiplier);
    // Folds the upper half into the lower one before the cast drops it: a sum of
    // 0x0000000100000002 gives 3.
    return static_cast<int32_t>(sum ^ (sum >> 32));
}

void ClientRequest::ReplaceParams() {
    // Neither marker contains "&" or "=", so the second replacement leaves the output of the first
    // alone.
    for (auto& [key, value] : param) value = text::Replace(text::Replace(value, "&", CHANGE_1), "=", CHANGE_2);
}

void ClientRequest::UndoReplaceParams() {
    for (auto& [key, value] : param) value = text::Replace(text::Replace(value, CHANGE_1, "&"), CHANGE_2, "=");
}

std::string ClientRequest::GetString(const std::string& key) const {
    const std::string* value = param.Find(key);
    return value ? *value : "";
}

int32_t ClientRequest::GetInt(const std::string& key) const {
    return GetNumber<int32_t>(param, key);
}

int64_t ClientRequest::GetLong(const std::string& key) const {
    return GetNumber<int64_t>(param, key);
}

uint32_t ClientRequest::GetUInt(const std::string& key) const {
    return GetNumber<uint32_t>(param, key);
}

const TimeZoneData* ClientRequest::GetTimeZoneData() const {
    const TimeZoneData* zone = TimeZoneData::GetData(timeZone);
    // The result is null only when zone 1 has no record either.
    return zone ? zone : TimeZoneData::GetData(FallbackTimeZone);
}

}  // namespace vx
