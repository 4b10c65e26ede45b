/*
 * Stores in device preferences whether the tracking prompt counts as shown and when it last was;
 * the two values are independent, so setting one leaves the other alone.
 */
#include "services/ads/AppTracking.h"

#include "player/DevicePreference.h"

namespace vx::AppTracking {
namespace {

constexpr DevicePreference<bool> PopupShown{"ATT_popup_shown"};
constexpr DevicePreference<DateTime> LastShowedTime{"atr_lst"};

}  // namespace

bool IsNativePopupShown() {
    return PopupShown.Get();
}

Task<> ShowNativTrackPopup() {
    PopupShown.Set(true);
    return {};
}

DateTime GetLastShowedTime() {
    return LastShowedTime.Get();
}

void SetLastShowedTime(DateTime time) {
    LastShowedTime.Set(time);
}

}  // namespace vx::AppTracking
