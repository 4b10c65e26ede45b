/*
 * Carries a command from the caller to the game server and its answer back through the listeners.
 * RunCommand brackets the sending with the start and end events; SendWithRetries builds the
 * request and repeats it through Exchange, which posts it and turns failures into error answers.
 * HandleAnswer then updates the clock gap and raises the data or error events before the caller
 * gets the answer. The host, cached address, user id and versions are shared by all commands, so a
 * change to them also affects later sends of a command under way.
 */
#include "server/ServerManager.h"

#include "base/Clock.h"
#include "base/Http.h"
#include "base/Log.h"
#include "base/Network.h"
#include "base/ProcessWide.h"
#include "base/Scheduler.h"
#include "base/Settings.h"
#include "server/ClientInfoManager.h"
#include "server/ContentStorage.h"
#include "server/InstallationSecret.h"
#include "server/protocol/Wire.h"

namespace vx {
namespace {

constexpr int MaxSends = 3;
// Each send that fails without a usable answer can add this much waiting, on top of the exchange
// itself.
constexpr auto ProbeTimeout = 5s;

Ref<ServerResponse> MakeFailure(ServerCmd cmd, ServerError error) {
    return MakeRef<ServerResponse>(ServerResponse{.cmd = cmd, .error = error});
}

// Throws if a successful answer belongs to another command. Exchange catches that and treats it as
// a failed exchange, so the foreign data never reaches the listeners. An error answer is passed on
// without this comparison.
Ref<ServerResponse> ReadBody(ServerCmd cmd, const HttpResponse& reply) {
    if (reply.Timing.Total > SlowRequestSeconds) Log::Error("Slow request: ({}) \n{}", cmd, reply.Timing.Summary());
    auto answer = MakeRef<ServerResponse>(Wire::DecodeResponse(reply.Body));
    if (answer->HasError())
        Log::Error("Request result error - {}", answer->error);
    else if (answer->cmd != cmd)
        throw FormatError(fmt::format("The answer to {} is one to {}", cmd, answer->cmd));
    return answer;
}

/// Empty when the exchange failed in a way that says nothing about the server's state.
Ref<ServerResponse> ReadAnswer(ServerCmd cmd, const HttpResponse& reply) {
    if (!reply.HasResponse()) {
        Log::Error("ServerManager command - {} - {}", cmd, reply.State);
        Log::Error("Null response\n{}\n{}", reply.Timing.Summary(), reply.Error);
        return nullptr;
    }
    if (reply.Status == Wire::StatusOk) return ReadBody(cmd, reply);

    Log::Error("Request Error: {}\nTiming:\n{}\nStatusCode: {}",
               reply.StatusMessage.empty() ? "no info" : reply.StatusMessage, reply.Timing.Summary(), reply.Status);
    if (reply.Status == Wire::StatusMaintenance) return MakeFailure(cmd, ServerError::ServerMaintenance);
    if (reply.Status == Wire::StatusInvalidServerVersion) return MakeFailure(cmd, ServerError::InvalidServerVersion);
    return nullptr;
}

}  // namespace

ServerManager* ServerManager::Instance() {
    return ProcessWide::Single<ServerManager>().Get();
}

void ServerManager::SetHost(std::string baseAddress) {
    host = std::move(baseAddress);
    ForgetAddress();
}

DateTime ServerManager::GetServerTime() const {
    return Clock::UtcNow() + serverTimeGap;
}

std::string ServerManager::GetEndPointName(EndPointName endPoint) {
    // A range test on the enumerators' values, so their order matters: one placed between Account
    // and Management gets a name here.
    return endPoint >= EndPointName::Account && endPoint <= EndPointName::Management ? ToString(endPoint) : "";
}

ClientRequest ServerManager::CreateClientRequest(ServerCmd cmd, const CmdParams& arguments) const {
    ClientRequest request{.cmd = cmd, .userID = userId, .clientVersion = clientVersion, .timeZone = timeZone};
    request.CreateParamList(arguments);
    request.UpdateCheckSum();
    request.ReplaceParams();
    return request;
}

ClientRequest ServerManager::BuildRequest(ServerCmd cmd, const CmdParams& arguments) const {
    ClientRequest request = CreateClientRequest(cmd, arguments);
    // Server time in ticks identifies the request. It is set only here, so a request straight from
    // CreateClientRequest has no id yet.
    request.requestID = std::to_string(GetServerTime().Ticks());
    return request;
}

Task<Ref<ServerResponse>> ServerManager::RunCommand(ServerCmd cmd, CmdParams arguments) {
    return RunCommand(EndPointName::User, cmd, std::move(arguments));
}

Task<Ref<ServerResponse>> ServerManager::RunCommand(EndPointName endPoint, ServerCmd cmd, CmdParams arguments) {
    return RunCommand(endPoint, cmd, nullptr, std::move(arguments));
}

Task<Ref<ServerResponse>> ServerManager::RunCommand(EndPointName endPoint, ServerCmd cmd, Action onSuccess,
                                                    CmdParams arguments) {
    Ref<ServerResponse> answer;
    std::exception_ptr listenerFailure;
    try {
        OnCommandStarted.Raise(cmd, true);
        startConnectionStarted = true;
        // Not awaited, so the 500 ms delay does not hold up the sending.
        WatchForSlowConnection(cmd);
        answer = co_await SendWithRetries(endPoint, cmd, std::move(arguments));
    } catch (...) {
        // Kept rather than thrown on at once, so that the flag is cleared and OnCommandEnded
        // raised first.
        listenerFailure = std::current_exception();
    }
    startConnectionStarted = false;
    OnCommandEnded.Raise();
    if (listenerFailure) std::rethrow_exception(listenerFailure);

    co_await HandleAnswer(answer, std::move(onSuccess));
    co_return answer;
}

bool ServerManager::IsServerIdentityRefused() const {
    return Http::IsCertificateRefused(host) || Http::IsCertificateRefused(ContentStorage::AddressOf(""));
}

Task<> ServerManager::RunFakeCommand(int64_t forUserId, Action action) {
    action();
    // The answer carries just the user id and no error. OnServerUpdated is not raised.
    co_await OnDatabaseChanged.RaiseAsync(MakeRef<ServerResponse>(ServerResponse{.userID = forUserId}));
}

Task<> ServerManager::WatchForSlowConnection(ServerCmd cmd) {
    co_await Delay(SLOW_CONNECTION_ALLOWTIME_MILLISECONDS);
    if (startConnectionStarted) OnSlowConnection.Raise(cmd);
}

Task<Ref<ServerResponse>> ServerManager::SendWithRetries(EndPointName endPoint, ServerCmd cmd, CmdParams arguments) {
    ClientRequest request = BuildRequest(cmd, arguments);
    for (int sends = 1;; ++sends) {
        const Ref<ServerResponse> answer = co_await Exchange(endPoint, request);
        const bool mayBeOutdated =
            answer->error == ServerError::InvalidServerVersion || answer->error == ServerError::ServerMaintenance;
        // MaxSends includes the first send. A missing internet connection is returned at once,
        // while a time-out, maintenance or a refused version is tried up to three times.
        if (sends == MaxSends || !(mayBeOutdated || answer->error == ServerError::Timeout)) co_return answer;
        // After a time-out the very same request goes again, by which the server knows one that it has carried out.
        if (mayBeOutdated) {
            // Forces a download, since the cached copy may name the outdated server version. The
            // request built afterwards takes the current fields and a new id.
            co_await ClientInfoManager::Instance()->UpdateInfo(false);
            request = BuildRequest(cmd, arguments);
        }
    }
}

Task<Ref<ServerResponse>> ServerManager::Exchange(EndPointName endPoint, ClientRequest request) {
    try {
        const HttpResponse reply = co_await Post(endPoint, Wire::EncodeRequest(request));
        if (auto answer = ReadAnswer(request.cmd, reply)) co_return answer;
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    // Reached after an exception as well as after an empty answer. The probe decides the error:
    // Timeout, which SendWithRetries repeats, or no connection, which it does not.
    const bool isOnline = co_await IsInternetReachable();
    co_return MakeFailure(request.cmd, isOnline ? ServerError::Timeout : ServerError::NoIternetConnectionAndRestart);
}

Task<HttpResponse> ServerManager::Post(EndPointName endPoint, std::string body) {
    if (!host.starts_with("https://"))
        throw NetworkError(fmt::format("The game server's address \"{}\" does not begin with https://", host));
    // Looked up on the first post and kept for later ones, until SetHost or ForgetAddress clears
    // it.
    if (address.empty()) address = co_await Network::ResolveIPv4(Network::HostOf(host));
    co_return co_await Http::Send({
        .Url = JoinAddress(host, ToString(endPoint)),
        .Method = HttpMethod::Post,
        .Headers = {{"Host", address},
                    {Wire::ServerVersionHeader, serverVersion},
                    {Wire::AuthorizationHeader, Wire::EncodeAuthorization(GetInstallationSecret())}},
        .Body = std::move(body),
        .ConnectTo = address,
        .Timeout = TIMEOUT,
    });
}

Task<bool> ServerManager::IsInternetReachable() {
    const HttpResponse reply = co_await Http::Send(
        {.Url = Settings::Get("ReachabilityProbeAddress"), .Method = HttpMethod::Head, .Timeout = ProbeTimeout});
    co_return reply.IsOk();
}

Task<> ServerManager::HandleAnswer(Ref<ServerResponse> answer, Action onSuccess) {
    if (ClientInfoManager::Instance()->IsForceUpdateRequired()) {
        // The forced update is stopping the game. Nothing is applied, so the caller must not see a success.
        if (!answer->HasError()) answer->error = ServerError::NeedForceUpdate;
    } else if (answer->HasError()) {
        // A refusal brings the account as the server has it, so that no screen goes on showing what was refused.
        if (answer->DatabaseChanges->Changes.Count() > 0) co_await OnDatabaseChanged.RaiseAsync(answer);
        // Comes after any data changes, because a listener may restart the client in reaction to
        // the error.
        co_await OnServerError.RaiseAsync(answer->error, answer->msg);
    } else {
        // Set before the listeners run, so that they already read the corrected time. A server
        // time of 12:00:05 against a local 12:00:00 gives a gap of 5 s, which GetServerTime adds
        // to the clock. Zero means that the answer brings no time, and the earlier gap stays.
        if (answer->ServerTime != 0) serverTimeGap = DateTime(answer->ServerTime) - Clock::UtcNow();
        co_await OnDatabaseChanged.RaiseAsync(answer);
        co_await OnServerUpdated.RaiseAsync();
        onSuccess();
    }
}

}  // namespace vx
