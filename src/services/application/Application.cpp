/*
 * Holds the current root weakly and counts restarts outside it, so the count outlives each root.
 */
#include "services/application/Application.h"

#include "base/ProcessWide.h"
#include "engine/scene/Loop.h"

namespace vx {
namespace {

WeakRef<Application> instance;
int restartCount = 0;
[[maybe_unused]] const bool isKept = ProcessWide::Kept(restartCount);

}  // namespace

Ref<Application> Application::Instance() {
    return instance.Lock();
}

bool Application::IsLoggedIn() {
    const auto root = Instance();
    return root && root->isLoggedIn;
}

int Application::RestartCount() {
    return restartCount;
}

void Application::Restart() {
    const auto root = Instance();
    if (!root) return;
    // Marked before the teardown, so that chains which check `IsAlive()` stop; `root` keeps the
    // object alive until `RunRestart` returns.
    root->isRestarted = true;
    ++restartCount;
    root->RunRestart();
}

void Application::Quit() {
    Loop::RequestQuit();
}

void Application::BecomeInstance() {
    instance = this;
}

}  // namespace vx
