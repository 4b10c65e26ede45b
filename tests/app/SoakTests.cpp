/// The short forms of `scripts/soak races` and `scripts/soak kill`, which set the counts in the environment.

#include <malloc.h>
#include <sys/wait.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "base/Clock.h"
#include "base/Memory.h"
#include "base/Text.h"
#include "core/plain/SeededRandom.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Loop.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tests/support/Soak.h"
#include "tests/support/game/TestGame.h"
#include "ui/UIController.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace vx {
namespace {

double HeapMiB() {
#if __has_feature(address_sanitizer)
    const size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
    return double(bytes) / (1 << 20);
}

double ResidentMiB() {
    const auto pages = text::Split(Files::ReadText("/proc/self/statm"), ' ');
    return text::Parse<double>(pages.at(1)).value() * getpagesize() / (1 << 20);
}

/// Drives to the line in a moment, as the server counts only a race that was driven: the game is put aside with the
/// gas held down, and on its return the race catches up with the time away.
void RaceAtOnce(drive::Driver& driver) {
    for (const char* line : {"race 1", "wait UIIngameHUD/goRaceStarted"}) driver.RunLine(line);
    Input::PushKey(Key::Up, true);
    driver.Step();
    Loop::SetPaused(true);
    Clock::Skip(5min);
    Loop::SetPaused(false);
    Input::PushKey(Key::Up, false);
}

void LeaveResults(drive::Driver& driver) {
    for (const char* line : {"wait UIIngameResults/btnClose 200", "click UIIngameResults/btnClose", "run 1"})
        driver.RunLine(line);
    // A lost race ends with the offer of its fee for a video, and a climb in the league with a show.
    UIController::Instance()->HidePanel<UIRegainLostCoinPopup>();
    for (const char* line : {"wait UIMainMenu", "menu", "run 1"}) driver.RunLine(line);
}

// The long form drives and draws every race; the short one races at once.
TEST(Soak, RacesLeaveNoMemoryBehind) {
    constexpr int ShortForm = 3;
    const int races = test::CountFromEnvironment("VEXMOOR_RACES", ShortForm);
    const int warmUp = std::min(5, races - 1);
    // With the allocator tuned as the game tunes it, so that the memory resident is the game's.
    KeepFreedMemory();
    test::TestGame game;
    game.Play("server grant Soft 1000000\nmenu\nautopilot on");

    double warm = 0;
    for (int race = 1; race <= races; ++race) {
        if (races == ShortForm) {
            RaceAtOnce(game.Driver());
        } else {
            game.Play("race 1\nwait UIIngameHUD/goRaceStarted\nrun 10");
            Rendering::Screenshot();
        }
        LeaveResults(game.Driver());
        game.Await(ServerManager::Instance()->RunCommand(ServerCmd::user_vehicleStartRefill,
                                                         {UserManager::Me()->GetSelectedVehicle()->Type}));
        game.Play("skip 20m");
        std::cout << fmt::format("race {}: heap {:.1f} MiB, resident {:.1f} MiB\n", race, HeapMiB(), ResidentMiB());
        if (race == warmUp) warm = HeapMiB();
    }
    EXPECT_LT(HeapMiB(), warm * 1.05);
}

/// What the game tells the test as each command starts and after each answer.
struct Report {
    /// Empty after an answer.
    std::optional<ServerCmd> Sent;
    int64_t UserId = 0;
    int32_t Races = 0;
    int32_t Coins = 0;
};

/// Buys coins one by one and races, for as long as it is left alive.
[[noreturn]] void PlayAndReport(const Path& folder, int pipe) {
    const auto tell = [pipe](Report report) {
        if (write(pipe, &report, sizeof report) < 0) _exit(EXIT_FAILURE);
    };
    try {
        Files::SetDataFolder(folder);
        Screen::SetSize(1280, 720);
        drive::Driver driver({.DataDir = folder, .Profile = "veteran"}, std::cout);
        ServerManager& server = *ServerManager::Instance();
        server.OnCommandStarted.Add([&](ServerCmd cmd, bool) { tell({.Sent = cmd}); });
        server.OnServerUpdated.AddListener([&]() -> Task<> {
            const auto me = UserManager::Me();
            tell({{}, me->Id(), me->UserSaveData->PlayCount, me->GetCurrency(CurrencyType::Soft)->Amount});
            return {};
        });
        for (driver.RunLine("menu");; LeaveResults(driver)) {
            for (int i = 0; i < 3; ++i) drive::Await(driver, server.RunCommand(ServerCmd::user_convertGoldToCoin, {1}));
            RaceAtOnce(driver);
        }
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
    }
    _exit(EXIT_FAILURE);
}

/// One run of the game, killed `delay` after its so-manieth report. Gives all that it reported.
std::vector<Report> PlayUntilKilled(const Path& folder, size_t reportCount, std::chrono::microseconds delay) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const pid_t game = fork();
    if (game < 0) throw std::runtime_error("No process");
    if (game == 0) {
        close(ends[0]);
        PlayAndReport(folder, ends[1]);
    }
    close(ends[1]);

