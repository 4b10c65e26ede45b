/*
 * Picks the player's zone from the zone table. A saved id that the table still holds wins;
 * otherwise the device's offset from UTC is matched. The match is saved, so later calls return it
 * even after the device's clock has changed.
 */
#include "app/TimeZoneChoice.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/plain/SecuredPlayerPrefs.h"
#include "data/client/TimeZoneData.h"
#include "server/ServerManager.h"

namespace vx {
namespace {

constexpr const char* TimeZoneKey = "sp_tzns1";
constexpr int32_t FallbackZoneId = 1;

const TimeZoneData* FindZone(int32_t id) {
    const auto& zones = TimeZoneData::GetDatas();
    const auto found = std::ranges::find(zones, id, &TimeZoneData::Id);
    return found == zones.end() ? nullptr : *found;
}

const TimeZoneData* SavedZone() {
    try {
        return FindZone(SecuredPlayerPrefs::GetInt(TimeZoneKey, -1));
    } catch (const CryptoError& failure) {
        // A stored value that raises CryptoError counts as no choice, so the caller goes on to
        // replace it.
        Log::Exception(failure);
        return nullptr;
    }
}

}  // namespace

const TimeZoneData& TimeZoneForOffset(int hours) {
    // The table must hold zone 1 for offsets that no zone lists.
    const TimeZoneData* match = FindZone(FallbackZoneId);
    for (const TimeZoneData* zone : TimeZoneData::GetDatas())
        if (std::ranges::count(zone->ContainerTimeZones, hours) > 0) match = zone;
    return *match;
}

const TimeZoneData& GetDefaultTimeZoneData() {
    if (const TimeZoneData* saved = SavedZone()) return *saved;
    // A local offset of 2 hours under daylight saving is looked up as 1, so the season does not
    // change the zone.
    const TimeZoneData& zone = TimeZoneForOffset(Clock::LocalOffset().Hours() - (Clock::IsDaylightSaving() ? 1 : 0));
    SecuredPlayerPrefs::SetInt(TimeZoneKey, zone.Id);
    return zone;
}

void SetTimeZone(int32_t timeZoneId) {
    SecuredPlayerPrefs::SetInt(TimeZoneKey, timeZoneId);
    ServerManager::Instance()->SetTimeZone(timeZoneId);
}

}  // namespace vx
