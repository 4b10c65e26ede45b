/// Slow motion, small waits and tests of liveness.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"

namespace vx {

namespace GeneralUtils {

/// Ramps of the time scale, which the fixed step follows. Each ends the one that is running.
/// Eases quickly down to a slow motion.
void BulletTime(float targetScale);
/// Eases back to normal speed.
void BulletTimeReset();
/// Normal speed at once.
void RestoreTimeScale();
/// Comes to a standstill within four real seconds.
Task<> ScaleDownTime();
/// Gets back to normal speed within a third of a real second.
Task<> ScaleUpTime();

void ExitApplication();
Task<> WaitForRealSeconds(float seconds);
Task<> CallWithOneFrameDelayIE(Action action);

bool IsObjectAlive(const Object* object);
/// Whether the callback belongs to an object that is alive; one without an owner is not valid.
bool IsCallbackValid(const DelegateBase& callback);

}  // namespace GeneralUtils

namespace TimeUtils {
using GeneralUtils::ScaleDownTime;
using GeneralUtils::ScaleUpTime;
}  // namespace TimeUtils

}  // namespace vx
