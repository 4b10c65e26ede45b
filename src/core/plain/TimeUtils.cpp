/*
 * Turns seconds, spans and dates into texts, finds the day, week and month a date falls in, and
 * makes seeded generators from dates. The minute-and-second texts go through WholeSeconds, which
 * drops fractions and negative times. Texts with unit marks read the shared unit texts, so
 * SetTimeShortStrings has to run before them to take effect. The current time comes from the
 * caller as an argument.
 */
#include "core/plain/TimeUtils.h"

#include <fmt/format.h>

#include "base/Math.h"
#include "base/ProcessWide.h"
#include "base/Text.h"

namespace vx::TimeUtils {
namespace {

UnitTexts units;
[[maybe_unused]] const bool isKept = ProcessWide::Kept(units);

int WholeSeconds(float seconds) {
    return std::max(FloorToInt(seconds), 0);
}

int DaysSinceMonday(DateTime date) {
    // Shifts a week that counts from Sunday as 0: Monday goes from 1 to 0 and Sunday from 0 to 6.
    return (static_cast<int>(date.DayOfWeek()) + 6) % 7;
}

float WholeSecondsLeft(DateTime now, DateTime dateTime) {
    // Cut off while still a double, since narrowing 59.99999999 to float first would round it up
    // to 60.
    return static_cast<float>(std::trunc(GetRemainingTime(now, dateTime)));
}

}  // namespace

const UnitTexts& Units() {
    return units;
}

void SetTimeShortStrings(std::string day, std::string hour, std::string minute, std::string second, std::string dayLong,
                         std::string daysLong) {
    // Assigns to the shared object itself, so references from Units() show the new texts.
    units = {std::move(day),    std::move(hour),    std::move(minute),
             std::move(second), std::move(dayLong), std::move(daysLong)};
}

std::string GetFormattedTime(float seconds) {
    const int whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string GetFormattedTimeMillisec(float seconds) {
    // Cut off, not rounded, so that it never reaches 1000 and needs no carry into the seconds:
    // 1.9996 gives 999.
    const int milliseconds = seconds > 0 ? FloorToInt((seconds - std::trunc(seconds)) * 1000) : 0;
    return fmt::format("{}.{:03}", GetFormattedTime(seconds), milliseconds);
}

std::string GetFormattedTime2(float seconds) {
    const int whole = WholeSeconds(seconds);
    // The capitals apply to the unit texts as well, whatever language they are in.
    return text::ToUpper(
        fmt::format("{:02}{} {:02}{} ", whole / 60, units.MinuteShortStr, whole % 60, units.SecondShortStr));
}

std::string TimeToStr(float seconds) {
    return GetFormattedTime(seconds);
}

std::string FormatTime(int seconds) {
    // A negative count gives "00:00", through WholeSeconds.
    return seconds >= 3600 ? "" : GetFormattedTime(static_cast<float>(seconds));
}

std::string TimeAddLeadingZero(int value) {
    return value >= 100 ? "" : fmt::format("{:02}", value);
}

std::string FormatTimeSpan(TimeSpan span) {
    const auto part = [](int count, const std::string& unit) { return std::to_string(count) + unit; };
    // The first part above zero picks the pair, and the second part is shown even when zero: 1 day
    // and 30 minutes give "1d 0h".
    if (span.Days() > 0) return part(span.Days(), units.DayShortStr) + " " + part(span.Hours(), units.HourShortStr);
    if (span.Hours() > 0)
        return part(span.Hours(), units.HourShortStr) + " " + part(span.Minutes(), units.MinuteShortStr);
    if (span.Minutes() > 0)
        return part(span.Minutes(), units.MinuteShortStr) + " " + part(span.Seconds(), units.SecondShortStr);
    // A span of zero gives "0s".
    return span.Seconds() < 0 ? "" : part(span.Seconds(), units.SecondShortStr);
}

double GetRemainingTime(DateTime now, DateTime dateTime) {
    return (dateTime - now).TotalSeconds();
}

std::string GetFormattedRemainingTime(DateTime now, DateTime dateTime) {
    return GetFormattedTime(WholeSecondsLeft(now, dateTime));
}

std::string GetFormattedRemainingTimeInText(DateTime now, DateTime dateTime) {
    return GetFormattedTime2(WholeSecondsLeft(now, dateTime));
}

bool IsNewDay(DateTime lastDate, DateTime newDate) {
    return lastDate.Date() != newDate.Date();
}

DateTime GetMidnight(DateTime date) {
    return date.Date();
}

DateTime GetWeekStart(DateTime date) {
    // Counts back in whole days, so the result may lie in the previous month or year.
    return date.Date().AddDays(-DaysSinceMonday(date));
}

DateTime GetMonthStart(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

DateTime GetMonthEnd(DateTime date) {
    return GetMonthStart(date).AddMonths(1);
}

// For a Friday 1 January after a common year, the Thursday is 31 December, day 365, and (365 - 1)
// / 7 + 1 gives week 53.
int GetWeekOfYear(DateTime date) {
    // A week belongs to the year of its Thursday.
    return (GetWeekStart(date).AddDays(3).DayOfYear() - 1) / 7 + 1;
}

DateTime GetSeedDateTime(std::string_view seed) {
    const std::int64_t ticks = text::Parse<std::int64_t>(seed).value_or(0);
    // Checked before the date is built, so numbers outside the range of ticks give the minimum
    // date too.
    return ticks < 0 || ticks > DateTime::MaxTicks ? DateTime::MinValue() : DateTime(ticks);
}

SeededRandom GetRandom(DateTime date) {
    // The time of day is part of the seed, so sides that need equal draws must pass the same
    // instant, for example one from GetMidnight.
    return SeededRandom(static_cast<std::int32_t>(date.Ticks()));
}

std::string GetAnalyticsString(DateTime date) {
    return fmt::format("{:02}{:02}{:04}", date.Month(), date.Day(), date.Year());
}

}  // namespace vx::TimeUtils
