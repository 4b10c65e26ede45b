/*
 * Converts between calendar dates, their text and the tick count that a date holds, with the
 * standard calendar types doing the day arithmetic. Tick 0 is the first midnight of year 1; the
 * constructor counts from there, and the getters go back through CalendarDay. Parse and the
 * constructor share one validity check, but the first answers a bad date with nothing and the
 * second throws.
 */
#include "base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace vx {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr int MaxYear = 9999;
constexpr sys_days FirstDay = std::chrono::year(1) / 1 / 1;

year_month_day CalendarDay(int64_t ticks) {
    // The division drops the time of day: one and a half days of ticks give day 1, which is 2
    // January.
    return FirstDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

bool IsValid(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth is asked about it. Hour 24 and second 60 are refused.
    return year >= 1 && year <= MaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

/// Takes a date's text apart from the front.
struct Scanner {
    bool Skip(std::string_view anyOf) {
        if (Rest.empty() || anyOf.find(Rest.front()) == std::string_view::npos) return false;
        Rest.remove_prefix(1);
        return true;
    }
    bool HasDigit() const { return !Rest.empty() && Rest.front() >= '0' && Rest.front() <= '9'; }
    // Takes exactly the given count of digits and leaves the rest: 4 digits of "2026-12" leave
    // "-12". When they run short, those already read are gone, so callers asking for several must
    // give up.
    bool Number(int digits, int& value) {
        for (value = 0; digits > 0 && HasDigit(); --digits, Rest.remove_prefix(1)) value = value * 10 + (Rest[0] - '0');
        return digits == 0;
    }

    std::string_view Rest;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double limit = static_cast<double>(DateTime::MaxTicks) / TicksPerMillisecond;
    // Clamping would let NaN through to the rounding, so it becomes an empty span here. The limit
    // keeps the product with the ticks within 64 bits.
    if (std::isnan(milliseconds)) return {};
    return TimeSpan(std::llround(std::clamp(milliseconds, -limit, limit)) * TicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValid(year, month, day, hour, minute, second))
        throw std::invalid_argument(
            fmt::format("There is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    const auto days = sys_days(std::chrono::year(year) / month / day) - FirstDay;
    // Hour 1 of 2 January in year 1 is 864,000,000,000 + 36,000,000,000 ticks.
    ticks = days.count() * TimeSpan::TicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (!(in.Number(4, year) && in.Skip("-") && in.Number(2, month) && in.Skip("-") && in.Number(2, day))) return {};
    if (in.Skip("T ")) {
        if (!(in.Number(2, hour) && in.Skip(":") && in.Number(2, minute))) return {};
        if (in.Skip(":") && !in.Number(2, second)) return {};
        if (in.Skip(".")) {
            int digit = 0;
            // ".25" gives 2 * 1,000,000 + 5 * 100,000 ticks. After seven digits the unit is 0, so
            // further ones are read but add nothing.
            for (int64_t unit = TimeSpan::TicksPerSecond / 10; in.Number(1, digit); unit /= 10)
                fraction += digit * unit;
        }
        // The "Z" changes nothing in the result. An offset such as "+02:00" is left over and makes
        // the next check fail.
        in.Skip("Z");
    }
    if (!in.Rest.empty() || !IsValid(year, month, day, hour, minute, second)) return {};
    return DateTime(year, month, day, hour, minute, second) + TimeSpan(fraction);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, with January as 0: one month before January 2026 is 24312 - 1 =
    // 24311, which is year 2025 and month 11 + 1. The 64 bits keep a huge `months` from
    // overflowing.
    const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
    if (index / 12 < 1) return MinValue();
    if (index / 12 > MaxYear) return MaxValue();
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

// Parse reads this form back to the same tick.
std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       ticks % TimeSpan::TicksPerSecond);
}

std::ostream& operator<<(std::ostream& out, DateTime date) {
    return out << date.ToString();
}

}  // namespace vx
