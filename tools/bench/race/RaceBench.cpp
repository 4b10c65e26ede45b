/// The frame rate of a race in the real game, with its HUD, in an uncapped window. The clock is virtual, so that every
/// run draws the same frames.

#include <fmt/format.h>
#include <sys/resource.h>

#include <cstdlib>
#include <iostream>
#include <numeric>

#include "base/Clock.h"
#include "data/arenas/ArenaData.h"
#include "engine/platform/Window.h"
#include "engine/render/Gpu.h"
#include "player/UserManager.h"
#include "race/GameLogicManager.h"
#include "tools/bench/frame/Bench.h"
#include "tools/drive/game/DrivenGame.h"

namespace vx::bench {
namespace {

constexpr int LowQuality = 0, HighQuality = 1;
/// The jungle, with rain, a wet road and its mirror, among the costliest worlds in `./bench worlds`.
constexpr int HeaviestArena = 18;
constexpr int Frames = 2400;
/// Each of the first arenas is in a world of its own, and between them they have every world.
constexpr int Worlds = 12, WorldFrames = 900;

/// What the frames cost whatever else the machine does: the processor's time in all threads, and what was drawn.
struct Work {
    double CpuSeconds = 0;
    double GameThreadSeconds = 0;
    double Draws = 0;
    double Triangles = 0;
};

double CpuSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The seconds that each frame takes, from the start of the race.
std::vector<double> TimeFrames(int arena, int quality, int frames = Frames, Work* work = nullptr) {
    const Files::TemporaryFolder folder("bench");
    Files::SetDataFolder(folder.Get());
    Clock::UseVirtual(Clock::UtcNow());

    const Window window({.Title = "Vexmoor", .FramesPerSecond = 0});
    drive::Driver driver({.DataDir = folder.Get(), .Profile = "veteran"}, std::cout);
    driver.RunLine("server grant Trophies 20000");
    drive::FinishStartUp(driver);
    UserManager::Me()->UserSaveData->SetQuality(quality);
    driver.RunLine(fmt::format("race {}", arena));
    driver.RunLine("autopilot on 1");
    driver.RunLine("wait UIIngameHUD/goRaceStarted 30");

    std::vector<double> seconds(frames);
    Work total;
    const double cpuAtStart = CpuSeconds(), gameThreadAtStart = CpuSeconds(RUSAGE_THREAD);
    for (double& frame : seconds) {
        frame = SecondsOf([&] { driver.Step(); });
        total.Draws += Gpu::Drawn().Draws;
        total.Triangles += Gpu::Drawn().Triangles;
    }
    if (work) {
        *work = {.CpuSeconds = (CpuSeconds() - cpuAtStart) / frames,
                 .GameThreadSeconds = (CpuSeconds(RUSAGE_THREAD) - gameThreadAtStart) / frames,
                 .Draws = total.Draws / frames,
                 .Triangles = total.Triangles / frames};
    }
    if (GameLogicManager::Instance()->State() != GameState::Ingame) throw std::runtime_error("the race ended too soon");
    return seconds;
}

double FramesPerSecond(const std::vector<double>& frames) {
    return static_cast<double>(frames.size()) / std::accumulate(frames.begin(), frames.end(), 0.0);
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

const RegisterBench low("race", [] {
    // As in a player's first race, the driver has kept none of its shaders from an earlier run, so that the longest
    // frame shows whatever the race's warming missed and the driver had to finish when it first appeared.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    Work work;
    const std::vector<double> frames = TimeFrames(HeaviestArena, LowQuality, Frames, &work);
    Report("race_fps_low", FramesPerSecond(frames), "fps");
    Report("race_p99_ms", Percentile(frames, 0.99) * 1000, "ms");
    Report("race_longest_frame_ms", std::ranges::max(frames) * 1000, "ms");
    Report("race_cpu_ms_low", work.CpuSeconds * 1000, "ms");
    Report("race_game_thread_ms_low", work.GameThreadSeconds * 1000, "ms");
    Report("race_draws_low", work.Draws, "");
    Report("race_triangles_low", work.Triangles, "");
});

const RegisterBench high("race", [] {
    Work work;
    Report("race_fps_high", FramesPerSecond(TimeFrames(HeaviestArena, HighQuality, Frames, &work)), "fps");
    Report("race_cpu_ms_high", work.CpuSeconds * 1000, "ms");
    Report("race_game_thread_ms_high", work.GameThreadSeconds * 1000, "ms");
    Report("race_draws_high", work.Draws, "");
    Report("race_triangles_high", work.Triangles, "");
    Report("race_rss_mib", PeakMebibytes(), "MiB");
});

/// The race's figures for every world, to tell which is the heaviest.
const std::vector<RegisterBench> worlds = [] {
    std::vector<RegisterBench> benches;
    for (int arena = 1; arena <= Worlds; ++arena) {
        const auto name = [arena](std::string_view figure) {
            const ArenaData& data = *ArenaData::GetData(static_cast<ArenaType>(arena));
            return fmt::format("world_{:02}_{}_{}", arena, data.WorldType, figure);
        };
        for (const int quality : {LowQuality, HighQuality}) {
            benches.emplace_back("worlds", [arena, name, quality] {
                Work work;
                const std::vector<double> frames = TimeFrames(arena, quality, WorldFrames, &work);
                const std::string_view level = quality == LowQuality ? "low" : "high";
                Report(name(fmt::format("fps_{}", level)), FramesPerSecond(frames), "fps");
                Report(name(fmt::format("p99_ms_{}", level)), Percentile(frames, 0.99) * 1000, "ms");
                Report(name(fmt::format("cpu_ms_{}", level)), work.CpuSeconds * 1000, "ms");
                Report(name(fmt::format("draws_{}", level)), work.Draws, "");
                Report(name(fmt::format("triangles_{}", level)), work.Triangles, "");
                if (quality == HighQuality) Report(name("rss_mib"), PeakMebibytes(), "MiB");
            });
        }
    }
    return benches;
}();

}  // namespace
}  // namespace vx::bench
