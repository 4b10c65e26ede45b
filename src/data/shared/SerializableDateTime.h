/// A date to the hour, as the balance data holds it.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "base/DateTime.h"

namespace vx {

struct SerializableDateTime {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;

    bool HasValue() const { return Year != 0 && Month != 0 && Day != 0; }
    /// Whether the calendar has this date.
    bool IsValid() const;
    /// The least date when it has no value.
    vx::DateTime DateTime() const;
    /// Counts calendar months, with this date's own as 1.
    int SeasonOf(vx::DateTime date) const;
};
BOOST_DESCRIBE_STRUCT(SerializableDateTime, (), (Year, Month, Day, Hour))

}  // namespace vx
