/// The waits of a task, and the calls by which the frame loop ends them.
#pragma once

#include <chrono>

#include "base/Task.h"

namespace vx {

/// What `NextFrame`, `EndOfFrame`, `Delay` and `DelayGameTime` return, to be awaited at once.
class [[nodiscard]] FrameWait {
public:
    enum class Kind { NextFrame, EndOfFrame, RealTime, GameTime };

    explicit FrameWait(Kind waitKind, double seconds = 0);

    bool await_ready() const { return kind == Kind::RealTime && IsDue(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    friend struct Scheduler;
    struct Place : detail::Waiter {
        FrameWait* Wait = nullptr;
    };

    bool IsDue() const;

    Kind kind;
    double due = 0;
    Place place;
};

inline FrameWait NextFrame() {
    return FrameWait(FrameWait::Kind::NextFrame);
}

/// Ends after the frame has been drawn; begun there, after the next one.
inline FrameWait EndOfFrame() {
    return FrameWait(FrameWait::Kind::EndOfFrame);
}

/// Waits real time, whatever the time scale: `co_await Delay(200ms)`. No time, or less, does not wait at all.
inline FrameWait Delay(std::chrono::duration<double> time) {
    return FrameWait(FrameWait::Kind::RealTime, time.count());
}
inline FrameWait Delay(int milliseconds) {
    return Delay(std::chrono::milliseconds(milliseconds));
}

/// Waits game time, which follows the time scale, and at least until the next frame.
inline FrameWait DelayGameTime(float seconds) {
    return FrameWait(FrameWait::Kind::GameTime, seconds);
}

/// Waits that are due together end in the order in which they began.
struct Scheduler {
    /// Ends the waits for this frame and for times that have come.
    static void RunFrame();
    static void RunEndOfFrame();
    /// Frees every task that still waits. Called at quit, from outside any task.
    static void Shutdown();

private:
    static void Resume(detail::Waiter& ring);
};

using namespace std::chrono_literals;

}  // namespace vx
