/// The current scene: the top objects, which a load replaces unless they are persistent.
#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "engine/scene/SceneObject.h"

namespace vx::Scenes {

/// Destroys the current scene at once and makes the template "scenes/NAME.xml". Without one the scene starts empty.
void Load(const std::string& name);
/// The same in the next frame; ends once the new components have started.
Task<> LoadAsync(std::string name);
const std::string& CurrentName();

/// Raised between two scenes, when only the persistent objects are left.
Event<>& OnUnloaded();
Event<const std::string&>& OnLoaded();

const std::vector<Ref<SceneObject>>& TopObjects();
/// The first object of that name anywhere in the scene, active or not.
Ref<SceneObject> Find(std::string_view name);
/// Grows whenever the active part of the tree changes shape or a component starts or stops running, so that what is
/// derived from the tree can be kept until then.
uint64_t Revision();
/// Destroys every object at once, the persistent ones too.
void Clear();

}  // namespace vx::Scenes
