#include "standins/notifications/SimulatedNotifications.h"

#include "base/Scheduler.h"
#include "standins/shared/StandInFiles.h"

namespace vx {

void SimulatedNotifications::RegisterChannel(const ChannelDefinition& channel) {
    std::erase_if(list.Channels, [&](const ChannelDefinition& other) { return other.Id == channel.Id; });
    list.Channels.push_back(channel);
    SaveSoon();
}

void SimulatedNotifications::Schedule(const LocalNotification& notification) {
    list.Pending.push_back(notification);
    SaveSoon();
}

void SimulatedNotifications::CancelAll() {
    list.Pending.clear();
    SaveSoon();
}

Task<> SimulatedNotifications::SaveSoon() {
    if (std::exchange(isSaveDue, true)) co_return;
    co_await EndOfFrame();
    isSaveDue = false;
    StandInFiles::Save("notifications.json", list);
}

}  // namespace vx
