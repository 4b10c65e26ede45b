/// The regions that players are grouped into by their clock. Zone 1 is the fallback.
#pragma once

#include <string>
#include <vector>

#include "data/IData.h"

namespace vx {

struct TimeZoneData : IData<TimeZoneData> {
    int32_t Id = 0;
    std::string Name;
    int32_t UTCOffsetInHour = 0;
    std::vector<int32_t> ContainerTimeZones;  ///< The offsets from UTC, in hours, that this zone stands for.
};
BOOST_DESCRIBE_STRUCT(TimeZoneData, (), (Id, Name, UTCOffsetInHour, ContainerTimeZones))

}  // namespace vx
