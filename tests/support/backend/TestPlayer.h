/// The real client, logged in to the real server: `test::TestPlayer player(test::Profile::Veteran);` is all that a test
/// needs before it uses `UserManager::Me()` and `ServerManager`.
#pragma once

#include <functional>
#include <memory>

#include "backend/LocalServer.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "server/protocol/ServerResponse.h"
#include "tests/support/TestSupport.h"
#include "tests/support/wire/WireClient.h"

namespace vx::test {

enum class Profile { New, Veteran };

/// The race that the latest search handed out to that player, from the opponents that it sent.
inline HandedOutRace HandedOut(UserData& player, ArenaType arena) {
    return HandedOut(player.LastRaceInfos.Values(), arena);
}

class TestPlayer {
public:
    /// Loads the balance data unless it is loaded, starts a server in a temporary folder and logs in.
    explicit TestPlayer(Profile profile = Profile::New);
    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;
    ~TestPlayer();

    backend::LocalServer& Server() { return *server; }
    static int64_t Id() { return UserManager::Me()->Id(); }

    /// Waits for the answers that are under way; call it between the frames of a test's own loop.
    void Settle();
    /// Runs frames of `Frame` until the task is done.
    template <class T>
    T Await(Task<T> task) {
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }
    /// Throws when that takes more than ten minutes of the virtual clock.
    void RunUntil(const std::function<bool()>& isDone);
    Ref<ServerResponse> Run(ServerCmd cmd, CmdParams arguments = {});

    /// Logs in again, into a fresh profile.
    void LogIn();
    /// Gives the goods, or with a negative amount takes them, and brings the profile up to date.
    void Grant(const Reward& reward);
    void Grant(CurrencyType type, int32_t amount) { Grant({.Currencies = {{type, amount}}}); }
    /// Brings the profile up to date after a call on `Server()` or a `Clock::Skip`.
    void Refresh();
    /// Sends the commands of a whole race with the selected car, from the search to the end, which ends in that place
    /// (1 to 4) against the opponents that the search found, or as near to it as they let it.
    Ref<ServerResponse> Race(ArenaType arena, int place = 1, const ServerMissionSaveDataList& scores = {});

    /// One frame. A test with a scene puts its own here.
    std::function<void()> Frame = [] { RunTaskFrames(); };

private:
    TempDir folder;
    std::unique_ptr<backend::LocalServer> server;
};

}  // namespace vx::test
