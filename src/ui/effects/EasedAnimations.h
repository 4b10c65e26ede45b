/// Animations that cover a share of the remaining way each frame, `speed` times the frame's length, and then land on
/// their target. They stop with their object; a speed of 0 lands at once.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"
#include "engine/scene/SceneObject.h"

namespace vx {

class GuiRect;
class Image;
class UIProgressBar;

namespace Extensions {

/// An animation that is given one runs only while it returns true.
using dAnimExitCondition = Delegate<bool()>;

/// An element's distance from where the layout puts it, or any other object's local position.
Vec3 GetPlace(const SceneObject& object);
void SetPlace(SceneObject& object, Vec3 place);

/// These three keep their own value from the start, whatever else writes the object; the scales write the other two
/// axes as they were at the start.
Task<> AnimFade(Ref<GuiRect> group, float alpha, float speed, dAnimExitCondition exit = {});
Task<> AnimScaleX(Ref<SceneObject> object, float scaleX, float speed, dAnimExitCondition exit = {});
Task<> AnimScaleY(Ref<SceneObject> object, float scaleY, float speed, dAnimExitCondition exit = {});
/// Ends as soon as x or y has arrived.
Task<> AnimScale(Ref<SceneObject> object, Vec3 scale, float speed);

/// These two wait for an earlier one of the same object to end. `place` is as for `SetPlace`.
Task<> AnimPosition(Ref<SceneObject> object, Vec3 place, float speed, dAnimExitCondition exit = {},
                    float precision = 0.025f);
Task<> AnimGlobalPosition(Ref<SceneObject> object, Vec3 position, float speed, dAnimExitCondition exit = {});

/// These two leave the bar's label empty.
Task<> AnimProgress(Ref<UIProgressBar> bar, float progress, float speed, dAnimExitCondition exit = {});
Task<> AnimProgressLinear(Ref<UIProgressBar> bar, float progress, float duration);
Task<> AnimFillAmount(Ref<Image> image, float amount, float speed);

}  // namespace Extensions
}  // namespace vx
