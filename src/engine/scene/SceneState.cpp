/*
 * Keeps the lists by which components are started, updated pass by pass and destroyed. A component
 * gets a slot in each pass it wants, and Unschedule empties that slot instead of erasing it, so
 * the list keeps its order and length while Run walks it. Run starts waiting components first,
 * then closes the gaps, then calls the hooks.
 */
#include "engine/scene/SceneState.h"

#include <utility>

#include "base/Log.h"

namespace vx {

SceneState& SceneState::Instance() {
    [[clang::no_destroy]] static SceneState state;
    return state;
}

void SceneState::Schedule(Component& component) {
    if (!component.started) unstarted.emplace_back(&component);
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        if (!component.wantsPass[pass]) continue;
        component.passSlots[pass] = static_cast<int>(passes[pass].size());
        passes[pass].push_back(&component);
    }
}

void SceneState::Unschedule(Component& component) {
    for (size_t pass = 0; pass < passes.size(); ++pass)
        if (int slot = std::exchange(component.passSlots[pass], -1); slot >= 0) passes[pass][slot] = nullptr;
}

void SceneState::StartNewComponents() {
    const bool wasStarting = std::exchange(isStarting, true);
    // OnStart may queue more components and reallocate the list, hence the index and the moved-out
    // Ref. One that is not running is dropped with `started` still false, so a later Schedule
    // queues it again.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Ref<Component> component = std::move(unstarted[i]);
        if (component && component->running && !std::exchange(component->started, true))
            component->Call(&Component::OnStart);
    }
    unstarted.clear();
    isStarting = wasStarting;
}

void SceneState::ForgetDestroyedUnstarted() {
    for (Ref<Component>& component : unstarted)
        if (component && !component->IsAlive()) component = nullptr;
    // While they are being started, each keeps its place.
    if (!isStarting) std::erase_if(unstarted, [](const Ref<Component>& component) { return !component; });
}

void SceneState::Run(Component::Pass pass, float deltaTime) {
    static constexpr std::array hooks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    StartNewComponents();

    auto index = static_cast<size_t>(pass);
    std::vector<Component*>& list = passes[index];
    // A, null, C becomes A, C, and C's slot goes from 2 to 1; with a stale slot, Unschedule would
    // empty the wrong place.
    if (std::erase(list, nullptr) > 0)
        for (size_t slot = 0; slot < list.size(); ++slot) list[slot]->passSlots[index] = static_cast<int>(slot);

    // The count is taken first, so what a hook schedules waits for the next run.
    for (size_t slot = 0, count = list.size(); slot < count; ++slot) {
        if (!list[slot]) continue;
        Ref<Component> component = list[slot];
        try {
            (*component.*hooks[index])(deltaTime);
        } catch (...) {
            Log::Uncaught(std::current_exception());
        }
    }
}

void SceneState::DestroyDoomed() {
    while (!DoomedObjects.empty() || !DoomedComponents.empty()) {
        // Each list is emptied before it is walked, so anything doomed meanwhile is left for the
        // next round.
        for (const auto& component : std::exchange(DoomedComponents, {})) component->RemoveNow();
        for (const auto& object : std::exchange(DoomedObjects, {})) object->DestroyNow();
    }
}

}  // namespace vx
