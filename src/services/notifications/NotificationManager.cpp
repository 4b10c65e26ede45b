/*
 * Turns the player's state at the moment of leaving into a list of dated reminders, and withdraws
 * them on return. A lost focus or a pause leads to SendAllNotifications, which empties the list,
 * lets the Prepare methods fill it through Remind, and hands the earliest entries to the adapter.
 * Coming back sets lastActivateTime, from which the return reminders are counted, so OnReturn has
 * to run before the first sending; Init sees to that. Server times are made local before they
 * enter the list, because it is sorted on one time scale.
 */
#include "services/notifications/NotificationManager.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/ProcessWide.h"
#include "core/MainBehaviour.h"
#include "data/social/LeagueTierData.h"
#include "data/texts/LocalizationData.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "services/ServiceNeeds.h"
#include "services/notifications/NotificationAdapter.h"

namespace vx {
namespace {

using namespace std::chrono_literals;

/// Up to this many trophies a player is reminded within the first day too.
constexpr int32_t NewcomerTrophies = 200;
constexpr int MorningHour = 9;
constexpr int MinHoursBetweenReminders = 3;
constexpr int ReminderDays[] = {3, 7, 15, 30, 45, 60, 75, 90, 105, 120, 135, 150};

const char* ChestTextId(ChestType type) {
    switch (type) {
        case ChestType::Bronze: return "Noti_open_lootbox_Bronze"_id;
        case ChestType::Silver: return "Noti_open_lootbox_Silver"_id;
        case ChestType::Gold: return "Noti_open_lootbox_Gold"_id;
        case ChestType::Premium: return "Noti_open_lootbox_Premium"_id;
        case ChestType::Champion: return "Noti_open_lootbox_Champion"_id;
        default: return "Noti_open_lootbox_default"_id;
    }
}

// With a local offset of two hours, 18:00 on the server becomes 20:00. Times built from
// Clock::Now() or lastActivateTime are local already and must not pass through here.
DateTime ToLocal(DateTime serverTime) {
    return serverTime + Clock::LocalOffset();
}

}  // namespace

NotificationManager::NotificationManager() : notificationAdapter(MakeRef<NotificationAdapterAndroid>()) {}

NotificationManager* NotificationManager::Instance() {
    return ProcessWide::Single<NotificationManager>().Get();
}

Task<> NotificationManager::Authenticate() {
    return notificationAdapter->Authenticate();
}

bool NotificationManager::IsAuthenticated() const {
    return notificationAdapter->IsAuthenticated();
}

void NotificationManager::Init(const Ref<MainBehaviour>& entry) {
    // Called directly, this skips the authentication check in OnApplicationFocus, so
    // lastActivateTime has a value from the start.
    OnReturn();
    Follow(*entry);
    MainBehaviour::OnInstanceChanged().Add({this, &NotificationManager::Follow});
}

void NotificationManager::Follow(MainBehaviour& entry) {
    entry.OnApplicationFocusEvent.Add({this, &NotificationManager::OnApplicationFocus});
    entry.OnApplicationPauseEvent.Add({this, &NotificationManager::OnApplicationPause});
}

// A pause arrives here as a lost focus, so one departure can come through twice. That does no
// harm, since the second sending replaces the first.
void NotificationManager::OnApplicationFocus(bool hasFocus) {
    if (!IsAuthenticated()) return;
    if (hasFocus)
        OnReturn();
    else if (!ServiceNeeds::Host->IsLostFocusWithoutGoingToBackground)
        SendAllNotifications(ServerManager::Now());
}

void NotificationManager::OnReturn() {
    lastActivateTime = Clock::Now();
    notificationAdapter->CancelAllNotifications();
}

void NotificationManager::SendAllNotifications(DateTime serverTime) {
    preparedNotifications.clear();
    // Ids start from 1 in each round and follow the order of preparing, not of firing, because the
    // sorting comes later.
    lastId = 0;
    const Ref<LocalUserData> me = UserManager::Me();
    if (!IsAuthenticated() || !me || me->Id() == 0) return;

    notificationAdapter->CancelAllNotifications();
    PrepareReturnReminders(me->GetCurrency(CurrencyType::Trophies)->Amount);
    PrepareChestReminders(*me, serverTime);
    PrepareLeagueReminders(serverTime);
    SendPreparedNotifications();
}

void NotificationManager::PrepareReturnReminders(int32_t trophies) {
    const auto remind = [this](DateTime time) { Remind(NotificationType::afterLastlogin, "Noti_1"_id, time); };
    if (trophies <= NewcomerTrophies) {
        DateTime first = lastActivateTime + (12h - 10min);
        // Moves a night-time reminder by whole hours and keeps its minutes: active since 20:00
        // gives 07:50, which becomes 09:50. Active since 12:10 gives 00:00, which becomes 09:00;
        // the second, at 12:00, is then exactly 3 hours later, which is enough.
        if (first.Hour() < MorningHour) first = first.AddHours(MorningHour - first.Hour());
        remind(first);
        const DateTime second = lastActivateTime + (24h - 10min);
        if ((second - first).TotalHours() >= MinHoursBetweenReminders) remind(second);
    }
    for (const int days : ReminderDays) {
        // Active since the 1st at 20:00, the first of these falls on the 4th at 19:30. The count
        // starts at the return and not at the departure, so after a very long session that time
        // can be past already; it is then put a day later.
        const DateTime time = lastActivateTime.AddDays(days) - 30min;
        remind(time < Clock::Now() ? time.AddDays(1) : time);
    }
}

void NotificationManager::PrepareChestReminders(const LocalUserData& me, DateTime serverTime) {
    // The comparison is made in server time, and only the time that is kept is made local.
    for (const auto& chest : me.GetOpeningInProgressChests(serverTime))
        if (const DateTime time = chest->OpenTime + 10s; time > serverTime)
            Remind(NotificationType::zorvikBagOpen, ChestTextId(chest->Type), ToLocal(time));
    // One reminder covers all the waiting chests, however many there are.
    if (!me.GetOpenableChests(serverTime).empty())
        Remind(NotificationType::forgotToOpenBag, "Noti_forgot_lootbox_open"_id, Clock::Now() + 40s);
}

void NotificationManager::PrepareLeagueReminders(DateTime serverTime) {
    const DateTime end = LeagueTierData::GetLeagueEndDate(serverTime);
    Remind(NotificationType::leagueEnded, "Noti_league_ended"_id, ToLocal(end + 10s));
    // When less than 36 hours of the league are left, only the reminder of its end is prepared.
    if (const DateTime time = end - 36h; time > serverTime)
        Remind(NotificationType::leagueAboutToEnd, "Noti_league_about_to_end"_id, ToLocal(time));
}

// The id is taken before the record is looked up, so a kind that is skipped leaves a gap in the
// ids.
void NotificationManager::Remind(NotificationType type, const char* textId, DateTime fireDate) {
    PrepareNotification(type, LocalizationData::GetText(textId), fireDate, ++lastId);
}

void NotificationManager::PrepareNotification(NotificationType type, std::string text, DateTime fireDate, int id) {
    if (const NotificationData* data = NotificationData::GetData(type))
        preparedNotifications.push_back({data, std::move(text), fireDate, id});
}

void NotificationManager::PrepareNotification(NotificationType type, std::string text, int id) {
    PrepareNotification(type, std::move(text), DateTime::MinValue(), id);
}

void NotificationManager::SendPreparedNotifications() {
    // Entries with the same time stay in the order of preparing, which decides between them when
    // the limit cuts the list.
    std::ranges::stable_sort(preparedNotifications, {}, &PreparedNotification::fireTime);
    const size_t count = std::min(notificationAdapter->GetMaxNotificationCount(), preparedNotifications.size());
    for (const PreparedNotification& next : std::span(preparedNotifications).first(count))
        notificationAdapter->SendNotification(*next.data, next.text, next.fireTime, next.id);
}

}  // namespace vx
