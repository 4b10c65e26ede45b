/// Does for the database's log what falls due when no commit comes to do it: copies it into the file a second after the
/// last copy, and empties it a second after the last commit, so that a quiet server keeps no commit in its log alone.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vx::backend {

class Database;

/// Its thread takes the lock that commands take, and so never copies while a command is under way.
class LogCopier {
public:
    /// `commands` is held by whoever uses `db`.
    LogCopier(Database& db, std::mutex& commands);
    /// Waits for a copy that is under way.
    ~LogCopier();

private:
    void Run(const std::stop_token& stop);

    Database& db;
    std::mutex& commands;
    std::condition_variable_any wake;
    std::jthread thread;
};

}  // namespace vx::backend
