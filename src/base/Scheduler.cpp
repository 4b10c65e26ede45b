#include "base/Scheduler.h"

#include "base/Clock.h"

namespace vx {
namespace {

/// Frame times are sums of floats, so a wait of a whole number of frames could otherwise take one more.
constexpr double TimeTolerance = 1e-6;

detail::Waiter frameWaits;
detail::Waiter endOfFrameWaits;

}  // namespace

FrameWait::FrameWait(Kind waitKind, double seconds) : kind(waitKind) {
    if (kind == Kind::RealTime) due = Clock::RealTime() + seconds;
    if (kind == Kind::GameTime) due = Clock::GameTime() + seconds;
    if (kind == Kind::NextFrame) due = static_cast<double>(Clock::FrameCount() + 1);
}

void FrameWait::await_suspend(std::coroutine_handle<> waiting) {
    place.Wait = this;
    place.Join(kind == Kind::EndOfFrame ? endOfFrameWaits : frameWaits, waiting);
}

bool FrameWait::IsDue() const {
    switch (kind) {
        case Kind::NextFrame: return static_cast<double>(Clock::FrameCount()) >= due;
        case Kind::RealTime: return Clock::RealTime() + TimeTolerance >= due;
        case Kind::GameTime: return Clock::GameTime() + TimeTolerance >= due;
        case Kind::EndOfFrame: break;
    }
    return true;
}

void Scheduler::Resume(detail::Waiter& ring) {
    // The due ones are set apart first, so that waits begun meanwhile are left for the next round.
    detail::Waiter due;
    detail::Waiter lap;
    lap.Join(ring, nullptr);
    for (detail::Waiter* waiter = ring.First(); waiter != &lap; waiter = ring.First()) {
        waiter->Leave();
        waiter->Join(static_cast<FrameWait::Place*>(waiter)->Wait->IsDue() ? due : ring, waiter->Coroutine);
    }
    lap.Leave();
    while (detail::Waiter* waiter = due.First()) {
        waiter->Leave();
        waiter->Coroutine.resume();
    }
}

void Scheduler::RunFrame() {
    Resume(frameWaits);
}

void Scheduler::RunEndOfFrame() {
    Resume(endOfFrameWaits);
}

void Scheduler::Shutdown() {
    detail::DestroyWaitingTasks();
}

}  // namespace vx
