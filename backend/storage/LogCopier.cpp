#include "backend/storage/LogCopier.h"

#include "backend/storage/Database.h"

namespace vx::backend {

LogCopier::LogCopier(Database& db, std::mutex& commands) : db(db), commands(commands) {
    {
        const std::lock_guard lock(commands);
        // A commit calls it under the same lock.
        db.OnLogDueSooner([this] { wake.notify_one(); });
    }
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

LogCopier::~LogCopier() {
    thread.request_stop();
    thread.join();
    const std::lock_guard lock(commands);
    db.OnLogDueSooner({});
}

void LogCopier::Run(const std::stop_token& stop) {
    std::unique_lock lock(commands);
    while (!stop.stop_requested()) {
        const auto due = db.LogDue();
        if (!due)
            wake.wait(lock, stop, [&] { return db.LogDue().has_value(); });
        else if (std::chrono::steady_clock::now() < *due)
            // A commit in the meantime may do what was due, and move it on.
            wake.wait_until(lock, stop, *due, [&] { return db.LogDue() != due; });
        else
            db.TendLog();
    }
}

}  // namespace vx::backend
