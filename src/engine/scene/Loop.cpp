/*
 * Drives a frame from start to end: the clock is set first, then phase events, fixed steps,
 * updates and tasks run in a set order. Focus, pause, quit request and leftover time share one
 * process-wide status, which the setters change and shutdown resets. A pause or quit request is
 * only recorded here; a step runs its frame regardless.
 */
#include "engine/scene/Loop.h"

#include <array>
#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/ProcessWide.h"
#include "base/Scheduler.h"
#include "engine/scene/SceneState.h"
#include "engine/scene/Scenes.h"

namespace vx {
namespace {

struct Events {
    // Indexed by phase, so the size is right only while `Present` stays the last enumerator.
    std::array<Event<>, static_cast<size_t>(Loop::Phase::Present) + 1> Phases;
    Event<bool> Focus;
    Event<bool> Pause;
    Event<> Quit;
};

struct Status {
    double UnsteppedTime = 0;
    bool HasFocus = true;
    bool IsPaused = false;
    bool IsQuitRequested = false;
};

Status status;
/// A test ends as the game does, with every object destroyed and every task let go of.
[[maybe_unused]] const bool isStopped = ProcessWide::OnStop([] { Loop::Shutdown(); });

// Built at the first call, so the initialiser of a static in another source file can already add a
// listener.
Events& GetEvents() {
    [[clang::no_destroy]] static Events events;
    return events;
}

// Exceptions end here in the log, so a failing listener cannot keep the rest of the frame or of
// the shutdown from running.
template <class... Args>
void RaiseAndLog(const Event<Args...>& event, Args... args) {
    try {
        event.Raise(args...);
    } catch (...) {
        Log::Uncaught(std::current_exception());
    }
}

void RunFixedSteps(SceneState& scene) {
    constexpr int mostStepsPerFrame = 100;  // A step that shrinks with the time scale must not stall the frame.
    if (Clock::FixedDeltaTime() <= 0) return;
    status.UnsteppedTime += Clock::DeltaTime();
    for (int count = 0; status.UnsteppedTime >= Clock::FixedDeltaTime(); ++count) {
        // With a step of 0.02 s, a frame of 0.05 s runs two steps and carries about 0.01 s over.
        // After 100 steps the backlog is dropped, or it would weigh on the next frame too.
        if (count == mostStepsPerFrame) {
            status.UnsteppedTime = 0;
            break;
        }
        status.UnsteppedTime -= Clock::FixedDeltaTime();
        scene.Run(Component::Pass::Fixed, Clock::FixedDeltaTime());
    }
}

void RunFrame() {
    using enum Loop::Phase;
    SceneState& scene = SceneState::Instance();
    RaiseAndLog(On(Input));
    RaiseAndLog(On(Interface));
    RunFixedSteps(scene);
    scene.Run(Component::Pass::Update, Clock::DeltaTime());
    Scheduler::RunFrame();
    RaiseAndLog(On(Animation));
    RaiseAndLog(On(Physics));
    scene.Run(Component::Pass::Late, Clock::DeltaTime());
    scene.DestroyDoomed();
    RaiseAndLog(On(Draw));
    Scheduler::RunEndOfFrame();
    // Takes the objects doomed since the call before Draw, by its listeners or by the end-of-frame
    // tasks.
    scene.DestroyDoomed();
    RaiseAndLog(On(Present));
}

}  // namespace

Event<>& Loop::On(Phase phase) {
    return GetEvents().Phases[static_cast<size_t>(phase)];
}

void Loop::Step() {
    Clock::BeginFrame();
    RunFrame();
}

void Loop::Step(float seconds) {
    Clock::BeginFrame(seconds);
    RunFrame();
}

bool Loop::HasFocus() {
    return status.HasFocus;
}

bool Loop::IsPaused() {
    return status.IsPaused;
}

void Loop::SetFocus(bool hasFocus) {
    // The new state is stored before the event is raised, so listeners that ask already see it.
    if (std::exchange(status.HasFocus, hasFocus) != hasFocus) RaiseAndLog(OnFocus(), hasFocus);
}

void Loop::SetPaused(bool paused) {
    if (std::exchange(status.IsPaused, paused) != paused) RaiseAndLog(OnPause(), paused);
}

Event<bool>& Loop::OnFocus() {
    return GetEvents().Focus;
}

Event<bool>& Loop::OnPause() {
    return GetEvents().Pause;
}

void Loop::RequestQuit() {
    status.IsQuitRequested = true;
}

bool Loop::IsQuitRequested() {
    return status.IsQuitRequested;
}

Event<>& Loop::OnQuit() {
    return GetEvents().Quit;
}

// Quit listeners run first, while the objects still exist. They stay registered afterwards, as
// only the status is reset.
void Loop::Shutdown() {
    RaiseAndLog(OnQuit());
    Scenes::Clear();
    Scheduler::Shutdown();
    status = {};
}

}  // namespace vx
