/*
 * Replaces the current scene by destroying its top objects, raising OnUnloaded, copying the new
 * template into place and raising OnLoaded. The objects themselves live in SceneState; only the
 * scene's name is kept here. Load and Clear share the same teardown, which differs in whether
 * persistent objects are spared.
 */
#include "engine/scene/Scenes.h"

#include "base/Scheduler.h"
#include "engine/scene/SceneState.h"
#include "engine/scene/Template.h"

namespace vx {
namespace {

[[clang::no_destroy]] std::string currentName;

void DestroyTopObjects(bool sparePersistent) {
    SceneState& state = SceneState::Instance();
    for (const auto& object : state.TopObjects)
        if (!sparePersistent || !object->IsPersistent()) object->Destroy();
    state.DestroyDoomed();
    state.ForgetDestroyedUnstarted();
}

}  // namespace

void Scenes::Load(const std::string& name) {
    // The lookup comes before the teardown, so if it throws, the old scene and its name are
    // untouched.
    Ref<Template> content = Assets::Find<Template>("scenes/" + name);
    currentName = name;
    DestroyTopObjects(true);
    OnUnloaded().Raise();
    if (content) Instantiate(content);
    OnLoaded().Raise(currentName);
}

// The name is taken by value because it must outlive the suspension, when a caller's string may be
// gone.
Task<> Scenes::LoadAsync(std::string name) {
    co_await NextFrame();
    Load(name);
    SceneState::Instance().StartNewComponents();
}

const std::string& Scenes::CurrentName() {
    return currentName;
}

Event<>& Scenes::OnUnloaded() {
    [[clang::no_destroy]] static Event<> event;
    return event;
}

Event<const std::string&>& Scenes::OnLoaded() {
    [[clang::no_destroy]] static Event<const std::string&> event;
    return event;
}

const std::vector<Ref<SceneObject>>& Scenes::TopObjects() {
    return SceneState::Instance().TopObjects;
}

// Depth first: a match deep under the first top object beats a later top object of that name.
Ref<SceneObject> Scenes::Find(std::string_view name) {
    for (const auto& top : TopObjects()) {
        if (top->Name() == name) return top;
        if (Ref<SceneObject> deeper = top->FindDescendant(name)) return deeper;
    }
    return nullptr;
}

uint64_t Scenes::Revision() {
    return SceneState::Instance().Revision;
}

void Scenes::Clear() {
    DestroyTopObjects(false);
    SceneState::Instance().StartNewComponents();  // None is running: this only lets go of them.
    currentName.clear();
    OnUnloaded().Raise();
}

}  // namespace vx
