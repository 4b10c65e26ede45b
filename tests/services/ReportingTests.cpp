#include "base/Preferences.h"
#include "services/analytics/EventData.h"
#include "services/analytics/LTVEventManager.h"
#include "services/analytics/Service.h"
#include "tests/services/ServicesTest.h"

namespace vx {
namespace {

using Reporting = ServicesTest;

TEST_F(Reporting, EventsAreOnlyLoggedUntilTheFirstLogin) {
    const test::LogCapture log;
    Service::Instance()->SendEvent_ChestOpenCompleted("Gold", "Arena3");
    EXPECT_THAT(log.Text(), HasSubstr("ANAL ChestOpen Completed: Gold Arena3"));
    Service::Initialize("7", "");
    Service::Instance()->SendEvent_StartRace("Arena3", "Car_002");
    // The chest event from before Initialize is missing here: it was logged, not saved up for
    // later.
    EXPECT_THAT(Reports("analytics"), ElementsAre("user 7", "event race_start Arena3 Car_002"));
}

TEST_F(Reporting, AnAgeFallsIntoTheFirstRangeThatHoldsIt) {
    Service::Initialize("7", "");
    // Some labels overlap, and the first match wins: 7 gives "4-7" though "5-14" holds it too, and
    // 720 gives "541-720" rather than "720-1080". A negative age counts as "0".
    const std::pair<int, std::string> cases[] = {{-1, "0"},        {7, "4-7"},        {8, "5-14"},
                                                 {720, "541-720"}, {721, "720-1080"}, {1081, "1080-"}};
    for (const auto& [days, range] : cases) {
        Service::Instance()->SetUserAge(days);
        EXPECT_EQ(Reports("analytics").back(), "event user_age " + range);
    }
}

TEST(EventData, MergingStopsAtTheFirstSharedKey) {
    const test::LogCapture log;
    // "b" is taken over, then "a" clashes and ends the merge. The left side's true stays, and "c"
    // is lost though its key is free.
    const EventData sum = EventData{{{"a", true}}} + EventData{{{"b", true}, {"a", false}, {"c", true}}};
    EXPECT_EQ(sum.Entries, (EventData{{{"a", true}, {"b", true}}}.Entries));
    EXPECT_THAT(log.Text(), HasSubstr("key already exists! a"));
}

TEST_F(Reporting, AOneTimeEventWaitsForTheNetworkAndIsSentOnce) {
    LTVEventManager* manager = LTVEventManager::Instance();
    manager->SendNonRepeatableEvent("PlayInArena_Arena3");
    // The key is stored at the first request, before the network is ready. It must not make the
    // event count as sent already.
    EXPECT_TRUE(Preferences::HasKey("LTVE_PlayInArena_Arena3"));
    manager->Init(true);
    manager->SendNonRepeatableEvent("PlayInArena_Arena3");
    RunFor(0.5f);
    EXPECT_THAT(Reports("social"), ElementsAre("event PlayInArena_Arena3"));
}

TEST_F(Reporting, AttributionHearsOfMissingConsentBeforeEveryConnect) {
    LTVEventManager::Instance()->Init(false);
    // Pausing and returning connects again, and the opt-out has to be repeated ahead of that
    // connect.
    Loop::OnPause().Raise(true);
    Loop::OnPause().Raise(false);
    // Values are clamped to 0 to 63, so -5 is sent as 0 and 100 as 63.
    for (const int value : {-5, 100}) LTVEventManager::Instance()->SetConversionValue(value);
    EXPECT_THAT(Reports("attribution"),
                ElementsAre("opt-out", "connect", "opt-out", "connect", "conversion-value 0", "conversion-value 63"));
}

}  // namespace
}  // namespace vx
