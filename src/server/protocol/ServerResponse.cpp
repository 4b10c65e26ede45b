/*
 * Copies the request's command and user, leaving DatabaseChanges, ServerTime and msg as they were.
 */
#include "server/protocol/ServerResponse.h"

#include "server/protocol/ClientRequest.h"

namespace vx {

void ServerResponse::Bind(const ClientRequest& request) {
    cmd = request.cmd;
    userID = request.userID;
    error = ServerError::no_error;
}

}  // namespace vx
