/// One installation that talks to the game server over HTTPS and waits for each answer. Unlike the game's client, there
/// may be many of them, each on a thread of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Files.h"
#include "server/protocol/ClientRequest.h"
#include "server/protocol/ServerResponse.h"

namespace httplib {
class Client;
}

namespace vx::test {

class WireClient {
public:
    /// With a secret of its own.
    WireClient();
    WireClient(WireClient&&) noexcept;
    ~WireClient();

    void Connect(const std::string& address, const Path& certificateFile);

    /// Under a request id that no other has.
    ClientRequest Build(ServerCmd cmd, const CmdParams& arguments = {}) const;
    /// None when no answer comes. The user id of a successful one is adopted.
    std::optional<ServerResponse> TrySend(const ClientRequest& request);
    /// Throws when no answer comes.
    ServerResponse Send(const ClientRequest& request);
    ServerResponse Send(ServerCmd cmd, const CmdParams& arguments = {}) { return Send(Build(cmd, arguments)); }
    /// Also throws for a refusal.
    ServerResponse Do(ServerCmd cmd, const CmdParams& arguments = {});
    ServerResponse LogIn() { return Do(ServerCmd::user_login, {"1.0.0", 1, "", "GBR"}); }

    struct Exchange {
        int Status = 0;  ///< 0 when no answer came.
        std::string Body;
    };
    Exchange Post(const std::string& body, const std::string& path = "/User");
    Exchange Get(const std::string& path);

    std::string Secret;
    int64_t UserId = 0;

private:
    std::unique_ptr<httplib::Client> http;
};

/// The arguments of `user_endGame` for that place (1 to 4), by default in 80 s and as many as the place, with a
/// recording of a race that could have scored that.
CmdParams RaceReport(ArenaType arena, int place, VehicleType car, const ServerMissionSaveDataList& scores = {},
                     std::optional<float> seconds = {});

/// A run as the race records it: from the grid straight down the first lane to the finish line, with the nitro on as
/// long and as often as the scores tell.
std::string RecordedRun(ArenaType arena, float seconds, const ServerMissionSaveDataList& scores = {});

}  // namespace vx::test
