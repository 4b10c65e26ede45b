/// A game server that answers from a script, over real HTTPS on the loopback address: for the faults and the odd
/// answers that the real one never gives.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Task.h"
#include "server/protocol/ClientRequest.h"
#include "server/protocol/ServerResponse.h"

namespace vx::test {

enum class CertificateFault { None, Untrusted, Expired, WrongName };

struct Reply {
    int Status = 200;
    std::string Body;
    bool IsWithheld = false;  ///< It never comes.
};

struct ReceivedCommand {
    std::string Path;
    std::map<std::string, std::string> Headers;
    std::string Body;

    /// With its values as the caller gave them.
    ClientRequest Request() const;
};

/// Making one points the settings and the command client at it.
class ScriptedServer {
public:
    static constexpr int64_t UserId = 42;
    static constexpr const char* ServerVersion = "7";

    explicit ScriptedServer(CertificateFault fault = CertificateFault::None);
    ~ScriptedServer();

    std::string Address() const;

    /// Scripts the answer to one more command. Past the script's end each command succeeds without changes.
    void Queue(Reply reply);
    /// The answer takes its command from the request, and is for `UserId` unless it names another.
    void Queue(ServerResponse response);
    /// At first, a file that maps this client to `ServerVersion`.
    void SetClientInfo(std::string text);
    void SetProbeStatus(int status);

    std::vector<ReceivedCommand> Commands() const;
    /// Each command's name and arguments, as in "user_buyIAP(101, )".
    std::vector<std::string> Calls() const;
    int InfoDownloads() const;
    int Probes() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The text of a client-info file that maps this client to the server version.
std::string ClientInfoFor(const std::string& serverVersion);

/// Loads the client-info file and from then on hands its versions to the command client, as the application does.
void FollowClientInfo();

/// Runs frames, on a clock that stands still while a request is under way. Throws after `seconds` on that clock.
void RunUntil(const std::function<bool()>& isDone, int seconds = 120);

template <class T>
T Await(Task<T> task) {
    RunUntil([&] { return task.IsCompleted(); });
    return task.Result();
}

}  // namespace vx::test
