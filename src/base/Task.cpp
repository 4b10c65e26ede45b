/*
 * Links suspended coroutines into rings and carries a task through its end: its frame is freed,
 * then its state is marked done and its waiters resume. A started frame also stays in its thread's
 * ring until its promise goes, so shutdown can find it.
 */
#include "base/Task.h"

#include "base/Log.h"

namespace vx {
namespace detail {
namespace {

Waiter& RunningTasks() {
    thread_local Waiter ring;
    return ring;
}

}  // namespace

// Enters just before the head, at the end of the line. The waiter must not be in a ring already.
void Waiter::Join(Waiter& ring, std::coroutine_handle<> waiting) {
    Coroutine = waiting;
    previous = ring.previous;
    next = &ring;
    previous->next = this;
    ring.previous = this;
}

// Ends linked to itself, so leaving twice does nothing.
void Waiter::Leave() {
    previous->next = next;
    next->previous = previous;
    previous = next = this;
}

TaskStateBase::~TaskStateBase() {
    if (Failure && !IsFailureSeen) Log::Uncaught(Failure);
}

void TaskStateBase::Finish() {
    IsDone = true;
    while (Waiter* waiter = Waiters.First()) {
        waiter->Leave();
        waiter->Coroutine.resume();
    }
}

void TaskStateBase::RethrowFailure() {
    if (!Failure) return;
    IsFailureSeen = true;
    std::rethrow_exception(Failure);
}

void PromiseBase::Start(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> newState) {
    state = std::move(newState);
    running.Join(RunningTasks(), frame);
}

// Not inlined, so that none of its locals can be placed in the frame that it frees.
[[gnu::noinline]] void PromiseBase::Finish(PromiseBase& promise, std::coroutine_handle<> frame) noexcept {
    // Moved out first, because the promise lies in the frame destroyed next.
    const auto finished = std::move(promise.state);
    frame.destroy();
    finished->Finish();
}

void DestroyWaitingTasks() {
    while (Waiter* task = RunningTasks().First()) {
        task->Leave();
        const auto frame = task->Coroutine;
        frame.destroy();
    }
}

}  // namespace detail

}  // namespace vx
