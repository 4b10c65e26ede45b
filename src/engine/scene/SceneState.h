/// The bookkeeping that scene objects, components and the frame loop share. Nothing outside this folder uses it.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vx {

class SceneState {
public:
    static SceneState& Instance();

    void Schedule(Component& component);
    void Unschedule(Component& component);
    /// Starts the components that have not started yet, then updates all that asked for this pass.
    void Run(Component::Pass pass, float deltaTime);
    void StartNewComponents();
    /// Lets go of the components that were destroyed before they started, which a scene stepped without frames would
    /// hold on to for good.
    void ForgetDestroyedUnstarted();
    void DestroyDoomed();

    std::vector<Ref<SceneObject>> TopObjects;
    std::vector<Ref<SceneObject>> DoomedObjects;
    std::vector<Ref<Component>> DoomedComponents;
    /// The components whose objects are being switched on or off; nested switches stack their own on top.
    std::vector<Ref<Component>> Switching;
    uint64_t Revision = 0;

private:
    std::vector<Ref<Component>> unstarted;
    bool isStarting = false;
    /// A component that leaves a pass leaves a gap, which the next run closes.
    std::array<std::vector<Component*>, 3> passes;
};

}  // namespace vx
