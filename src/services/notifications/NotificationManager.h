/// Schedules reminders when the player leaves the game, and cancels them when the player is back.
#pragma once

#include <string>
#include <vector>

#include "base/Task.h"
#include "data/client/NotificationData.h"

namespace vx {

class LocalUserData;
class MainBehaviour;
class NotificationAdapterBase;

class NotificationManager : public Object {
public:
    struct PreparedNotification {
        const NotificationData* data = nullptr;
        std::string text;
        DateTime fireTime;  ///< Local time.
        int id = 0;
    };

    NotificationManager();
    static NotificationManager* Instance();

    /// Until this has run, nothing is scheduled or cancelled on leaving and returning.
    Task<> Authenticate();
    bool IsAuthenticated() const;
    /// Follows the focus and pause of this entry component, and of those that restarts put in its place.
    void Init(const Ref<MainBehaviour>& entry);

    /// Replaces all that is scheduled.
    void SendAllNotifications(DateTime serverTime);
    /// Skips a kind that has no balance record. One without a date is never sent.
    void PrepareNotification(NotificationType type, std::string text, DateTime fireDate, int id);
    void PrepareNotification(NotificationType type, std::string text, int id);
    /// Sends the earliest, as many as the device takes.
    void SendPreparedNotifications();

private:
    void Follow(MainBehaviour& entry);
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused) { OnApplicationFocus(!paused); }
    void OnReturn();
    void Remind(NotificationType type, const char* textId, DateTime fireDate);
    void PrepareReturnReminders(int32_t trophies);
    void PrepareChestReminders(const LocalUserData& me, DateTime serverTime);
    void PrepareLeagueReminders(DateTime serverTime);

    Ref<NotificationAdapterBase> notificationAdapter;
    std::vector<PreparedNotification> preparedNotifications;
    DateTime lastActivateTime;
    int lastId = 0;
};

}  // namespace vx
