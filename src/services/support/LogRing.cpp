/*
 * Keeps the newest ten lines in a queue and copies them to and from numbered preference keys.
 */
#include "services/support/LogRing.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "base/Text.h"

namespace vx {

void LogRing::Add(const std::string& message) {
    const DateTime now = Clock::Now();
    entries.push_back(fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}:{}:{}", now.Month(), now.Day(), now.Year(),
                                  now.Hour(), now.Minute(), now.Second(), Settings::Get("ApplicationVersion"),
                                  text::RepairUtf8(message)));
    // One line is added per call, so removing one restores the limit.
    if (entries.size() > Capacity) entries.pop_front();
}

void LogRing::Load() {
    constexpr std::string_view None = "none";
    entries.clear();
    // Reads keys from index 0 up to the first missing one, so saved entries must have no gaps.
    while (entries.size() < Capacity) {
        std::string entry = Preferences::GetString(Key(entries.size()), None);
        if (entry == None) break;
        entries.push_back(std::move(entry));
    }
}

void LogRing::Save() const {
    // A preference that cannot be written logs an error, which may land in this very ring.
    const std::deque<std::string> saved = entries;
    // Visits all ten keys: with three entries it writes 0 to 2 and deletes 3 to 9, which `Load`
    // would otherwise read as current.
    for (size_t i = 0; i < Capacity; ++i)
        i < saved.size() ? Preferences::SetString(Key(i), saved[i]) : Preferences::DeleteKey(Key(i));
}

}  // namespace vx
