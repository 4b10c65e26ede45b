/*
 * Waits out one time step after another as a coroutine and sets the interpolated colour after
 * each.
 */
#include "core/MaterialExtensions.h"

#include <stdexcept>

#include "base/Scheduler.h"

namespace vx::MaterialExtensions {

Task<> ColorBlend(WeakRef<Material> material, Color from, Color to, float time, float timeStep, PropertyId property,
                  Action onComplete) {
    if (!(timeStep > 0)) throw std::invalid_argument("ColorBlend needs a positive time step");
    const float steps = time / timeStep;
    // A time of 1 with steps of 0.4 gives 2.5, so three rounds run; a time of 0 completes at once.
    for (int step = 1; step <= CeilToInt(steps); ++step) {
        co_await DelayGameTime(timeStep);
        material.Lock()->SetColor(property, Lerp(from, to, static_cast<float>(step) / steps));
    }
    onComplete();
}

}  // namespace vx::MaterialExtensions
