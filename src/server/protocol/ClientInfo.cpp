/*
 * Turns the two version files into lookup tables and back. Reading unpacks two layers: the file's
 * text becomes a dictionary of named entries, and the text of each wanted entry is parsed again as
 * a dictionary of its own. `GetRawData` packs the same two layers in reverse. The lookups and
 * setters work on the parsed tables alone, so an edit shows up in the file's text only through a
 * new `GetRawData`.
 */
#include "server/protocol/ClientInfo.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "server/protocol/FieldText.h"

namespace vx {
namespace {

/// Both files are a dictionary whose values are the JSON texts of further dictionaries.
using Entries = SerializableDictionary<std::string, std::string>;

constexpr const char* FieldServerEnvironments = "ServerEnvironments";

template <class Dictionary>
bool ReadEntry(const Entries& entries, const char* name, Dictionary& into) {
    // A missing entry leaves `into` as it was, so only the result tells it from an entry that
    // holds an empty dictionary.
    const std::string* json = entries.Find(name);
    if (json) into = FromJson<Dictionary>(*json, name);
    return json != nullptr;
}

}  // namespace

std::string ClientInfo::OwnClientVersion() {
    return "Android_" + Settings::Get("ApplicationVersion");
}

std::optional<ClientInfo> ClientInfo::Parse(std::string_view text) {
    const auto entries = FromJson<Entries>(text, StoragePath);
    const auto read = [&](const char* name, auto& into) {
        const bool isPresent = ReadEntry(entries, name, into);
        if (!isPresent) Log::Error("Client Info field not found: {}", name);
        return isPresent;
    };
    ClientInfo info;
    // The versions are required, so their absence ends the parse. Missing toggles are logged too
    // but leave an empty dictionary, for which `GetGlobalToggle` gives the default of the toggle
    // it is asked for.
    if (!read(FIELD_CLIENT_SERVER_VERSIONS, info.versionPairs)) return std::nullopt;
    read(FIELD_GLOBAL_TOGGLES, info.globalToggles);
    return info;
}

std::string ClientInfo::GetRawData() const {
    Entries entries;
    entries[FIELD_CLIENT_SERVER_VERSIONS] = ToJson(versionPairs);
    entries[FIELD_GLOBAL_TOGGLES] = ToJson(globalToggles);
    return ToJson(entries);
}

std::optional<std::string> ClientInfo::GetServerVersionForClientVersion(const std::string& clientVersion) const {
    const std::string* version = versionPairs.Find(clientVersion);
    return version ? std::optional(*version) : std::nullopt;
}

bool ClientInfo::GetGlobalToggle(const GlobalToggle& toggle) const {
    const bool* value = globalToggles.Find(toggle.key);
    return value ? *value : toggle.defaultValue;
}

std::optional<ServerInfo> ServerInfo::Parse(std::string_view text) {
    ServerInfo info;
    if (ReadEntry(FromJson<Entries>(text, StoragePath), FieldServerEnvironments, info.serverEnvironments)) return info;
    Log::Error("ServerEnvironments field not found.");
    return std::nullopt;
}

std::string ServerInfo::GetRawData() const {
    Entries entries;
    entries[FieldServerEnvironments] = ToJson(serverEnvironments);
    return ToJson(entries);
}

ServerInfo::ServerEnvironment ServerInfo::GetServerEnvironment(const std::string& serverVersion) const {
    const std::string* number = serverEnvironments.Find(serverVersion);
    if (!number) return ServerEnvironment::UNKNOWN;
    // The environment is stored as the text of its number: `SetServerEnvironment` writes LIVE as
    // "1", and this reads it back. A text that is no number throws a `FormatError` that names the
    // server version.
    return static_cast<ServerEnvironment>(ParseFieldText<int32_t>(*number, serverVersion));
}

void ServerInfo::SetServerEnvironment(const std::string& serverVersion, ServerEnvironment environment) {
    serverEnvironments[serverVersion] = std::to_string(ToInt(environment));
}

}  // namespace vx
