/// One command on its way to the server, with what both sides do to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/plain/SerializableDictionary.h"
#include "server/protocol/CmdParam.h"
#include "server/protocol/FieldText.h"
#include "server/protocol/ServerCmd.h"

namespace vx {

struct TimeZoneData;

/// The arguments under the keys "p1", "p2" and so on.
using CmdParamList = SerializableDictionary<std::string, std::string>;

struct ClientRequest {
    /// What stands for "&" and for "=" in a parameter's value on the wire.
    static constexpr std::string_view CHANGE_1 = "|!|!|!|!|!|!|";
    static constexpr std::string_view CHANGE_2 = "|G|G|G|G|G|G|";

    ServerCmd cmd = ServerCmd::account_MIN;
    int64_t userID = 0;
    std::string clientVersion;
    int32_t checkSum = 0;
    int32_t timeZone = 0;
    std::string requestID;  ///< The ticks of the server time at which the request was built.
    CmdParamList param;

    // The client calls these three in this order: the checksum is over the values before the replacement.
    void CreateParamList(const CmdParams& arguments);
    void UpdateCheckSum() { checkSum = GetCheckSum(); }
    void ReplaceParams();

    /// Over the user id and the values. It finds damage; it is the installation's secret that proves the sender.
    int32_t GetCheckSum() const;

    // The server's side.
    void UndoReplaceParams();
    bool IsValidData(int32_t receivedCheckSum) const { return receivedCheckSum == GetCheckSum(); }
    /// An absent key gives "" or 0; a value that is no such number throws `FormatError`.
    std::string GetString(const std::string& key) const;
    int32_t GetInt(const std::string& key) const;
    int64_t GetLong(const std::string& key) const;
    uint32_t GetUInt(const std::string& key) const;
    /// Throws `JsonError`.
    template <class Record>
    Record GetObject(const std::string& key) const {
        return FromJson<Record>(GetString(key), key);
    }
    /// The record of `timeZone`, else that of zone 1.
    const TimeZoneData* GetTimeZoneData() const;
};
BOOST_DESCRIBE_STRUCT(ClientRequest, (), (cmd, userID, clientVersion, checkSum, timeZone, requestID, param))

}  // namespace vx
