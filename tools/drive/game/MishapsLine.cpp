/// `mishaps on [SECONDS]` and `mishaps off`: things go wrong around the player, at random, about that often.

#include <fmt/format.h>

#include <array>
#include <ostream>

#include "base/Clock.h"
#include "base/Math.h"
#include "tools/drive/script/Driver.h"

namespace vx::drive {
namespace {

using namespace std::chrono_literals;

constexpr float DefaultSeconds = 15;
/// A longer outage would look like a screen with no way out.
constexpr double LongestSeconds = 30;

/// Lines of the driver, which run no frames.
struct Mishap {
    const char* Begin;
    const char* End = "";
};

constexpr Mishap Mishaps[] = {
    {"server drop-replies 1", "server drop-replies 0"},
    {"server drop-replies 2", "server drop-replies 0"},
    {"server drop-replies 3", "server drop-replies 0"},
    {"server delay 0.3s", "server delay 0s"},
    {"server delay 2s", "server delay 0s"},
    {"server maintenance on", "server maintenance off"},
    {"network mobile", "network on"},
    {"network off", "network on"},
    {"focus off", "focus on"},
    {"service ads no-fill", "service ads working"},
    {"service ads show-failure", "service ads working"},
    {"service store unavailable", "service store working"},
    {"service store reason-3", "service store working"},
    {"service sign-in refuse", "service sign-in working"},
    {"service social graph-error", "service social working"},
    {"service push token-failure", "service push working"},
};

/// Time passes too, so that chests, offers, days and seasons end under an open screen.
constexpr std::array<TimeSpan, 6> Jumps{10min, 10min, 3h, 3h, 24h, 8 * 24h};

Driver* driver = nullptr;
unsigned framesBetween = 1;
const Mishap* current = nullptr;
double currentSince = 0;

void EndCurrent() {
    if (current) driver->RunLine(std::exchange(current, nullptr)->End);
}

void TemptFate() {
    if (Clock::RealTime() > currentSince + LongestSeconds) EndCurrent();
    std::mt19937& random = driver->Random();
    if (random() % framesBetween != 0) return;
    EndCurrent();
    if (random() % 5 == 0) {
        const TimeSpan jump = Jumps[random() % Jumps.size()];
        driver->Out() << fmt::format("{:.2f} s: skip {}m\n", Clock::RealTime(), jump.TotalMinutes());
        return Clock::Skip(jump);
    }
    current = &Mishaps[random() % std::size(Mishaps)];
    currentSince = Clock::RealTime();
    driver->Out() << fmt::format("{:.2f} s: {}\n", Clock::RealTime(), current->Begin);
    driver->RunLine(current->Begin);
}

const RegisterLine line("mishaps", [](Driver& running, Words& words) {
    driver = &running;
    EndCurrent();
    driver->OnFrame.Remove(&TemptFate);
    if (!words.Switch()) return;
    framesBetween = unsigned(std::max(1, RoundToInt(words.NumberOr(DefaultSeconds) / Clock::VirtualFrameTime)));
    driver->OnFrame.Add(&TemptFate);
});

}  // namespace
}  // namespace vx::drive
