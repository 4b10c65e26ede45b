/// One installation that talks to the game server over HTTPS and waits for each answer. Unlike the game's client, there
/// may be many of them, each on a thread of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "player/rows/RaceInfoSaveData.h"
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

/// What a search handed out, by which the server judges the race: its traffic, the lane left to the player, and the
/// times of the recorded opponents; the others are bots, who may finish anywhere.
struct HandedOutRace {
    int32_t Seed = 0;
    int32_t Lane = 0;
    std::vector<float> RecordedSeconds;
    int Bots = 0;
};

/// From the opponents that a search sent.
HandedOutRace HandedOut(const std::vector<Ref<RaceInfoSaveData>>& opponents, ArenaType arena);

/// The place that the time earns against the recorded opponents, with the bots behind.
int EarnedPlace(const HandedOutRace& race, float seconds);

/// The time nearest to `wanted` in which the player ends the race in that place (1 to 4), or if no time does, comes as
/// near to it as the opponents let it.
float TimeForPlace(const HandedOutRace& race, int place, float wanted);

/// The arguments of `user_endGame` for that place (1 to 4) in the race, by default in about 80 s and as many as the
/// place, with a recording of a race that could have scored that.
CmdParams RaceReport(ArenaType arena, int place, VehicleType car, const HandedOutRace& race,
                     const ServerMissionSaveDataList& scores = {}, std::optional<float> seconds = {});

/// A run as the race records it: from the grid straight down the lane to the finish line, with the nitro on as long
/// and as often as the scores tell.
std::string RecordedRun(ArenaType arena, float seconds, const ServerMissionSaveDataList& scores = {}, int lane = 0);

}  // namespace vx::test
