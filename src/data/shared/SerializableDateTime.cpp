#include "data/shared/SerializableDateTime.h"

namespace vx {

DateTime SerializableDateTime::DateTime() const {
    return HasValue() ? vx::DateTime(Year, Month, Day, Hour) : vx::DateTime::MinValue();
}

int SerializableDateTime::SeasonOf(vx::DateTime date) const {
    const vx::DateTime first = DateTime();
    return (date.Year() - first.Year()) * 12 + date.Month() - first.Month() + 1;
}

}  // namespace vx
