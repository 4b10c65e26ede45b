/*
 * Turns the length of each frame into the capped and scaled times that the game reads, and
 * supplies real time and the date from the system or from counters. BeginFrame has to run once a
 * frame, since the frame getters only return what it left behind. The mode, the virtual real time
 * and the date are atomic; the frame values are plain variables and belong to one thread.
 */
#include "base/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "base/ProcessWide.h"

namespace vx {
namespace {

const auto programStart = std::chrono::steady_clock::now();

std::atomic<bool> isVirtual = false;
std::atomic<double> virtualRealTime = 0;
/// The virtual date itself, or what has been skipped on top of the system's.
std::atomic<int64_t> dateTicks = 0;

double lastFrameStart = 0;
double gameTime = 0;
float deltaTime = 0;
float unscaledDeltaTime = 0;
float timeScale = 1;
float fixedDeltaTime = 0.02f;
int64_t frameCount = 0;

// Restores every starting value, the system's clocks included, so a new variable above needs its
// line here. `programStart` stays, and real time runs on from it.
[[maybe_unused]] const bool isKept = ProcessWide::OnReset([] {
    isVirtual = false;
    virtualRealTime = 0;
    dateTicks = 0;
    lastFrameStart = gameTime = 0;
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
});

std::tm LocalCalendarTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

void Clock::BeginFrame() {
    if (isVirtual) return BeginFrame(VirtualFrameTime);
    // The first frame has no earlier one to measure from.
    BeginFrame(frameCount == 0 ? VirtualFrameTime : static_cast<float>(RealTime() - lastFrameStart));
}

void Clock::BeginFrame(float seconds) {
    // The virtual clocks move by the full length, before the cap: a frame of 2 seconds moves them
    // by 2, but the game by 1/3 at scale 1.
    if (isVirtual) {
        virtualRealTime = virtualRealTime + seconds;
        dateTicks += std::llround(static_cast<double>(seconds) * TimeSpan::TicksPerSecond);
    }
    lastFrameStart = RealTime();
    unscaledDeltaTime = std::min(seconds, MaxFrameTime);
    deltaTime = unscaledDeltaTime * timeScale;
    gameTime += deltaTime;
    ++frameCount;
}

double Clock::RealTime() {
    if (isVirtual) return virtualRealTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - programStart).count();
}

double Clock::GameTime() {
    return gameTime;
}

float Clock::DeltaTime() {
    return deltaTime;
}

float Clock::UnscaledDeltaTime() {
    return unscaledDeltaTime;
}

int64_t Clock::FrameCount() {
    return frameCount;
}

float Clock::TimeScale() {
    return timeScale;
}

void Clock::SetTimeScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

float Clock::FixedDeltaTime() {
    return fixedDeltaTime;
}

void Clock::SetFixedDeltaTime(float seconds) {
    fixedDeltaTime = seconds;
}

DateTime Clock::UtcNow() {
    // Counts up and reads in one atomic step, so two threads cannot draw the same count.
    if (isVirtual) return DateTime(++dateTicks);
    return DateTime::UnixEpoch() + std::chrono::system_clock::now().time_since_epoch() + TimeSpan(dateTicks);
}

DateTime Clock::Now() {
    return UtcNow() + LocalOffset();
}

TimeSpan Clock::LocalOffset() {
    return std::chrono::seconds(isVirtual ? 0 : LocalCalendarTime().tm_gmtoff);
}

bool Clock::IsDaylightSaving() {
    return !isVirtual && LocalCalendarTime().tm_isdst > 0;
}

void Clock::UseVirtual(DateTime utcNow) {
    // Replaces whatever Skip has added so far; virtual real time goes on from its own counter, not
    // from the system's reading.
    dateTicks = utcNow.Ticks();
    isVirtual = true;
}

void Clock::Skip(TimeSpan time) {
    dateTicks += time.Ticks();
}

}  // namespace vx
