/// The start-up step for a system prompt that asks for consent to tracking. This platform has no such prompt.
#pragma once

#include "base/DateTime.h"
#include "base/Task.h"

namespace vx::AppTracking {

inline Task<> ShowPopupAndWait() {
    return {};
}
inline bool IsAccepted() {
    return true;
}
inline bool CheckIOSVersion() {
    return false;
}

bool IsNativePopupShown();
/// Only marks the prompt as shown.
Task<> ShowNativTrackPopup();
/// The minimum date when it never was.
DateTime GetLastShowedTime();
void SetLastShowedTime(DateTime time);

}  // namespace vx::AppTracking
