/// Sets of event parameters, and the record of an analytics session.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vx {

struct EventData {
    using Value = std::variant<bool, int64_t, double, std::string>;

    /// In the order of their adding; no key stands twice.
    std::vector<std::pair<std::string, Value>> Entries;

    /// Stops, with an error in the log, at the first key that is here already.
    void Add(const EventData& other);
    friend EventData operator+(EventData left, const EventData& right) {
        left.Add(right);
        return left;
    }
};

struct SessionInfo {
    int64_t sessionId = 0;
    int64_t sessionCount = 0;
    int64_t sessionElapsedTime = 0;  ///< In milliseconds.
    bool sessionFirstRun = false;
    std::string userId;

    EventData GetEventData() const;
};

}  // namespace vx
