/*
 * Joins parameter sets under unique keys and turns a session record into such a set.
 */
#include "services/analytics/EventData.h"

#include <algorithm>

#include "base/Log.h"

namespace vx {

void EventData::Add(const EventData& other) {
    for (const auto& entry : other.Entries) {
        // What was added before the clash stays: a, b joined with c, a, d ends as a, b, c.
        if (std::ranges::any_of(Entries, [&](const auto& own) { return own.first == entry.first; }))
            return Log::Error("EventData ERROR! Can't marge datas, key already exists! {}", entry.first);
        Entries.push_back(entry);
    }
}

EventData SessionInfo::GetEventData() const {
    return {{{"sessionID", sessionId},
             {"sessionCount", sessionCount},
             {"sessionElapsedTime", sessionElapsedTime},
             {"sessionFirstRun", sessionFirstRun},
             {"userId", userId}}};
}

}  // namespace vx
