/// The frame rate of a race in the real game, with its HUD, in an uncapped window. The clock is virtual, so that every
/// run draws the same frames.

#include <fmt/format.h>
#include <sys/resource.h>

#include <cstdlib>
#include <iostream>
#include <numeric>

#include "base/Clock.h"
#include "base/ScopeExit.h"
#include "engine/platform/Window.h"
#include "player/UserManager.h"
#include "race/GameLogicManager.h"
#include "tools/bench/frame/Bench.h"
#include "tools/drive/game/DrivenGame.h"

namespace vx::bench {
namespace {

constexpr int LowQuality = 0, HighQuality = 1;
/// The jungle, which has the most triangles, and rain and a wet road besides.
constexpr int HeaviestArena = 18;
constexpr int Frames = 2400;

/// The seconds that each frame takes, from the start of the race.
std::vector<double> TimeFrames(int quality) {
    std::string folder = std::filesystem::temp_directory_path() / "vexmoor-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw FileError(folder, "cannot be made");
    const ScopeExit tidy = [&] { std::filesystem::remove_all(folder); };
    Files::SetDataFolder(folder);
    Clock::UseVirtual(Clock::UtcNow());

    const Window window({.Title = "Vexmoor", .FramesPerSecond = 0});
    drive::Driver driver({.DataDir = folder, .Profile = "veteran"}, std::cout);
    driver.RunLine("server grant Trophies 20000");
    drive::FinishStartUp(driver);
    UserManager::Me()->UserSaveData->SetQuality(quality);
    driver.RunLine(fmt::format("race {}", HeaviestArena));
    driver.RunLine("autopilot on 1");
    driver.RunLine("wait UIIngameHUD/goRaceStarted 30");

    std::vector<double> seconds(Frames);
    for (double& frame : seconds) frame = SecondsOf([&] { driver.Step(); });
    if (GameLogicManager::Instance()->State() != GameState::Ingame) throw std::runtime_error("the race ended too soon");
    return seconds;
}

double FramesPerSecond(const std::vector<double>& frames) {
    return Frames / std::accumulate(frames.begin(), frames.end(), 0.0);
}

const RegisterBench low("race", [] {
    const std::vector<double> frames = TimeFrames(LowQuality);
    Report("race_fps_low", FramesPerSecond(frames), "fps");
    Report("race_p99_ms", Percentile(frames, 0.99) * 1000, "ms");
    Report("race_longest_frame_ms", std::ranges::max(frames) * 1000, "ms");
});

const RegisterBench high("race", [] {
    Report("race_fps_high", FramesPerSecond(TimeFrames(HighQuality)), "fps");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report("race_rss_mib", static_cast<double>(usage.ru_maxrss) / 1024, "MiB");
});

}  // namespace
}  // namespace vx::bench
