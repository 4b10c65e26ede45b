/*
 * Takes a component through waking, running and ending. The flags woken, running and ending change
 * before their hooks are called, so a hook that switches the component again meets the new state
 * and does not run twice for one change.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "base/Log.h"
#include "engine/scene/SceneState.h"

namespace vx {

void Component::Remove() {
    if (!destroyed) SceneState::Instance().DoomedComponents.emplace_back(this);
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value && owner) RefreshRunning();
}

void Component::Wake() {
    if (!ending && owner->active && !std::exchange(woken, true)) Call(&Component::OnWake);
}

void Component::RefreshRunning() {
    Wake();
    // Worked out after Wake, since OnWake may have disabled the component or its object.
    bool shouldRun = enabled && !ending && owner->active;
    if (std::exchange(running, shouldRun) == shouldRun) return;
    SceneState& state = SceneState::Instance();
    ++state.Revision;
    if (shouldRun)
        state.Schedule(*this);
    else
        state.Unschedule(*this);
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::NotifyDestroyed() {
    if (std::exchange(ending, true)) return;
    // With ending set this can only stop the component, so OnDisable comes before OnDestroy.
    RefreshRunning();
    if (woken) Call(&Component::OnDestroy);
}

void Component::RemoveNow() {
    NotifyDestroyed();
    destroyed = true;
    std::erase(owner->components, this);
    owner->NotifyComponentsChanged();
}

void Component::Call(void (Component::*hook)()) {
    // Keeps the component alive if the hook drops the last other reference.
    Ref<Component> kept = this;
    try {
        (this->*hook)();
    } catch (...) {
        Log::Uncaught(std::current_exception());
    }
}

}  // namespace vx
