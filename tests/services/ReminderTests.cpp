/*
 * Checks which reminders are scheduled when the player leaves the game, and for what times.
 * Raising the loop's focus and pause events plays the leaving and returning, and the simulated
 * notification service writes what is pending to a file that the tests read back. The fixture
 * authenticates and initializes the manager before anyone has logged in. Expected times depend on
 * the test clock, which Clock::Skip moves forward.
 */
#include "base/Clock.h"
#include "services/notifications/NotificationManager.h"
#include "standins/notifications/SimulatedNotifications.h"
#include "tests/services/ServicesTest.h"

namespace vx {
namespace {

struct Reminders : ServicesTest {
    Reminders() {
        NotificationManager::Instance()->Authenticate();
        NotificationManager::Instance()->Init(MainBehaviour::Instance());
    }

    static std::vector<LocalNotification> Pending() {
        // Lets the scheduling finish and reach the file before it is read.
        RunFor(0.05f);
        return StandInFiles::Load<NotificationList>("notifications.json").Pending;
    }

    /// Comes and goes; gives the times, as "12-16T23:50", of the reminders with that text.
    static std::vector<std::string> TimesAfterVisit(const char* textId) {
        Loop::OnFocus().Raise(true);
        Loop::OnFocus().Raise(false);
        std::vector<std::string> times;
        // Eleven characters from the sixth on drop the year and the seconds: "2026-12-16T23:50:00"
        // becomes "12-16T23:50".
        for (const LocalNotification& reminder : Pending())
            if (reminder.Text == LocalizationData::GetText(textId))
                times.push_back(reminder.FireTime.ToString().substr(5, 11));
        return times;
    }
};

TEST_F(Reminders, NewcomersAreRemindedWithinADayButNotAtNight) {
    LogIn();
    Player->Grant(CurrencyType::Trophies, 200);
    const auto firstThree = [] {
        auto times = TimesAfterVisit("Noti_1");
        // With fewer than three reminders this pads with empty strings, which then fail the
        // comparison.
        times.resize(3);
        return times;
    };
    EXPECT_THAT(firstThree(), ElementsAre("12-16T23:50", "12-17T11:50", "12-19T11:30"));
    // Five hours later, 11:50 and 11:30 simply become 16:50 and 16:30. The first, 23:50, would
    // land on 04:50 and is put off until 09:50.
    Clock::Skip(5h);
    EXPECT_THAT(firstThree(), ElementsAre("12-17T09:50", "12-17T16:50", "12-19T16:30"));
    // 200 trophies is the last count that still gets the early reminders. At 201 the first two
    // disappear and the list starts with the one on the 19th.
    Player->Grant(CurrencyType::Trophies, 1);
    EXPECT_THAT(firstThree(), ElementsAre("12-19T16:30", "12-23T16:30", "12-31T16:30"));
}

TEST_F(Reminders, OnlyTheEarliestFifteenAreSentAndReturningCancelsThem) {
    LogIn(test::Profile::Veteran);
    Loop::OnFocus().Raise(false);
    // Losing focus and pausing both happen on one departure, and together they must not schedule a
    // second set.
    Loop::OnPause().Raise(true);
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 15u);
    EXPECT_TRUE(std::ranges::is_sorted(pending, {}, &LocalNotification::FireTime));
    EXPECT_EQ(pending[0].Text, LocalizationData::GetText("Noti_forgot_lootbox_open"));
    EXPECT_EQ(pending[0].ChannelId, "channel_1");
    for (const auto& chest : UserManager::Me()->GetOpeningInProgressChests(ServerManager::Now()))
        EXPECT_THAT(pending, testing::Contains(testing::Field(&LocalNotification::FireTime, chest->OpenTime + 10s)));

    Loop::OnPause().Raise(false);
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(Reminders, TheLeagueWarningIsDroppedOnceItsTimeHasPassed) {
    LogIn();
    EXPECT_THAT(TimesAfterVisit("Noti_league_about_to_end"), ElementsAre("12-19T12:00"));
    // Four days on lies between the warning on the 19th and the league's end on the 21st, so just
    // the second reminder is left.
    Clock::Skip(4 * 24h);
    EXPECT_THAT(TimesAfterVisit("Noti_league_about_to_end"), IsEmpty());
    EXPECT_THAT(TimesAfterVisit("Noti_league_ended"), ElementsAre("12-21T00:00"));
}

TEST_F(Reminders, NoneWithoutAProfileOrDuringAnAdButAgainAfterARestart) {
    EXPECT_THAT(TimesAfterVisit("Noti_1"), IsEmpty());
    LogIn();
    // The same flag is set while an ad covers the game, when the player hasn't really left.
    Host->IsLostFocusWithoutGoingToBackground = true;
    EXPECT_THAT(TimesAfterVisit("Noti_1"), IsEmpty());
    Host->IsLostFocusWithoutGoingToBackground = false;
    // The fixture gave the manager the old component, so reminders must go on working with its
    // replacement.
    ReplaceEntryComponent();
    EXPECT_THAT(TimesAfterVisit("Noti_1"), Not(IsEmpty()));
}

}  // namespace
}  // namespace vx
