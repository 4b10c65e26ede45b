/// Calendar dates and spans of time, counted in ticks of 100 nanoseconds as the game server counts them.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

/// A length of time, which may be negative. Any `std::chrono` duration converts to one: `now + 30min`.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t tickCount) : ticks(tickCount) {}
    template <class Count, class Period>
    constexpr TimeSpan(std::chrono::duration<Count, Period> time)
        : ticks(std::chrono::round<std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>>(time).count()) {}

    /// These round to whole milliseconds and stop at ten thousand years.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr int64_t Ticks() const { return ticks; }

    /// The parts as a clock shows them, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks + b.ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks - b.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }

private:
    int64_t ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment from year 1 to year 9999, without a time zone. The default is the minimum date, tick 0, and arithmetic
/// stops at the two ends.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t tickCount)
        : ticks(tickCount < 0 ? 0 : (tickCount > MaxTicks ? MaxTicks : tickCount)) {}
    /// Throws `std::invalid_argument` for a date that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    static int DaysInMonth(int year, int month);
    /// Reads "2026-12-18", optionally followed by "T" or a space, "15:30", ":00", up to seven decimals and "Z".
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    constexpr vx::DayOfWeek DayOfWeek() const {
        return static_cast<vx::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// As in "2026-12-18T15:30:00.0000000".
    std::string ToString() const;

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr DateTime operator+(DateTime date, TimeSpan time) { return DateTime(date.ticks + time.Ticks()); }
    friend constexpr DateTime operator-(DateTime date, TimeSpan time) { return date + -time; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks - b.ticks); }
    friend std::ostream& operator<<(std::ostream& out, DateTime date);

private:
    int64_t ticks = 0;
};

}  // namespace vx
