/// The client of the game server: sends each command with its retries, hands the answer to the listeners and keeps the
/// server's time. One instance serves the whole run, across restarts.
#pragma once

#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "core/plain/Dispatch.h"
#include "server/protocol/CmdParam.h"
#include "server/protocol/ServerResponse.h"

namespace vx {

struct ClientRequest;
struct HttpResponse;

/// Commands are not serialised: several may be under way at once.
class ServerManager : public Object {
public:
    static constexpr std::chrono::seconds TIMEOUT{10};
    static constexpr int SLOW_CONNECTION_ALLOWTIME_MILLISECONDS = 500;

    static ServerManager* Instance();
    /// Short for `Instance()->GetServerTime()`.
    static DateTime Now() { return Instance()->GetServerTime(); }

    /// The server's base address: scheme, host name and, if need be, port.
    void SetHost(std::string baseAddress);
    void SetUserId(int64_t id) { userId = id; }
    void SetServerVersion(std::string version) { serverVersion = std::move(version); }
    void SetClientVersion(std::string version) { clientVersion = std::move(version); }
    void SetTimeZone(int32_t id) { timeZone = id; }
    /// Makes the next command look the host up again.
    void ForgetAddress() { address.clear(); }
    /// Whether the game server or the content storage was refused at the latest exchange, for a certificate that does
    /// not prove who it is. The client cannot tell that from a lost connection by the answer's error alone.
    bool IsServerIdentityRefused() const;

    /// Gives the last answer, never an empty one, after the listeners have dealt with it. Every failure of the
    /// exchange becomes an answer with an error; only a failing listener makes the task fail. The reaction to an error
    /// may restart the client, so after one the caller must not count on its panel or profile being alive.
    Task<Ref<ServerResponse>> RunCommand(ServerCmd cmd, CmdParams arguments = {});
    Task<Ref<ServerResponse>> RunCommand(EndPointName endPoint, ServerCmd cmd, CmdParams arguments = {});
    Task<Ref<ServerResponse>> RunCommand(EndPointName endPoint, ServerCmd cmd, Action onSuccess, CmdParams arguments);

    /// Runs the action, then makes the listeners of `OnDatabaseChanged` refresh, without asking the server.
    Task<> RunFakeCommand(int64_t forUserId, Action action = {});

    DateTime GetServerTime() const;
    static Task<bool> IsInternetReachable();

    ClientRequest CreateClientRequest(ServerCmd cmd, const CmdParams& arguments) const;
    /// Empty for the end points that no client may call.
    static std::string GetEndPointName(EndPointName endPoint);

    /// A successful answer raises these two in this order; any other raises `OnServerError` with its message.
    DispatchAsync<Ref<ServerResponse>> OnDatabaseChanged;
    DispatchAsync<> OnServerUpdated;
    DispatchAsync<ServerError, std::string> OnServerError;

    /// The flag says that input is to be blocked. Each start is followed by an `OnCommandEnded`, whatever happens.
    Event<ServerCmd, bool> OnCommandStarted;
    Event<ServerCmd> OnSlowConnection;
    Event<> OnCommandEnded;

private:
    ClientRequest BuildRequest(ServerCmd cmd, const CmdParams& arguments) const;
    Task<> WatchForSlowConnection(ServerCmd cmd);
    Task<Ref<ServerResponse>> SendWithRetries(EndPointName endPoint, ServerCmd cmd, CmdParams arguments);
    Task<Ref<ServerResponse>> Exchange(EndPointName endPoint, ClientRequest request);
    Task<HttpResponse> Post(EndPointName endPoint, std::string body);
    Task<> HandleAnswer(Ref<ServerResponse> answer, Action onSuccess);

    std::string host;
    std::string address;  ///< The host's IPv4 address, once looked up.
    int64_t userId = 0;
    std::string serverVersion;
    std::string clientVersion;
    int32_t timeZone = 0;
    TimeSpan serverTimeGap;
    bool startConnectionStarted = false;
};

}  // namespace vx
