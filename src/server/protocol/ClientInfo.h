/// The two small files in the content storage that say which server version serves which client.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/plain/SerializableDictionary.h"

namespace vx {

struct ClientInfo {
    static constexpr const char* StoragePath = "/ClientServerInfo/ClientInfo.txt";
    static constexpr const char* FIELD_CLIENT_SERVER_VERSIONS = "ClientServerVersions";
    static constexpr const char* FIELD_GLOBAL_TOGGLES = "GlobalToggles";

    /// A switch that the file may set. The game reads none at present.
    struct GlobalToggle {
        std::string key;
        bool defaultValue = false;
    };

    SerializableDictionary<std::string, std::string> versionPairs;
    SerializableDictionary<std::string, bool> globalToggles;

    /// How this build stands in the file and in its requests: "Android_" and the application's version.
    static std::string OwnClientVersion();

    /// None, with an error logged, when the versions are missing. Throws `JsonError` for a text of another form.
    static std::optional<ClientInfo> Parse(std::string_view text);
    /// The text of the file.
    std::string GetRawData() const;

    std::optional<std::string> GetServerVersionForClientVersion(const std::string& clientVersion) const;
    std::vector<std::string> GetAllClientVersions() const { return versionPairs.Keys(); }
    void SetClientServerPair(const std::string& client, const std::string& server) { versionPairs[client] = server; }
    void RemoveClientVersion(const std::string& client) { versionPairs.Remove(client); }

    bool GetGlobalToggle(const GlobalToggle& toggle) const;
    void SetGlobalToggle(const std::string& key, bool value) { globalToggles[key] = value; }
};
BOOST_DESCRIBE_STRUCT(ClientInfo, (), (versionPairs, globalToggles))

/// The environment of each server version. It is for the operators' tools: the game never loads it.
struct ServerInfo {
    static constexpr const char* StoragePath = "/ClientServerInfo/ServerInfo.txt";

    enum class ServerEnvironment { DEV = 0, LIVE = 1, UNKNOWN = 2 };

    SerializableDictionary<std::string, std::string> serverEnvironments;

    /// As `ClientInfo::Parse`.
    static std::optional<ServerInfo> Parse(std::string_view text);
    std::string GetRawData() const;

    ServerEnvironment GetServerEnvironment(const std::string& serverVersion) const;
    void SetServerEnvironment(const std::string& serverVersion, ServerEnvironment environment);
    void RemoveServer(const std::string& serverVersion) { serverEnvironments.Remove(serverVersion); }
    const SerializableDictionary<std::string, std::string>& GetServerEnvironments() const { return serverEnvironments; }
    std::vector<std::string> GetAllServerVersions() const { return serverEnvironments.Keys(); }
};

}  // namespace vx
