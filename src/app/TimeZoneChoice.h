/// The region, by its clock, that the player is grouped into.
#pragma once

#include <cstdint>

namespace vx {

struct TimeZoneData;

/// The saved zone, or else the one for the device's standard time, which is then saved.
const TimeZoneData& GetDefaultTimeZoneData();
/// Saves the zone and names it in every later command.
void SetTimeZone(int32_t timeZoneId);

/// The last zone that stands for so many whole hours from UTC; zone 1 if none does.
const TimeZoneData& TimeZoneForOffset(int hours);

}  // namespace vx
