/*
 * Checks a stored date, converts it and counts seasons from it.
 */
#include "data/shared/SerializableDateTime.h"

namespace vx {

bool SerializableDateTime::IsValid() const {
    // Year and month are tested first, so DaysInMonth is asked only about real months.
    return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 &&
           Day <= vx::DateTime::DaysInMonth(Year, Month) && Hour >= 0 && Hour < 24;
}

DateTime SerializableDateTime::DateTime() const {
    return HasValue() ? vx::DateTime(Year, Month, Day, Hour) : vx::DateTime::MinValue();
}

int SerializableDateTime::SeasonOf(vx::DateTime date) const {
    const vx::DateTime first = DateTime();
    // From November 2023, February 2024 is 12 + 2 - 11 + 1 = 4.
    return (date.Year() - first.Year()) * 12 + date.Month() - first.Month() + 1;
}

}  // namespace vx
