/*
 * Keeps the faults that serving threads consult, with one mutex over the version and the release
 * times, while the atomics can be set without it.
 */
#include "backend/web/Faults.h"

#include <thread>

#include "base/Clock.h"

namespace vx::backend {

std::optional<std::string> Faults::ServerVersion() const {
    const std::lock_guard lock(mutex);
    return serverVersion;
}

void Faults::SetServerVersion(std::optional<std::string> version) {
    const std::lock_guard lock(mutex);
    serverVersion = std::move(version);
}

bool Faults::TakeDrop() {
    const std::lock_guard lock(mutex);
    // The lock spans test and decrement, so two serving threads cannot both take the last drop.
    if (RepliesToDrop <= 0) return false;
    --RepliesToDrop;
    return true;
}

void Faults::HoldReply() {
    if (ReplyDelaySeconds <= 0) return;
    std::unique_lock lock(mutex);
    // The release time is fixed on entry; a later change of delay matters only if it reaches zero.
    const auto release = releaseTimes.insert(Clock::RealTime() + ReplyDelaySeconds);
    // The virtual clock tells nobody when it moves.
    while (ReplyDelaySeconds > 0 && Clock::RealTime() < *release) {
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lock.lock();
    }
    releaseTimes.erase(release);
}

int Faults::HeldReplies() const {
    const std::lock_guard lock(mutex);
    if (ReplyDelaySeconds <= 0) return 0;
    return static_cast<int>(std::distance(releaseTimes.upper_bound(Clock::RealTime()), releaseTimes.end()));
}

}  // namespace vx::backend
