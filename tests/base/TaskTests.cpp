/*
 * Checks coroutine tasks: when waits end, where failures go, what a task keeps alive and what a
 * shutdown frees. A task starts running when it is called, then goes on as RunTaskFrames steps the
 * scheduler or as a TaskSource gets its result. Note writes down when an awaited task has ended,
 * so the order of the notes is the order of completion.
 */
#include "base/Clock.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using test::RunTaskFrames;
using testing::ElementsAre;
using testing::HasSubstr;

struct Counter : Object {
    // The object is used again after the wait, so it must live until then even if the caller lets
    // go of it.
    Task<int> CountAfter(int milliseconds) {
        co_await Delay(milliseconds);
        co_return ++Count;
    }
    int Count = 0;
};

Task<> FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("flat tyre");
}

// The task and the text are taken by value because the coroutine outlives the call; the list
// behind the pointer must outlive the coroutine.
Task<> Note(std::vector<std::string>* notes, Task<> after, std::string note) {
    co_await after;
    notes->push_back(note);
}

Task<> Wait(FrameWait::Kind kind, double seconds = 0) {
    co_await FrameWait(kind, seconds);
}

TEST(Task, KeepsItsObjectAllocatedUntilItEnds) {
    auto counter = MakeRef<Counter>();
    const WeakRef<Counter> weak = counter;
    const Task<int> task = counter->CountAfter(50);
    counter = nullptr;
    // Two frames are about 33 ms, short of the 50 ms delay.
    RunTaskFrames(2);
    EXPECT_TRUE(weak.IsAlive());
    EXPECT_FALSE(task.IsCompleted());
    RunTaskFrames();
    EXPECT_EQ(task.Result(), 1);
    EXPECT_FALSE(weak.IsAlive());
}

TEST(Task, WaitsEndInTheirOwnTime) {
    using enum FrameWait::Kind;
    std::vector<std::string> notes;
    // At a tenth of normal speed, 0.05 seconds of game time take 0.5 real seconds, or 30 frames at
    // 60 a second. After 29 frames this wait alone is still open.
    Clock::SetTimeScale(0.1f);
    Note(&notes, Wait(GameTime, 0.05), "game");
    Note(&notes, Wait(RealTime, 0.1), "real");
    Note(&notes, Wait(EndOfFrame), "end");
    Note(&notes, Wait(NextFrame), "next");
    // A negative wait is already over, so its note comes first although it was started last.
    Note(&notes, Wait(RealTime, -1), "at once");
    RunTaskFrames(29);
    EXPECT_THAT(notes, ElementsAre("at once", "next", "end", "real"));
    RunTaskFrames();
    EXPECT_EQ(notes.back(), "game");
}

TEST(Task, FailureGoesToTheAwaiterOrElseOnceToTheLog) {
    const test::LogCapture log;
    std::vector<std::string> notes;
    {
        // Holding on to the task makes its owner responsible for the failure, so nothing is
        // logged.
        const Task<> awaited = Note(&notes, FailNextFrame(), "not reached");
        RunTaskFrames();
        EXPECT_THROW(awaited.Result(), std::runtime_error);
    }
    EXPECT_EQ(log.Text(), "");
    // Here the task is dropped, so the exception would vanish unless it went to the log.
    Note(&notes, FailNextFrame(), "not reached");
    RunTaskFrames();
    EXPECT_EQ(log.Text(), "flat tyre\n");
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST(Task, SourceResumesEveryWaiterOnceInOrder) {
    std::vector<std::string> notes;
    const TaskSource<> source;
    Note(&notes, source.GetTask(), "first");
    Note(&notes, source.GetTask(), "second");
    // Waiters resume inside this call, without a frame, and the second call must change nothing.
    source.SetResult();
    source.SetResult();
    EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST(Task, ShutdownFreesWhatStillWaits) {
    std::vector<std::string> notes;
    const TaskSource<> source;
    Note(&notes, source.GetTask(), "freed");
    auto counter = MakeRef<Counter>();
    const WeakRef<Counter> weak = counter;
    // The task is dropped as well, so once counter is cleared only the waiting coroutine keeps the
    // object allocated.
    counter->CountAfter(10);
    counter = nullptr;
    Scheduler::Shutdown();
    // The source outlives the shutdown, so it must not resume a coroutine that has been freed.
    source.SetResult();
    RunTaskFrames(2);
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST(Ref, ThrowsWhenUsedEmpty) {
    // The message names the type, which tells the reader which reference was empty.
    EXPECT_THAT([] { Ref<Counter>()->Count = 1; }, testing::ThrowsMessage<std::logic_error>(HasSubstr("Counter")));
}

}  // namespace
}  // namespace vx
