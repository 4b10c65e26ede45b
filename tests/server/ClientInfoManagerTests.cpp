/*
 * Checks how the client info file is loaded from a scripted server, kept in the preferences and
 * loaded again after failures. The server's file and the cached copy are changed between loads,
 * and the version that the manager then reports tells which of the two was used.
 */
#include "base/Clock.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "server/ClientInfoManager.h"
#include "tests/support/TestSupport.h"
#include "tests/support/server/ScriptedServer.h"

namespace vx {
namespace {

using test::Await;

class ClientInfoFile : public testing::Test {
protected:
    /// The server version that a new start of the game finds.
    static std::optional<std::string> Start(bool mayUseCache) {
        // A new manager holds nothing in memory, so between two starts only the preferences can
        // carry a version over.
        const auto manager = MakeRef<ClientInfoManager>();
        Await(manager->UpdateInfo(mayUseCache));
        return manager->GetServerVersion();
    }

    test::ScriptedServer server;
};

TEST_F(ClientInfoFile, ComesFromTheCacheOnlyWhenThatIsAllowed) {
    EXPECT_EQ(Start(true), "7");
    EXPECT_EQ(Preferences::GetString("Cached_CI"), R"({"versionPairs":{"k":[")" + ClientInfo::OwnClientVersion() +
                                                       R"("],"v":["7"]},"globalToggles":{"k":[],"v":[]}})");
    server.SetClientInfo(test::ClientInfoFor("8"));
    EXPECT_EQ(Start(true), "7");
    EXPECT_EQ(Start(false), "8");
}

TEST_F(ClientInfoFile, ACopyThatIsUnreadableOrForcesAnUpdateIsDownloadedAgain) {
    // This file lists no version for the client. It must not be taken from the cache at the next
    // start, or the player would stay locked out after the server's file has changed.
    server.SetClientInfo(ClientInfo().GetRawData());
    EXPECT_EQ(Start(true), std::nullopt);
    server.SetClientInfo(test::ClientInfoFor("8"));
    EXPECT_EQ(Start(true), "8");

    Preferences::SetString("Cached_CI", "{\"versionPa");
    EXPECT_EQ(Start(true), "8");
}

TEST_F(ClientInfoFile, TheFirstLoadGoesOnWithGrowingPauses) {
    server.SetClientInfo("Bad gateway");
    const auto load = ClientInfoManager::Instance()->UpdateInfo(true);
    // The pause doubles from 1 second and is capped at 10. Each round waits for exactly one more
    // download and measures the time since the one before.
    for (int attempts = 0; const int pause : {0, 1, 2, 4, 8, 10, 10}) {
        const double before = Clock::RealTime();
        test::RunUntil([&, next = ++attempts] { return server.InfoDownloads() == next; });
        EXPECT_NEAR(Clock::RealTime() - before, pause, 0.2) << "before attempt " << attempts;
    }

    // Fifteen seconds exceed the longest pause of ten, so at least one attempt meets the unusable
    // address, and the load must outlive it.
    Settings::Set("ContentStorageAddress", "no address");
    test::RunUntil([until = Clock::RealTime() + 15] { return Clock::RealTime() > until; });
    EXPECT_FALSE(load.IsCompleted());

    Settings::Set("ContentStorageAddress", server.Address());
    server.SetClientInfo(test::ClientInfoFor("8"));
    Await(load);
    EXPECT_EQ(ClientInfoManager::Instance()->GetServerVersion(), "8");
}

TEST_F(ClientInfoFile, AReloadGivesUpAndKeepsTheOldFile) {
    Await(ClientInfoManager::Instance()->UpdateInfo(false));
    server.SetClientInfo(R"({"k":[],"v":[]})");
    Await(ClientInfoManager::Instance()->UpdateInfo(false));
    // One download for the good file and three tries at the one without versions, after which the
    // reload ends.
    EXPECT_EQ(server.InfoDownloads(), 1 + 3);
    EXPECT_EQ(ClientInfoManager::Instance()->GetServerVersion(), "7");
}

}  // namespace
}  // namespace vx
