/*
 * Speaks the command protocol straight over HTTP and makes up the race reports that a game would
 * send. Build prepares a request, TrySend posts it and decodes the answer, and Send and Do add
 * stricter demands on the outcome. For a race, HandedOut sums up the opponents, TimeForPlace picks
 * a finishing time among theirs, and RaceReport wraps that time and a matching recording into the
 * arguments of the final command.
 */
#include "tests/support/wire/WireClient.h"

#include <httplib.h>

#include "base/Crypto.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/RaceStart.h"
#include "data/shared/PlaybackRecords.h"
#include "data/shared/RacePlaybackData.h"
#include "player/rows/RaceInfoSaveData.h"
#include "server/protocol/ClientInfo.h"
#include "server/protocol/Wire.h"

namespace vx::test {
namespace {

/// Tries twice, since the server closes a connection that has been idle.
WireClient::Exchange Attempt(const std::function<httplib::Result()>& send) {
    // Only a failed transfer is repeated. An HTTP error status is a result too and is returned at
    // once.
    for (int attempt = 0; attempt < 2; ++attempt)
        if (const auto result = send()) return {result->status, result->body};
    return {};
}

}  // namespace

WireClient::WireClient() : Secret(ToHex(Crypto::RandomBytes(Wire::SecretSize))) {}
WireClient::WireClient(WireClient&&) noexcept = default;
WireClient::~WireClient() = default;

void WireClient::Connect(const std::string& address, const Path& certificateFile) {
    // Writing to a connection that the other side has closed raises SIGPIPE, which by default ends
    // the process. Ignored, it becomes a failed send that Attempt can repeat.
    std::signal(SIGPIPE, SIG_IGN);
    http = std::make_unique<httplib::Client>(address);
    http->set_ca_cert_path(certificateFile.string());
    http->set_address_family(AF_INET);
    // Connections are reused between requests, which is why Attempt may meet one that is already
    // closed.
    http->set_keep_alive(true);
    http->set_tcp_nodelay(true);
    http->set_read_timeout(std::chrono::minutes(1));
}

ClientRequest WireClient::Build(ServerCmd cmd, const CmdParams& arguments) const {
    // Shared by all clients of the process and atomic, so two of them never send the same request
    // id.
    static std::atomic<int64_t> requests = 0;
    ClientRequest request{.cmd = cmd,
                          .userID = UserId,
                          .clientVersion = ClientInfo::OwnClientVersion(),
                          .timeZone = 1,
                          .requestID = std::to_string(++requests)};
    request.CreateParamList(arguments);
    // The checksum is taken once the parameters are in and before they are replaced, so these
    // three calls must keep their order.
    request.UpdateCheckSum();
    request.ReplaceParams();
    return request;
}

WireClient::Exchange WireClient::Post(const std::string& body, const std::string& path) {
    const httplib::Headers headers{{Wire::ServerVersionHeader, "1"},
                                   {Wire::AuthorizationHeader, Wire::EncodeAuthorization(Secret)}};
    return Attempt([&] { return http->Post(path, headers, body, "application/octet-stream"); });
}

WireClient::Exchange WireClient::Get(const std::string& path) {
    return Attempt([&] { return http->Get(path); });
}

// Gives nothing for a status other than StatusOk, but does return an answer that carries an error.
// Only an answer without one sets UserId, which Build puts into later requests.
std::optional<ServerResponse> WireClient::TrySend(const ClientRequest& request) {
    const Exchange exchange = Post(Wire::EncodeRequest(request));
    if (exchange.Status != Wire::StatusOk) return std::nullopt;
    ServerResponse response = Wire::DecodeResponse(exchange.Body);
    if (!response.HasError()) UserId = response.userID;
    return response;
}

ServerResponse WireClient::Send(const ClientRequest& request) {
    if (auto response = TrySend(request)) return std::move(*response);
    throw std::runtime_error(fmt::format("{} got no answer", request.cmd));
}

// Stricter than Send, which throws only when there is no usable answer: here an error inside the
// answer throws as well.
ServerResponse WireClient::Do(ServerCmd cmd, const CmdParams& arguments) {
    ServerResponse response = Send(cmd, arguments);
    if (response.HasError()) throw std::runtime_error(fmt::format("{} failed: {}", cmd, response.error));
    return response;
}

// Makes a drive at constant speed along one lane, with position and rotation sampled every 0.2 s.
// A run of one second has samples at 0, 0.2, 0.4, 0.6 and 0.8, and the closing one at 1.
std::string RecordedRun(ArenaType arena, float seconds, const ServerMissionSaveDataList& scores, int laneIndex) {
    const ArenaData& track = *ArenaData::GetData(arena);
    const float lane = track.LanesDatas.at(static_cast<size_t>(laneIndex)).PosX;
    // The grid that three opponents and a countdown of eight seconds put the car on.
    const float start = RaceStart::GridDistance + RaceStart::IntroSpeed * 8, finish = track.TrackLenth + 1.0f;
    RacePlaybackData run;
    const auto sample = [&](float time) {
        PositionRecord{time, {lane, 0, start + (finish - start) * time / seconds}}.AppendTo(run.positionData);
        RotationRecord{time, {}, {}}.AppendTo(run.rotationData);
    };
    for (int step = 0; step * 0.2f < seconds; ++step) sample(step * 0.2f);
    // The loop stops short of the end, so this sample is what puts the car at the finish, 1 beyond
    // the track length.
    sample(seconds);

    NitroRecord{0, 0}.AppendTo(run.nitroData);
    const float nitroSeconds = std::min(scores.GetScore(MissionType::UseNitroForXSeconds), seconds / 2);
    // Nitro time without a number of activations still needs one burst. At most one burst per
    // whole second keeps the slots below at least a second long.
    const int bursts = std::min(
        std::max(static_cast<int>(scores.GetScore(MissionType::ActivateNitroXTimes)), nitroSeconds > 0 ? 1 : 0),
        static_cast<int>(seconds));
    for (int burst = 0; burst < bursts; ++burst) {
        // The run is split into equal slots, and a burst starts 0.5 s into its slot. For 80 s with
        // 3 bursts and 12 s of nitro, they start near 0.5, 27.2 and 53.8 and last 4 s each. As
        // nitro fills at most half the run, a burst ends before the next begins.
        const float on = seconds * static_cast<float>(burst) / static_cast<float>(bursts) + 0.5f;
        NitroRecord{on, 1}.AppendTo(run.nitroData);
        NitroRecord{on + std::max(nitroSeconds / static_cast<float>(bursts), 0.1f), 0}.AppendTo(run.nitroData);
    }
    return RacePlaybackData::ToJSON(run);
}

HandedOutRace HandedOut(const std::vector<Ref<RaceInfoSaveData>>& opponents, ArenaType arena) {
    HandedOutRace race;
    std::vector<int32_t> taken;
    for (const auto& opponent : opponents) {
        race.Seed = opponent->Seed;
        taken.push_back(opponent->LaneIndex);
        if (opponent->IsFakeUser)
            ++race.Bots;
        else
            race.RecordedSeconds.push_back(opponent->Time);
    }
    // Moves up to the first lane that no opponent holds: with 0, 1 and 3 taken, a search from 0
    // stops at 2. It never leaves the track, so with no free lane it ends on the last one.
    while (std::ranges::count(taken, race.Lane) > 0 &&
           race.Lane + 1 < std::ssize(ArenaData::GetData(arena)->LanesDatas))
        ++race.Lane;
    return race;
}

// Counts only recorded opponents that were strictly faster, so a tie goes to the player. Against
// 70, 75 and 90 s, a time of 80 s earns place 3.
int EarnedPlace(const HandedOutRace& race, float seconds) {
    return 1 +
           static_cast<int>(std::ranges::count_if(race.RecordedSeconds, [=](float rival) { return rival < seconds; }));
}

// Keeps half a second from the neighbouring recorded times. Against 70, 75 and 90 s, place 3
// allows 75.5 to 89.5, so a wanted 83 stays, while place 2 allows 70.5 to 74.5 and gives 74.5.
float TimeForPlace(const HandedOutRace& race, int place, float wanted) {
    std::vector<float> times = race.RecordedSeconds;
    std::ranges::sort(times);
    // Behind so many recorded opponents, and the bots make up the rest.
    const auto behind = std::min<size_t>(static_cast<size_t>(std::max(place - 1, 0)), times.size());
    constexpr float Margin = 0.5f;
    const float after = behind > 0 ? times[behind - 1] + Margin : 0;
    const float before = behind < times.size() ? times[behind] - Margin : std::numeric_limits<float>::max();
    // Rivals less than a second apart leave no room for both margins, so the middle is taken: 70.2
    // between 70 and 70.4.
    return before < after ? (after + before) / 2 : std::clamp(wanted, after, before);
}

CmdParams RaceReport(ArenaType arena, int place, VehicleType car, const HandedOutRace& race,
                     const ServerMissionSaveDataList& scores, std::optional<float> seconds) {
    // Without a given time, place 1 aims at 81 s and place 4 at 84 s, as far as the recorded
    // opponents allow.
    const float time = seconds.value_or(TimeForPlace(race, place, 80.0f + static_cast<float>(place)));
    // The arguments go by position. The place counts from 0 here, and the time is in
    // ten-thousandths of a second, so 81 s becomes 810,000. Time and lane are the ones used for
    // the recording, so the report agrees with it.
    return {arena,
            place - 1,
            RecordedRun(arena, time, scores, race.Lane),
            std::llround(static_cast<double>(time) * 10'000),
            car,
            race.Seed,
            0,
            0,
            race.Lane,
            0,
            0,
            1,
            0,
            0,
            0,
            scores};
}

}  // namespace vx::test
