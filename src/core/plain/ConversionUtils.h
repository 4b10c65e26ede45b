/// Store prices, durations, remaining times and colours as the screens show them.
/// `TimeUtils` has functions of the same names with other results and another order of arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "base/Math.h"
#include "core/plain/FormatUtil.h"
#include "core/plain/ListUtils.h"
#include "core/plain/TimeUtils.h"

namespace vx::ConversionUtils {

/// A store's price text turned into the price before a discount of `priceDrop` percent, ending in 9 or .99; empty when
/// the text holds no number.
std::string GetFormattedPrice(int priceDrop, std::string_view formattedPrice);
/// The number in a store's price text, or -1.
float GetPrice(std::string_view formattedPrice);

using TimeUtils::GetFormattedTime;
using TimeUtils::TimeToStr;
/// "2d 1h 02m 05s", without the parts that are zero.
std::string GetFormattedTime2(float timer, bool needMin, bool needSec);
/// "2  days 01:01:01", or "49:01:01" without days. Hours that are zero show only when needed.
std::string GetFormattedTime3(float timer, bool needDays, bool needHours);
/// "1 h 05m", "5m" or "30s".
std::string GetFormattedTime4(float timer);
/// The two largest parts, "2d 05h" or "05m 30s"; "-" for no time.
std::string GetFormattedTime5(TimeSpan span, bool showZeroHour);
/// Rounded to the largest unit, "5h"; "-" for no time.
std::string GetFormattedDuration(TimeSpan span);
/// "1:05.250".
std::string GetFormattedTimeMillisec(float timer);

/// Seconds until the date, by the device's local clock or by the server's.
double GetRemainingTime(DateTime date);
double GetRemainingTime(DateTime date, DateTime serverTime);
/// "75:00".
std::string GetFormattedRemainingTime(DateTime date);
/// "1  day 01:01:01".
std::string GetFormattedRemainingTime(DateTime date, DateTime serverTime);
/// "1d 1h 01m ".
std::string GetFormattedRemainingTime2(DateTime date, DateTime serverTime);
/// "1d 1h ", and in the last hour "05m ".
std::string GetFormattedRemainingTime3(DateTime date, DateTime serverTime);

/// Two truncated decimals after a comma, unless both are zero.
std::string FormatFloat(float value);
/// At least two digits.
std::string IntAddLeadingZeroFloat(int value);
using FormatUtil::IntAddLeadingZero;

/// Steps for counting up from 0 to `param`: twenty of them, or for results more the larger it is.
std::vector<int> CreateIntList(int param);
std::vector<int> CreateIntListForResults(int param);

/// "RRGGBB".
std::string ColorToHexString(Color color);
/// From the first three bytes; fewer throw std::out_of_range.
Color32 GetColor(ByteView bytes);

/// Settles the places from the first up; `ListUtils::Shuffle` goes the other way.
template <class Array>
Array& ShuffleArray(Array& array, SeededRandom& random) {
    const int length = static_cast<int>(std::size(array));
    for (int i = 0; i < length - 1; ++i) ListUtils::Swap(array, i, random.Next(i, length));
    return array;
}

template <class Array>
Array& ShuffleArray(Array& array, int seed) {
    SeededRandom random(seed);
    return ShuffleArray(array, random);
}

using ListUtils::RemoveDuplicates;

}  // namespace vx::ConversionUtils
