/// Puts the game's reminders into the terms of the device's notification service.
#pragma once

#include "base/Task.h"
#include "data/client/NotificationData.h"

namespace vx {

class NotificationAdapterBase : public Object {
public:
    virtual Task<> Authenticate() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual size_t GetMaxNotificationCount() const = 0;
    virtual void SendNotification(const NotificationData& data, const std::string& text, DateTime fireTime, int id) = 0;
    virtual void CancelAllNotifications() = 0;
};

class NotificationAdapterAndroid : public NotificationAdapterBase {
public:
    /// Registers the channels.
    Task<> Authenticate() override;
    bool IsAuthenticated() const override { return isAuthenticated; }
    size_t GetMaxNotificationCount() const override { return 15; }
    /// Sends nothing for a record without a channel, or for the minimum date.
    void SendNotification(const NotificationData& data, const std::string& text, DateTime fireTime, int id) override;
    void CancelAllNotifications() override;

private:
    bool isAuthenticated = false;
};

}  // namespace vx
