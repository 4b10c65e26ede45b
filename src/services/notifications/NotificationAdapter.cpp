/*
 * Translates the game's notifications into the platform's local ones. `Authenticate` registers the
 * channels and `SendNotification` looks up the same definitions, so the ids agree. Registration
 * belongs before the first notification, as newer Android shows nothing on an unregistered
 * channel.
 */
#include "services/notifications/NotificationAdapter.h"

#include "services/ServiceNeeds.h"
#include "services/notifications/NotificationCenter.h"

namespace vx {
namespace {

std::optional<ChannelDefinition> DefinitionOf(NotificationChannel channel) {
    switch (channel) {
        case NotificationChannel::playReminder:
            return ChannelDefinition{"channel_1", "Reminders", "Notifies you for ended timers and important events",
                                     NotificationImportance::High};
        case NotificationChannel::notifications:
            return ChannelDefinition{"channel_2", "General", "General notifications", NotificationImportance::Low};
        // A channel without a definition is sent nothing: `SendNotification` returns early.
        default: return std::nullopt;
    }
}

}  // namespace

Task<> NotificationAdapterAndroid::Authenticate() {
    isAuthenticated = true;
    // `value()` throws for a channel that `DefinitionOf` does not know, so a channel added here
    // needs a case there too.
    for (const auto channel : {NotificationChannel::playReminder, NotificationChannel::notifications})
        ServiceNeeds::Notifications->RegisterChannel(DefinitionOf(channel).value());
    return {};
}

void NotificationAdapterAndroid::SendNotification(const NotificationData& data, const std::string& text,
                                                  DateTime fireTime, int) {
    const auto channel = DefinitionOf(data.Channel);
    // The minimum date stands for no time, so nothing is scheduled.
    if (!channel || fireTime == DateTime::MinValue()) return;

    LocalNotification notification{
        .ChannelId = channel->Id, .Title = "Vexmoor", .Text = text, .SmallIcon = data.IconID, .FireTime = fireTime};
    if (data.UseCustomCollapsedState) {
        notification.Style = NotificationStyle::CustomCollapsed;
        notification.CollapsedBackground = data.CollapsedBackgroundID;
        // The expanded look counts only on top of the collapsed one; alone its flag has no effect.
        if (data.UseCustomExpandedState) {
            notification.Style = NotificationStyle::CustomCollapsedAndExpanded;
            notification.ExpandedBackground = data.ExpandedBackgroundID;
        }
    }
    ServiceNeeds::Notifications->Schedule(notification);
}

void NotificationAdapterAndroid::CancelAllNotifications() {
    ServiceNeeds::Notifications->CancelAll();
}

}  // namespace vx
