/*
 * Checks date arithmetic and parsing at the edges of the calendar, and how the clock advances by a
 * frame.
 */
#include "base/Clock.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
    const DateTime date(639332046000000000);
    EXPECT_EQ(date.ToString(), "2026-12-18T15:30:00.0000000");
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    // Stops at the earliest date instead of going below it.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    // February has no 31st, so the day falls back to the 29th of a leap year.
    EXPECT_EQ(DateTime(2028, 1, 31, 8).AddMonths(1), DateTime(2028, 2, 29, 8));
    EXPECT_EQ(DateTime(2027, 1, 15).AddMonths(-13), DateTime(2025, 12, 15));
}

TEST(DateTime, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2026-12-18 15:30:00.25Z"), DateTime(2026, 12, 18, 15, 30) + 250ms);
    EXPECT_EQ(DateTime::Parse(DateTime::MaxValue().ToString()), DateTime::MaxValue());
    for (const char* text : {"", "2026-02-29", "0000-01-01", "2026-12-18T24:00", "2026-12-18T1", "2026-12-18x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(Clock, ALongFrameIsCappedForTheGameButNotForTheDate) {
    Clock::BeginFrame(10);
    EXPECT_EQ(Clock::DeltaTime(), Clock::MaxFrameTime);
    // The date moves by the full ten seconds.
    EXPECT_EQ((Clock::UtcNow() - test::TestDate).Seconds(), 10);
}

}  // namespace
}  // namespace vx
