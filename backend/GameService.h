/// The game behind the web server: runs each command in a transaction of its own, one at a time.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "backend/game/CopiedRuns.h"
#include "backend/storage/Database.h"
#include "backend/storage/LogCopier.h"
#include "backend/storage/Recordings.h"
#include "data/economy/CurrencyType.h"

namespace vx {
struct ServerResponse;
}  // namespace vx

namespace vx::backend {

class Player;
struct World;

/// May be called from any thread.
class GameService {
public:
    /// Opens or makes the database, with its population. Throws `FileError`.
    explicit GameService(const Path& databaseFile);

    /// From the request's Authorization header and body to the body of its answer, refusals included. What the
    /// command did is on the disk by then. Throws only when the server itself fails.
    std::string HandleCommand(std::string_view authorization, std::string_view body);
    std::optional<std::string> ReadPlayback(const std::string& path);

    /// The installation's account, made if need be.
    int64_t AccountOf(const std::string& installationSecret);
    /// Changes an account from outside the game. Its next answer carries its whole state.
    void Administer(int64_t userId, const std::function<void(Player&)>& change);
    /// What the ledger has moved, by currency, for the account since it was made.
    std::map<CurrencyType, int64_t> Ledger(int64_t userId);
    int64_t CommitCount();

private:
    void TellTheTruth(int64_t userId, ServerResponse& refusal);
    void Transact(std::string cause, const std::function<void(World&)>& work);

    std::mutex mutex;
    Database db;
    Recordings recordings;
    RunShapes shapes;
    LogCopier logCopier;
};

}  // namespace vx::backend
