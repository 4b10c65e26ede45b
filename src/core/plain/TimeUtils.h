/// Day, week and month bounds, date seeds, and the clock texts of races and timers.
/// `ConversionUtils` has functions of the same names with other results and another order of arguments.
#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "core/plain/SeededRandom.h"

namespace vx::TimeUtils {

/// What the time texts append, in the current language.
struct UnitTexts {
    std::string DayShortStr = "d";
    std::string HourShortStr = "h";
    std::string MinuteShortStr = "m";
    std::string SecondShortStr = "s";
    std::string DayLongStr = "day";
    std::string DaysLongStr = "days";
};

const UnitTexts& Units();
void SetTimeShortStrings(std::string day, std::string hour, std::string minute, std::string second, std::string dayLong,
                         std::string daysLong);

/// "62:05". Here and below, a negative time counts as none.
std::string GetFormattedTime(float seconds);
/// "01:05.250".
std::string GetFormattedTimeMillisec(float seconds);
/// "02M 05S ", with the space.
std::string GetFormattedTime2(float seconds);
std::string TimeToStr(float seconds);
/// "59:59"; empty from an hour on.
std::string FormatTime(int seconds);
/// Two digits; empty from 100 on.
std::string TimeAddLeadingZero(int value);
/// The two largest parts, "1d 2h"; empty when the seconds part is negative.
std::string FormatTimeSpan(TimeSpan span);

/// In seconds; negative once `dateTime` has passed.
double GetRemainingTime(DateTime now, DateTime dateTime);
std::string GetFormattedRemainingTime(DateTime now, DateTime dateTime);
std::string GetFormattedRemainingTimeInText(DateTime now, DateTime dateTime);

/// Whether the two lie on different days, in either order.
bool IsNewDay(DateTime lastDate, DateTime newDate);
DateTime GetMidnight(DateTime date);
/// Weeks begin on Monday.
DateTime GetWeekStart(DateTime date);
DateTime GetMonthStart(DateTime date);
/// The start of the next month.
DateTime GetMonthEnd(DateTime date);
/// By ISO 8601.
int GetWeekOfYear(DateTime date);

/// The date of a tick count in decimal; the minimum date for any text that is not one.
DateTime GetSeedDateTime(std::string_view seed);
/// A generator seeded with the low 32 bits of the date's ticks.
SeededRandom GetRandom(DateTime date);

/// Month, day and year run together: "12182026".
std::string GetAnalyticsString(DateTime date);

}  // namespace vx::TimeUtils
