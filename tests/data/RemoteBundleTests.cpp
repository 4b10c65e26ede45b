/*
 * Downloads bundles from a local HTTP server and checks caching and refusals. Each offered version
 * has an info file naming a hash and an address, and the loader turns that into a cached file or
 * nothing. The server runs on its own thread while the test drives the task frame by frame.
 */
#include <httplib.h>

#include <atomic>
#include <thread>

#include "base/Http.h"
#include "base/ScopeExit.h"
#include "data/load/RemoteBundle.h"
#include "tests/support/TestSupport.h"

namespace vx {

namespace {

TEST(RemoteBundle, IsDownloadedOnceForItsHashAndNeverOutsideTheCache) {
    const test::TempDir folder;
    Files::SetDataFolder(folder.Path());
    const test::LogCapture log;

    httplib::Server server;
    server.set_keep_alive_max_count(1);
    const auto offer = [&](const std::string& version, const std::string& hash, const std::string& url) {
        server.Get("/Balance/" + version + "/Android/BundleInfo.json", [=](const auto&, httplib::Response& out) {
            out.body = fmt::format(R"({{"hash": "{}", "url": "{}"}})", hash, url);
        });
    };
    offer("sound", std::string(32, 'a'), "bundle");
    offer("gone", std::string(32, 'b'), "nothing");
    offer("hostile", "../../escape", "bundle");
    // Handlers run on server threads, hence the atomic. The body is the download count, so reading
    // "1" twice proves that the second load used the cache.
    std::atomic<int> downloads = 0;
    server.Get("/bundle", [&](const auto&, httplib::Response& out) { out.body = std::to_string(++downloads); });
    const std::string storage = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    // Declared after the listener and so run before its join, which would otherwise wait forever.
    const ScopeExit stop([&] { server.stop(); });

    const auto load = [&](const char* version) {
        auto task = LoadRemoteBundle(storage, version);
        while (!task.IsCompleted() && Http::Settle()) test::RunTaskFrames();
        return task.Result();
    };
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(Files::ReadText(load("sound").value()), "1");
    for (const char* version : {"gone", "hostile", "unknown"}) EXPECT_FALSE(load(version)) << version;
    EXPECT_THAT(log.Text(), testing::EndsWith("No custom database bundle\n"));
}

}  // namespace

}  // namespace vx
