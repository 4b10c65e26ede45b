/// Holds the client-info file, which says which server version serves this client, if any still does.
#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "server/protocol/ClientInfo.h"

namespace vx {

class ClientInfoManager : public Object {
public:
    static ClientInfoManager* Instance();

    /// Loads the file, from the device's copy if that is allowed and knows this client, else from the storage, with
    /// growing pauses between attempts. The first load goes on until it succeeds. A later one holds on to the file it
    /// has until the new one is in, and gives up after a few attempts.
    Task<> UpdateInfo(bool mayUseCache);

    bool HasInfo() const { return clientInfo.has_value(); }
    const std::string& GetClientVersion() const { return CLIENT_VERSION; }
    /// None without a file, or when it does not know this client.
    std::optional<std::string> GetServerVersion() const;
    bool IsForceUpdateRequired() const { return !GetServerVersion(); }

    static ServerInfo::ServerEnvironment GetServerEnvironment() { return ServerInfo::ServerEnvironment::LIVE; }
    static bool IsKestravaCrossPromoEnabled() { return false; }

    /// Raised at the end of every load.
    Event<> OnInfoUpdated;

private:
    bool LoadCachedCopy();
    Task<> Download();

    const std::string CLIENT_VERSION = ClientInfo::OwnClientVersion();
    std::optional<ClientInfo> clientInfo;
};

}  // namespace vx
