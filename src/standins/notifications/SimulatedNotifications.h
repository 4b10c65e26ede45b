/// A notification service that shows nothing, and lists its channels and what is pending in "notifications.json".
#pragma once

#include <vector>

#include "base/Task.h"
#include "services/notifications/NotificationCenter.h"

namespace vx {

struct NotificationList {
    std::vector<ChannelDefinition> Channels;
    std::vector<LocalNotification> Pending;
};
BOOST_DESCRIBE_STRUCT(NotificationList, (), (Channels, Pending))

class SimulatedNotifications : public Object, public NotificationCenter {
public:
    void RegisterChannel(const ChannelDefinition& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

private:
    /// Changes come a dozen at a time, and share one write.
    Task<> SaveSoon();

    NotificationList list;
    bool isSaveDue = false;
};

}  // namespace vx
