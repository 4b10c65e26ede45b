/// The one source of real time, game time and the date. It follows the system's clocks, or stands virtual and moves
/// only when told to, so that tests and the driver decide how time passes.
#pragma once

#include <cstdint>

#include "base/DateTime.h"

namespace vx {

/// Times are in seconds. Only `UtcNow` and `RealTime` may be read from another thread.
struct Clock {
    /// A longer frame counts as this long, so that a stall does not throw the game forward.
    static constexpr float MaxFrameTime = 1.0f / 3;
    static constexpr float VirtualFrameTime = 1.0f / 60;

    /// Begins a frame, as long as the time since the last one, or `VirtualFrameTime` on the virtual clock.
    static void BeginFrame();
    /// Begins a frame of the given length, by which the virtual clock moves on.
    static void BeginFrame(float seconds);

    /// Since the program started, regardless of the time scale.
    static double RealTime();
    /// The sum of the frames' scaled times.
    static double GameTime();
    /// This frame's length, capped and scaled.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static int64_t FrameCount();

    static float TimeScale();
    /// Takes effect with the next frame.
    static void SetTimeScale(float scale);
    /// The game time between two fixed steps.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    /// On the virtual clock the date gains a tick at each reading, so that no two readings are equal.
    static DateTime UtcNow();
    /// The device's local time; the virtual clock lives in UTC.
    static DateTime Now();
    static TimeSpan LocalOffset();
    static bool IsDaylightSaving();

    /// Leaves the system's clocks, for good, and stands at the given date.
    static void UseVirtual(DateTime utcNow);
    /// Jumps the date alone; no wait ends by it.
    static void Skip(TimeSpan time);
};

}  // namespace vx
