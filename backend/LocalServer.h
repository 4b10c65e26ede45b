/// The game server, run inside this process: HTTPS on a loopback port, with everything kept in one SQLite file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Files.h"
#include "data/economy/CurrencyType.h"

namespace vx {
struct Reward;
struct ServerMessage;
}  // namespace vx

namespace vx::backend {

class GameService;
class HttpsFront;

enum class CountryLookup { Working, BadStatus, InvalidRecord, Down };

/// Serves from threads of its own until it is destroyed. Every call may be made from any thread.
class LocalServer {
public:
    /// Keeps its files in `dataFolder`/server; port 0 stands for any free one. The balance data must be loaded.
    /// Throws, with a message for the player, when the port is taken or the database is damaged or from a newer game.
    explicit LocalServer(const Path& dataFolder, int port = 0);
    ~LocalServer();

    /// "https://localhost:PORT".
    std::string Address() const;
    Path CertificateFile() const;
    /// Points every address in the `Settings` at this server, and makes the client trust its certificate.
    void ConfigureClient() const;

    // The rest is for tests and the driver; none of it can be reached over the network. What these calls change in an
    // account reaches the client with its next answer.

    /// Makes or upgrades the account of an installation: past the tutorials, in mid-game, in a league and a clan.
    /// Gives the user id. A second call changes nothing.
    int64_t MakeVeteran(const std::string& installationSecret);
    /// Negative amounts take away, down to 0.
    void Grant(int64_t userId, const Reward& reward);
    void SendMessage(int64_t userId, const ServerMessage& message);
    /// The sum of the ledger's changes by currency: what the account should hold.
    std::map<CurrencyType, int64_t> Ledger(int64_t userId) const;
    /// How many commits have written anything since it started: a command that is refused adds none.
    int64_t CommitCount() const;
    /// For good, when no duration is given.
    void Ban(int64_t userId, std::optional<TimeSpan> duration = std::nullopt);
    void Unban(int64_t userId);

    void SetMaintenance(bool isOn);
    /// The version that commands must name, and that the client-info file gives. With none, the file no longer knows
    /// this client, which forces an update.
    void SetServerVersion(std::optional<std::string> version);
    /// The next commands are carried out, but their connections close before the answer is through.
    void DropReplies(int count);
    /// From now on each answer is held back for so long, by `Clock::RealTime`; zero ends it.
    void DelayReplies(TimeSpan delay);
    /// The answers that wait for the clock. While there are any, `Http::Settle` would wait in vain.
    int HeldReplies() const;
    void SetCountryLookup(CountryLookup state);

private:
    Path folder;
    Files::FolderLock folderLock;
    std::unique_ptr<GameService> game;
    std::unique_ptr<HttpsFront> front;
};

}  // namespace vx::backend
