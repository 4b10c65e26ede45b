/// The answer to one command.
#pragma once

#include <cstdint>
#include <string>

#include "server/protocol/DatabaseChanges.h"
#include "server/protocol/ServerCmd.h"
#include "server/protocol/ServerError.h"

namespace vx {

struct ClientRequest;

struct ServerResponse {
    ServerCmd cmd = ServerCmd::account_MIN;
    int64_t userID = 0;
    ServerError error = ServerError::no_error;
    /// Never empty. Shared, because the reward shows take it along and mark in it what they have shown.
    Ref<vx::DatabaseChanges> DatabaseChanges = MakeRef<vx::DatabaseChanges>();
    int64_t ServerTime = 0;  ///< UTC, in ticks; 0 when absent.
    std::string msg;

    bool HasError() const { return error != ServerError::no_error; }
    /// Makes this a successful answer to the request.
    void Bind(const ClientRequest& request);
};
BOOST_DESCRIBE_STRUCT(ServerResponse, (), (cmd, userID, error, DatabaseChanges, ServerTime, msg))

}  // namespace vx
