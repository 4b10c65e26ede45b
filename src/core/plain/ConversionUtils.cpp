#include "core/plain/ConversionUtils.h"

#include <fmt/format.h>

#include <optional>

#include "base/Clock.h"
#include "base/Text.h"

namespace vx::ConversionUtils {
namespace {

using TimeUtils::Units;

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

/// A price with the currency text that stands before or after it.
struct PriceText {
    std::string_view Prefix;
    std::string Number;
    std::string_view Suffix;
};

std::optional<PriceText> SplitPrice(std::string_view formatted) {
    constexpr std::string_view digits = "0123456789";
    constexpr std::string_view noBreakSpace = "\u00A0";
    formatted = text::Trim(formatted);
    const size_t start = formatted.find_first_of(digits);
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = start == 0 ? formatted.find_last_of(digits) + 1 : formatted.size();
    const std::string number = text::Replace(formatted.substr(start, end - start), noBreakSpace, "");
    return PriceText{formatted.substr(0, start), text::Replace(number, " ", ""), formatted.substr(end)};
}

/// Where both "." and "," occur, the first groups the digits and the other is the decimal mark.
std::optional<float> ParsePrice(std::string number) {
    if (number.find('.') != std::string::npos && number.find(',') != std::string::npos)
        std::erase(number, char{number[number.find_first_of(".,")]});
    return text::Parse<float>(text::Replace(number, ",", "."));
}

int WholeSeconds(float timer) {
    return std::max(FloorToInt(timer), 0);
}

float WholeSecondsLeft(DateTime date, DateTime now) {
    return static_cast<float>(std::trunc(GetRemainingTime(date, now)));
}

}  // namespace

std::string GetFormattedPrice(int priceDrop, std::string_view formattedPrice) {
    const auto parts = SplitPrice(formattedPrice);
    const auto price = parts ? ParsePrice(parts->Number) : std::nullopt;
    if (!price || priceDrop >= 100) return "";

    const float fullPrice = *price / (1 - static_cast<float>(priceDrop) * 0.01f);
    const std::string shown = *price == std::trunc(*price) ? text::Fixed(std::trunc(fullPrice / 10) * 10.0 + 9, 0)
                                                           : text::Fixed(std::trunc(fullPrice) + 0.99, 2);
    return fmt::format("{}{}{}", parts->Prefix, shown, parts->Suffix);
}

float GetPrice(std::string_view formattedPrice) {
    const auto parts = SplitPrice(formattedPrice);
    return parts ? ParsePrice(parts->Number).value_or(-1) : -1;
}

std::string GetFormattedTime2(float timer, bool needMin, bool needSec) {
    const int whole = WholeSeconds(timer);
    const int days = whole / Day;
    const int hours = whole % Day / Hour;
    const int minutes = whole % Hour / Minute;
    const int seconds = RoundToInt(std::fmod(timer, static_cast<float>(Minute)));

    std::string result;
    if (days > 0) result += fmt::format("{}{} ", days, Units().DayShortStr);
    if (hours > 0) result += fmt::format("{}{} ", hours, Units().HourShortStr);
    if (minutes > 0 && needMin) result += fmt::format("{:02}{} ", minutes, Units().MinuteShortStr);
    if (seconds > 0 && needSec) result += fmt::format("{:02}{}", seconds, Units().SecondShortStr);
    return result;
}

std::string GetFormattedTime3(float timer, bool needDays, bool needHours) {
    if (timer < 0) return "00:00";
    int whole = WholeSeconds(timer);
    std::string result;
    if (timer > Day && needDays) {
        const int days = whole / Day;
        result = fmt::format("{}  {} ", days, days > 1 ? Units().DaysLongStr : Units().DayLongStr);
        whole %= Day;
    }
    if (needHours || whole >= Hour || !result.empty()) result += fmt::format("{:02}:", whole / Hour);
    return result + fmt::format("{:02}:{:02}", whole % Hour / Minute, whole % Minute);
}

std::string GetFormattedTime4(float timer) {
    const int whole = WholeSeconds(timer);
    const int hours = whole / Hour;
    const int minutes = whole % Hour / Minute;
    if (whole < Minute) return fmt::format("{}{}", whole, Units().SecondShortStr);
    if (hours == 0) return fmt::format("{}{}", minutes, Units().MinuteShortStr);
    const std::string hoursPart = fmt::format("{} {} ", hours, Units().HourShortStr);
    return minutes > 0 ? hoursPart + fmt::format("{:02}{}", minutes, Units().MinuteShortStr) : hoursPart;
}

std::string GetFormattedTime5(TimeSpan span, bool showZeroHour) {
    if (span.Ticks() <= 0) return "-";
    const auto part = [](int count, const std::string& unit) { return IntAddLeadingZeroFloat(count) + unit; };
    const std::string hours = part(span.Hours(), Units().HourShortStr);
    const std::string minutes = part(span.Minutes(), Units().MinuteShortStr);
    if (span.Days() > 0) {
        const std::string days = std::to_string(span.Days()) + Units().DayShortStr;
        return span.Hours() == 0 && !showZeroHour ? days : days + " " + hours;
    }
    if (span.Hours() > 0) return hours + " " + minutes;
    return (span.Minutes() > 0 ? minutes + " " : "") +
           (span.Seconds() > 0 ? part(span.Seconds(), Units().SecondShortStr) : "");
}

std::string GetFormattedDuration(TimeSpan span) {
    if (span.Ticks() <= 0) return "-";
    const auto rounded = [](double total, const std::string& unit) {
        return std::to_string(RoundToInt(static_cast<float>(total))) + unit;
    };
    if (span.TotalDays() >= 1) return rounded(span.TotalDays(), Units().DayShortStr);
    if (span.TotalHours() >= 1) return rounded(span.TotalHours(), Units().HourShortStr);
    if (span.TotalMinutes() >= 1) return rounded(span.TotalMinutes(), Units().MinuteShortStr);
    return rounded(span.TotalSeconds(), Units().SecondShortStr);
}

std::string GetFormattedTimeMillisec(float timer) {
    const std::string padded = TimeUtils::GetFormattedTimeMillisec(timer);
    return padded.starts_with('0') ? padded.substr(1) : padded;
}

double GetRemainingTime(DateTime date) {
    return GetRemainingTime(date, Clock::Now());
}

double GetRemainingTime(DateTime date, DateTime serverTime) {
    return TimeUtils::GetRemainingTime(serverTime, date);
}

std::string GetFormattedRemainingTime(DateTime date) {
    return TimeUtils::GetFormattedRemainingTime(Clock::Now(), date);
}

std::string GetFormattedRemainingTime(DateTime date, DateTime serverTime) {
    return GetFormattedTime3(static_cast<float>(GetRemainingTime(date, serverTime)), true, true);
}

std::string GetFormattedRemainingTime2(DateTime date, DateTime serverTime) {
    return GetFormattedTime2(WholeSecondsLeft(date, serverTime), true, false);
}

std::string GetFormattedRemainingTime3(DateTime date, DateTime serverTime) {
    // Days and hours only would leave the text empty in the last hour, so it then counts the minutes, and the seconds
    // in the last minute.
    const float left = WholeSecondsLeft(date, serverTime);
    return GetFormattedTime2(left, left < Hour, left < Minute);
}

std::string FormatFloat(float value) {
    const float magnitude = std::abs(value);
    const int hundredths = FloorToInt((magnitude - std::trunc(magnitude)) * 100);
    std::string result = std::to_string(FloorToInt(magnitude));
    if (hundredths != 0) result += "," + IntAddLeadingZeroFloat(hundredths);
    return value < 0 && result != "0" ? "-" + result : result;
}

std::string IntAddLeadingZeroFloat(int value) {
    return fmt::format("{:02}", value);
}

std::vector<int> CreateIntList(int param) {
    std::vector<int> values;
    if (param <= 0) return values;
    const auto goal = static_cast<float>(param);
    for (float sum = 0; sum < goal; sum += goal / 20) values.push_back(FloorToInt(sum));
    values.push_back(param);
    return values;
}

std::vector<int> CreateIntListForResults(int param) {
    if (param == 0) return {0, 0};
    std::vector<int> values;
    const auto goal = static_cast<float>(param);
    for (float sum = 0; sum <= goal; sum += goal / (4 * std::pow(goal, 0.25f))) values.push_back(FloorToInt(sum));
    values.push_back(param);
    return values;
}

std::string ColorToHexString(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color32 GetColor(ByteView bytes) {
    if (bytes.size() < 3) throw std::out_of_range("A colour needs three bytes");
    return {bytes[0], bytes[1], bytes[2]};
}

}  // namespace vx::ConversionUtils
