/// Fading a material's colour in steps.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"
#include "engine/render/Material.h"

namespace vx::MaterialExtensions {

/// Moves the colour on after each `timeStep` of game time. Fails, without completing, when the step is not positive
/// or the material goes meanwhile.
Task<> ColorBlend(WeakRef<Material> material, Color from, Color to, float time, float timeStep, PropertyId property,
                  Action onComplete = {});

}  // namespace vx::MaterialExtensions
