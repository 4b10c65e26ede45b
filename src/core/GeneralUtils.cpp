/*
 * Moves the game's time scale gradually or at once, scaling the fixed step along with it, and
 * offers small helpers for waiting and for checking objects and callbacks. A gradual change is a
 * coroutine that takes one step per frame; starting another, or restoring the scale, makes the
 * earlier one stop.
 */
#include "core/GeneralUtils.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "engine/scene/Loop.h"

namespace vx::GeneralUtils {
namespace {

/// Of time scale, for each second of game time.
constexpr float BulletTimeRate = 5;
/// Of time scale, for each real second.
constexpr float ScaleDownRate = -0.25f;
constexpr float ScaleUpRate = 3;

/// The fixed step at normal speed, kept while the game is slowed.
std::optional<float> fixedDeltaTimeOriginal;
// The number of the newest ramp. A ramp that finds another number here after a wait has been
// overtaken.
int latestRamp = 0;

void SetScale(float scale) {
    // The step is always scaled from the original, so repeated calls do not compound: 0.02 at
    // scale 0.5 gives 0.01. At scale 1 the original is forgotten and read afresh next time.
    const float original = fixedDeltaTimeOriginal.value_or(Clock::FixedDeltaTime());
    fixedDeltaTimeOriginal = scale == 1 ? std::nullopt : std::optional(original);
    Clock::SetTimeScale(scale);
    Clock::SetFixedDeltaTime(original * scale);
}

enum class Pace { GameTime, RealTime };

/// A time scale that is already past the target jumps to it.
Task<> Ramp(float target, float rate, Pace pace) {
    const int ramp = ++latestRamp;
    double lastStepTime = Clock::RealTime();
    // The product is positive while the target still lies in the direction of the rate, so one
    // test serves both directions.
    while ((target - Clock::TimeScale()) * rate > 0) {
        const double now = Clock::RealTime();
        const auto realSeconds = static_cast<float>(now - std::exchange(lastStepTime, now));
        const float scale = Clock::TimeScale() + rate * (pace == Pace::GameTime ? Clock::DeltaTime() : realSeconds);
        SetScale(rate < 0 ? std::max(scale, target) : std::min(scale, target));
        co_await (pace == Pace::GameTime ? EndOfFrame() : NextFrame());
        // An overtaken ramp leaves the scale alone, and whoever awaits it continues now.
        if (ramp != latestRamp) co_return;
    }
    SetScale(target);
}

}  // namespace

void BulletTime(float targetScale) {
    Ramp(targetScale, -BulletTimeRate, Pace::GameTime);
}

void BulletTimeReset() {
    Ramp(1, BulletTimeRate, Pace::GameTime);
}

void RestoreTimeScale() {
    ++latestRamp;
    SetScale(1);
}

Task<> ScaleDownTime() {
    // From normal speed to a standstill this takes four real seconds, 1 / 0.25.
    return Ramp(0, ScaleDownRate, Pace::RealTime);
}

Task<> ScaleUpTime() {
    return Ramp(1, ScaleUpRate, Pace::RealTime);
}

void ExitApplication() {
    Loop::RequestQuit();
}

Task<> WaitForRealSeconds(float seconds) {
    co_await Delay(std::chrono::duration<double>(seconds));
}

Task<> CallWithOneFrameDelayIE(Action action) {
    co_await NextFrame();
    action();
}

bool IsObjectAlive(const Object* object) {
    return object && object->IsAlive();
}

bool IsCallbackValid(const DelegateBase& callback) {
    return callback.HasOwner() && callback;
}

}  // namespace vx::GeneralUtils
