/// The device's service for notifications that appear at a set time.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "base/DateTime.h"
#include "base/Enum.h"

namespace vx {

// The numbers are set by hand and leave a gap, so 0, 1 and 3 name no importance and a value must
// not be used as an index.
VX_ENUM(NotificationImportance, Low = 2, High = 4);
VX_ENUM(NotificationStyle, Default, CustomCollapsed, CustomCollapsedAndExpanded);

struct ChannelDefinition {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Low;
};
// The description names the fields one by one. A field added to the struct has to be added here
// too, or code that walks the description does not see it.
BOOST_DESCRIBE_STRUCT(ChannelDefinition, (), (Id, Name, Description, Importance))

struct LocalNotification {
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    DateTime FireTime;  ///< Local time.
    NotificationStyle Style = NotificationStyle::Default;
    std::string CollapsedBackground;
    std::string ExpandedBackground;
};
BOOST_DESCRIBE_STRUCT(LocalNotification, (),
                      (ChannelId, Title, Text, SmallIcon, FireTime, Style, CollapsedBackground, ExpandedBackground))

class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    // On Android a notification is not shown when its channel does not exist, so the channel has
    // to be registered before a notification that names it.
    virtual void RegisterChannel(const ChannelDefinition& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace vx
