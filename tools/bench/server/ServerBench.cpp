/// The local server over real HTTPS with its database on the disk, and the client's work on a log-in's answer.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "backend/LocalServer.h"
#include "data/DataBase.h"
#include "player/LocalUserData.h"
#include "server/protocol/Wire.h"
#include "tests/support/wire/WireClient.h"
#include "tools/bench/frame/Bench.h"

namespace vx::bench {
namespace {

using enum ServerCmd;
using test::WireClient;

constexpr ArenaType Arena = ArenaType::Arena6;
constexpr VehicleType Car = VehicleType::Car_001;

/// Beside the program, since the temporary folder may lie in memory, where syncing costs nothing.
class ScratchServer {
public:
    // The shared data is loaded before the clock starts, so that the figure covers the server's
    // own start on an empty folder.
    ScratchServer() {
        DataBase::InitInstanceFromBundle();
        StartSeconds = SecondsOf([&] { server.emplace(folder); });
    }
    ~ScratchServer() {
        // The server has to be gone before its folder is deleted, as its database lies there.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    // Gives a client that is logged in to an account with plenty of money, so that thousands of
    // paid commands do not run it dry. The log-in comes after the grant.
    WireClient RichVeteran() {
        WireClient client;
        client.Connect(Address(), server->CertificateFile());
        server->Grant(server->MakeVeteran(client.Secret),
                      {.Currencies = {{CurrencyType::Hard, 1'000'000}, {CurrencyType::Soft, 100'000'000}}});
        client.LogIn();
        return client;
    }

    std::string Address() const { return server->Address(); }

    double StartSeconds = 0;

private:
    // The process number keeps runs at the same time out of each other's folder.
    Path folder = Files::ExecutableFolder() / fmt::format("bench-server-{}", getpid());
    std::optional<backend::LocalServer> server;
};

// Lets 4 clients send their commands at once, each from a thread of its own. They are connected
// and logged in beforehand, so that only the commands are timed.
void MeasureThroughput(ScratchServer& server) {
    constexpr int clientCount = 4, commandsEach = 1500;
    std::vector<WireClient> clients;
    for (int i = 0; i < clientCount; ++i) clients.push_back(server.RichVeteran());
    // Sized up front, so that the threads can write without a lock: each has its own stretch, and
    // command 10 of client 2 goes to 2 * 1500 + 10 = 3010.
    std::vector<double> waits(clientCount * commandsEach);
    const double seconds = SecondsOf([&] {
        // Declared inside the timed work, because the threads are joined when this list is
        // destroyed, and the time must include the last of them.
        std::vector<std::jthread> threads;
        for (int c = 0; c < clientCount; ++c) {
            threads.emplace_back([&, c] {
                for (int i = 0; i < commandsEach; ++i)
                    waits[c * commandsEach + i] = SecondsOf([&] { clients[c].Do(user_convertGoldToCoin, {1}); });
            });
        }
    });
    Report("server_commands_per_s", clientCount * commandsEach / seconds, "1/s");
    Report("server_p99_ms", Percentile(waits, 0.99) * 1000, "ms");
}

/// Connections that never send a byte, as a scan or a stalled program would leave them, until the server drops them.
void MeasureLogInAmongIdleConnections(ScratchServer& server) {
    constexpr int idleCount = 200;
    // The port is what follows the last colon of the address.
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    WireClient client = server.RichVeteran();
    std::vector<double> waits;
    for (int round = 0; round < 5; ++round) {
        std::vector<int> idle;
        for (int i = 0; i < idleCount; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            idle.push_back(socket);
        }
        // Timed while this round's connections are still held open; they are closed only
        // afterwards, and the next round opens new ones.
        waits.push_back(SecondsOf([&] { client.LogIn(); }));
        for (const int socket : idle) close(socket);
    }
    Report("server_login_among_idle_ms", Percentile(waits, 0.5) * 1000, "ms");
}

/// Gives how long the race's end took.
double Race(WireClient& client) {
    // Plays one race through the server: search, start, end. The opponents found are needed for
    // the report, and only the last command is timed.
    const auto opponents = MakeRef<LocalUserData>();
    opponents->UpdateChanges(client.Do(user_getRaceInfos, {Arena, ""}));
    // A refused start is followed by an energy refill and a second try, so that long series of
    // races can go on with the same car.
    if (client.Send(user_startGame, {Arena, Car, false}).HasError()) {
        client.Do(user_vehicleEnergyRefillVideo, {Car});
        client.Do(user_startGame, {Arena, Car, false});
    }
    // Behind every opponent, in a time that the humblest car drives.
    const CmdParams report = test::RaceReport(Arena, 4, Car, test::HandedOut(opponents->LastRaceInfos.Values(), Arena));
    return SecondsOf([&] { client.Do(user_endGame, report); });
}

// Gives the median seconds of each command by name. Measuring is not neutral: it adds 51 races to
// the account before the log-in and the search are timed.
std::map<std::string, double> CommandCosts(WireClient& client) {
    constexpr int runs = 51;
    std::vector<double> ends;
    for (int i = 0; i < runs; ++i) ends.push_back(Race(client));
    return {{"login", MedianSecondsOf(runs, [&] { client.LogIn(); })},
            {"search", MedianSecondsOf(runs, [&] { client.Do(user_getRaceInfos, {Arena, ""}); })},
            {"race_end", Percentile(ends, 0.5)}};
}

// Compares the costs after 100 races with those near 10,000, on one account. A command that took 2
// ms early and takes 3 ms late is reported with a growth of 1.5; a figure near 1 means that its
// cost does not depend on the history.
void MeasureGrowth(ScratchServer& server) {
    WireClient client = server.RichVeteran();
    for (int race = 0; race < 100; ++race) Race(client);
    const auto early = CommandCosts(client);
    for (int race = 100; race < 10'000; ++race) Race(client);
    for (const auto& [name, seconds] : CommandCosts(client)) {
        Report("server_" + name + "_ms", seconds * 1000, "ms");
        Report("server_" + name + "_growth", seconds / early.at(name), "x");
    }
}

const RegisterBench serverBench("server", [] {
    ScratchServer server;
    Report("server_first_start_ms", server.StartSeconds * 1000, "ms");
    MeasureThroughput(server);
    MeasureGrowth(server);
});

const RegisterBench connectionsBench("connections", [] {
    ScratchServer server;
    MeasureLogInAmongIdleConnections(server);
});

const RegisterBench clientBench("client", [] {
    ScratchServer server;
    WireClient client = server.RichVeteran();
    // Fetched once and kept in its encoded form, so that the timed work below has no network in
    // it.
    const std::string body = client.Post(Wire::EncodeRequest(client.Build(user_login, {"1.0.0", 1, "", ""}))).Body;
    const double seconds =
        MedianSecondsOf(51, [&] { MakeRef<LocalUserData>()->UpdateChanges(Wire::DecodeResponse(body)); });
    Report("login_apply_ms", seconds * 1000, "ms");
});

}  // namespace
}  // namespace vx::bench
