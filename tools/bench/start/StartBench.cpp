/// How long the real program takes to show its first frame to a new player, and the main menu to a returning one.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/Milestones.h"
#include "base/Clock.h"
#include "data/client/TutorialData.h"
#include "engine/render/Rendering.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tools/bench/frame/Bench.h"
#include "tools/drive/game/DrivenGame.h"

namespace vx::bench {
namespace {

// Both milestones are timed this many times, and the median is reported, so that one slow launch
// does not move the result.
constexpr int Runs = 5;

/// From starting the program to the line of its log that reports the milestone.
double SecondsUntil(std::string_view milestone, const Path& dataFolder) {
    setenv("VEXMOOR", (Files::ExecutableFolder() / "vexmoor").c_str(), 1);
    setenv("VEXMOOR_DATA", dataFolder.c_str(), 1);
    // The shell prints its process id and then gives that very process to `timeout` through
    // `exec`, so the first line names the process to signal later. `timeout` passes the signal on
    // to the game, and ends a game that hangs after 60 seconds. The error stream is joined in, as
    // `popen` reads standard output alone.
    constexpr const char* Command =
        R"(echo $$; VEXMOOR_LOG=info exec timeout 60 "$VEXMOOR" --data-dir "$VEXMOOR_DATA" 2>&1)";

    std::unique_ptr<FILE, decltype(&pclose)> log(nullptr, &pclose);
    std::array<char, 4096> line{};
    const auto readLine = [&] { return std::fgets(line.data(), line.size(), log.get()) != nullptr; };
    pid_t game = 0;
    // `popen` is called inside the timed part, so the start of the shell counts as well.
    const double seconds = SecondsOf([&] {
        log.reset(popen(Command, "r"));
        if (!log || !readLine()) throw std::runtime_error("the game cannot be started");
        game = std::stoi(line.data());
        while (std::string_view(line.data()).find(milestone) == std::string_view::npos)
            if (!readLine()) throw std::runtime_error("the game never logged: " + std::string(milestone));
    });
    kill(game, SIGTERM);
    // Reads on until the pipe closes, so that the game can still write while it shuts down, and no
    // longer holds its data folder when the next run opens it.
    while (readLine()) {
    }
    return seconds;
}

/// Past the consent and the tutorials, with three cars and all content downloaded.
void MakeReturningPlayer(const Path& dataFolder) {
    Clock::UseVirtual(Clock::UtcNow().AddMinutes(-1));
    Screen::SetSize(1280, 720);
    Files::SetDataFolder(dataFolder);
    drive::Driver driver({.DataDir = dataFolder}, std::cout);
    for (const char* line :
         {"server grant Car_002 50", "server grant Car_003 50", "click UIGDPRPopup/btnContinue", "run 10"})
        driver.RunLine(line);
    IntList tutorials;
    for (const TutorialData* tutorial : TutorialData::GetDatas())
        tutorials.Items.push_back(static_cast<int>(tutorial->Type));
    drive::Await(driver, ServerManager::Instance()->RunCommand(ServerCmd::user_completeTutorial, {tutorials}));
    // The two cars granted above, and the one that a new player has already.
    if (UserManager::Me()->Vehicles.Where([](const auto& car) { return car.IsOwned(); }).size() != 3)
        throw std::runtime_error("the returning player does not own three cars");
}

// The returning player is made once and shared by all menu runs. Each first-frame run gets a
// folder of its own, "0" to "4", as a second launch in the same one would no longer be a new
// player's.
const RegisterBench bench("start", [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Files::TemporaryFolder folder("bench");

    const Path returning = folder.Get() / "returning";
    MakeReturningPlayer(returning);
    std::vector<double> toFirstFrame, toMenu;
    for (int run = 0; run < Runs; ++run)
        toFirstFrame.push_back(SecondsUntil(Milestones::FirstFrame, folder.Get() / std::to_string(run)));
    Report("first_frame_s", Percentile(toFirstFrame, 0.5), "s");
    for (int run = 0; run < Runs; ++run) toMenu.push_back(SecondsUntil(Milestones::MainMenu, returning));
    Report("launch_to_menu_s", Percentile(toMenu, 0.5), "s");
});

}  // namespace
}  // namespace vx::bench