    std::vector<Report> reports;
    const auto readUpTo = [&](size_t count) {
        for (Report next; reports.size() < count && read(ends[0], &next, sizeof next) > 0;) reports.push_back(next);
    };
    readUpTo(reportCount);
    std::this_thread::sleep_for(delay);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself";
    readUpTo(SIZE_MAX);
    close(ends[0]);
    return reports;
}

/// Follows one installation from run to run.
class Ledger {
public:
    void Follow(const std::vector<Report>& reports) {
        bool isLogIn = true;
        for (const Report& report : reports) {
            if (report.Sent) {
                if (report.Sent != ServerCmd::user_login) unanswered = report.Sent;
                continue;
            }
            if (std::exchange(isLogIn, false) && acknowledged) ExpectNothingLost(report);
            acknowledged = report;
            unanswered.reset();
        }
    }

    int Comparisons = 0;

private:
    /// A command that the kill cut off may have been carried out or not.
    void ExpectNothingLost(const Report& now) {
        ++Comparisons;
        EXPECT_EQ(now.UserId, acknowledged->UserId);
        const bool wasRacing = unanswered == ServerCmd::user_startGame || unanswered == ServerCmd::user_endGame;
        if (wasRacing && now.Races == acknowledged->Races + 1) return;
        EXPECT_EQ(now.Races, acknowledged->Races);
        if (wasRacing) return;
        const int mayHaveBought = unanswered == ServerCmd::user_convertGoldToCoin;
        EXPECT_THAT(now.Coins, testing::AnyOf(acknowledged->Coins, acknowledged->Coins + mayHaveBought));
    }

    std::optional<Report> acknowledged;
    std::optional<ServerCmd> unanswered;
};

TEST(Soak, AKilledGameStartsAgainWithAllThatWasAcknowledged) {
    // Each installation's first kill comes while it is being set up.
    constexpr int KillsPerInstallation = 10;
    constexpr int LogInReports = 2, MostReports = 22;
    SeededRandom random(1);
    int comparisons = 0;
    for (int left = test::CountFromEnvironment("VEXMOOR_KILLS", 3); left > 0; left -= KillsPerInstallation) {
        const test::TempDir folder;
        Ledger ledger;
        for (int kill = 0; kill < std::min(left, KillsPerInstallation); ++kill) {
            const int reports = kill % 5 == 0 ? 0 : random.Next(LogInReports, MostReports);
            const int longest = reports == 0 ? 800'000 : kill % 2 == 0 ? 300'000 : 5'000;
            ledger.Follow(PlayUntilKilled(folder.Path(), reports, std::chrono::microseconds(random.Next(0, longest))));
            Clock::Skip(30min);
        }
        ledger.Follow(PlayUntilKilled(folder.Path(), LogInReports, {}));
        comparisons += ledger.Comparisons;
    }
    std::cout << comparisons << " log-ins were compared with what had been acknowledged\n";
    EXPECT_GT(comparisons, 0);
}

}  // namespace
}  // namespace vx
