/// The ways in which tests and the driver make the server misbehave.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "backend/LocalServer.h"

namespace vx::backend {

/// Shared by the threads that serve and the one that sets the faults.
class Faults {
public:
    std::atomic<bool> IsInMaintenance = false;
    std::atomic<int> RepliesToDrop = 0;
    std::atomic<double> ReplyDelaySeconds = 0;
    std::atomic<backend::CountryLookup> CountryLookup = backend::CountryLookup::Working;

    std::optional<std::string> ServerVersion() const;
    void SetServerVersion(std::optional<std::string> version);

    /// Whether this reply is one of those to drop.
    bool TakeDrop();
    /// Returns once the delay has passed on the game's clock, or has been taken away.
    void HoldReply();
    int HeldReplies() const;

private:
    mutable std::mutex mutex;
    std::optional<std::string> serverVersion = "1";
    std::multiset<double> releaseTimes;
};

}  // namespace vx::backend
