/// The looks of each kind of reminder notification.
#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Enum.h"
#include "data/IData.h"

namespace vx {

// The table checks demand no particular type here; they just want each to occur at most once.
VX_ENUM(NotificationType, none = 0, afterLastlogin = 1, freeBagOpen1 = 2, freeBagOpen2 = 3, zorvikBagOpen = 4,
        forgotToOpenBag = 5, leagueEnded = 6, leagueAboutToEnd = 7);
VX_ENUM(NotificationChannel, none = 0, notifications = 1, playReminder = 2);

struct NotificationData : IData<NotificationData, NotificationType> {
    NotificationType Type = NotificationType::none;
    NotificationChannel Channel = NotificationChannel::none;
    std::string IconID;
    bool UseCustomCollapsedState = false;
    std::string CollapsedBackgroundID;
    bool UseCustomExpandedState = false;
    std::string ExpandedBackgroundID;

    /// The table's records have no fire time; set it on a copy.
    std::optional<DateTime> GetFireTime() const { return fireTime; }
    void SetFireDate(DateTime date) { fireTime = date; }

private:
    // Empty until SetFireDate runs; a later call replaces the date, and nothing here clears it
    // again.
    std::optional<DateTime> fireTime;
};
// Lists the members that code working through Boost.Describe can see. fireTime is left out, so
// such code neither fills nor reads it. A new table field has to be added here as well.
BOOST_DESCRIBE_STRUCT(NotificationData, (),
                      (Type, Channel, IconID, UseCustomCollapsedState, CollapsedBackgroundID, UseCustomExpandedState,
                       ExpandedBackgroundID))

}  // namespace vx
