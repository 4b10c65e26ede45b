#include "backend/storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <unordered_map>

#include "backend/storage/Schema.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/ScopeExit.h"

namespace vx::backend {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int SchemaVersion = std::size(Migrations);
/// Between copies of the log into the file, so that a lost or damaged log costs only about the last second of play, and
/// nothing once the server has been quiet for so long.
constexpr auto CheckpointInterval = std::chrono::seconds(1);

int VersionOf(SQLite::Database& sqlite) {
    return sqlite.execAndGet("PRAGMA user_version").getInt();
}

/// More than one write of SQLite's grows a file by: a page of the log, or a region of the log's index.
constexpr uintmax_t LargestGrowth = 64 << 10;

/// SQLite forgets the system's reason for some writes that fail at the limit on the size of files, or gives the reason
/// of a later step of its cleaning up, or takes the limit for a full disk. The limit is taken to be the cause when a
/// file of the database has come up to it.
std::optional<rlim_t> ReachedSizeLimit(const Path& file) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(file.string() + suffix, error);
        if (!error && size + LargestGrowth > limit.rlim_cur) return limit.rlim_cur;
    }
    return std::nullopt;
}

/// SQLite says what went wrong but not with which file, and does not tell its own faults from the disk's.
std::optional<FileError> AsFileError(const Path& file, int code, int systemError) {
    const auto because = [&](int error) { return std::generic_category().message(error); };
    const bool isRead = code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ;
    const bool isWrite = (code & 0xff) == SQLITE_FULL || ((code & 0xff) == SQLITE_IOERR && !isRead);
    if (const auto limit = isWrite ? ReachedSizeLimit(file) : std::nullopt)
        return FileError(
            file, fmt::format("cannot write: {} (the limit on the size of files is {} bytes)", because(EFBIG), *limit));
    switch (code & 0xff) {
        case SQLITE_FULL: return FileError(file, "cannot write: " + because(ENOSPC));
        case SQLITE_READONLY: return FileError(file, "cannot write: " + because(systemError ? systemError : EROFS));
        case SQLITE_CANTOPEN: return FileError(file, "cannot open: " + because(systemError ? systemError : EACCES));
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return FileError(file, "the saved progress is damaged");
        case SQLITE_IOERR:
            return FileError(file, fmt::format("cannot {}: {}", isRead ? "read" : "write",
                                               systemError ? because(systemError) : sqlite3_errstr(code)));
        default: return std::nullopt;
    }
}

[[noreturn]] void Fail(const Path& file, const SQLite::Exception& failure, sqlite3* handle) {
    if (auto onDisk = AsFileError(file, failure.getExtendedErrorCode(), handle ? sqlite3_system_errno(handle) : 0))
        throw *std::move(onDisk);
    throw failure;
}

/// Reads only, so that a file which cannot be used stays as it was found. Tells whether it holds a world.
bool CheckUsable(const Path& file) {
    if (!std::filesystem::exists(file)) return false;
    SQLite::Database sqlite(file.string(), SQLite::OPEN_READONLY);
    const int version = VersionOf(sqlite);
    if (version > SchemaVersion) throw FileError(file, "the saved progress is from a newer version of the game");
    const bool isForeign = version <= 0 && sqlite.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() > 0;
    if (isForeign || sqlite.execAndGet("PRAGMA quick_check(1)").getString() != "ok")
        throw FileError(file, "the saved progress is damaged");
    return version > 0;
}

void Migrate(SQLite::Database& sqlite) {
    for (int version = VersionOf(sqlite); version < SchemaVersion; ++version) {
        SQLite::Transaction transaction(sqlite);
        sqlite.exec(Migrations[version]);
        sqlite.exec(fmt::format("PRAGMA user_version = {}", version + 1));
        transaction.commit();
    }
}

}  // namespace

struct Database::Connection {
    explicit Connection(const Path& file)
        : File(file), Sqlite(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

    std::optional<SteadyClock::time_point> Due() const {
        if (copyDue && emptyDue) return std::min(*copyDue, *emptyDue);
        return copyDue ? copyDue : emptyDue;
    }

    void Tend() {
        const auto now = SteadyClock::now();
        if (emptyDue && now >= *emptyDue)
            Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
        else if (copyDue && now >= *copyDue)
            Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
    }

    /// Called by SQLite after each commit, in place of its own rule, which waits for a thousand pages.
    static int OnCommit(void* self, sqlite3*, const char*, int) {
        auto& connection = *static_cast<Connection*>(self);
        ++connection.Commits;
        const auto before = connection.Due();
        const auto now = SteadyClock::now();
        connection.emptyDue = now + CheckpointInterval;
        // A busy server's log is not emptied, as each commit's sync would then grow it, which costs more than writing
        // over it. Until the next commit writes over them, its copied frames could still bring back the pages of up
        // to a second before, were it cut short.
        if (now - connection.lastCopy >= CheckpointInterval)
            connection.Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
        else if (!connection.copyDue)
            connection.copyDue = connection.lastCopy + CheckpointInterval;
        if (connection.Wake && (!before || *connection.Due() < *before)) connection.Wake();
        return SQLITE_OK;
    }

    Path File;
    SQLite::Database Sqlite;
    std::unordered_map<const char*, SQLite::Statement> Prepared;
    std::function<void()> Wake;
    int64_t Commits = 0;

private:
    /// Moves what the log holds into the file, and empties the log if `mode` says so. Another connection's reading
    /// may hold some of it back; then, as when the disk fails, the rest is tried again a second later.
    void Checkpoint(int mode) {
        lastCopy = SteadyClock::now();
        int logged = 0, copied = 0;
        const int result = sqlite3_wal_checkpoint_v2(Sqlite.getHandle(), nullptr, mode, &logged, &copied);
        const auto again = std::optional(lastCopy + CheckpointInterval);
        const bool isDone = result == SQLITE_OK;
        copyDue = isDone && (mode == SQLITE_CHECKPOINT_TRUNCATE || copied >= logged) ? std::nullopt : again;
        if (mode == SQLITE_CHECKPOINT_TRUNCATE) emptyDue = isDone ? std::nullopt : again;
        if (isDone || result == SQLITE_BUSY) {
            if (std::exchange(isFailing, false)) Log::Info("The server's log is copied into its database again");
        } else if (!std::exchange(isFailing, true)) {
            const auto failure = AsFileError(File, result, sqlite3_system_errno(Sqlite.getHandle()));
            // The commits stand all the same, in the log.
            Log::Warning("The server's log cannot be copied into its database: {}",
                         failure ? failure->what() : sqlite3_errstr(result));
        }
    }

    /// The first commit copies the log at once.
    SteadyClock::time_point lastCopy;
    /// While some commits are in the log alone.
    std::optional<SteadyClock::time_point> copyDue;
    /// While the log holds anything: a second after the last commit.
    std::optional<SteadyClock::time_point> emptyDue;
    bool isFailing = false;
};

Database::Database(const Path& file) : file(file) {
    try {
        const bool wasMade = std::filesystem::exists(NoteOf(file));
        const bool holdsWorld = CheckUsable(file);
        if (wasMade && !holdsWorld) {
            const bool isMissing = !std::filesystem::exists(file);
            throw FileError(file, isMissing ? "the saved progress is missing"
                                            : "the saved progress is damaged, or the log beside it was lost");
        }
        connection = std::make_unique<Connection>(file);
        connection->Sqlite.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        Migrate(connection->Sqlite);
        // From here on the file itself holds the world, whatever becomes of its log.
        const int copied = sqlite3_wal_checkpoint_v2(connection->Sqlite.getHandle(), nullptr,
                                                     SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (copied != SQLITE_OK && copied != SQLITE_BUSY)
            throw AsFileError(file, copied, sqlite3_system_errno(connection->Sqlite.getHandle()))
                .value_or(FileError(file, sqlite3_errstr(copied)));
        sqlite3_wal_hook(connection->Sqlite.getHandle(), &Connection::OnCommit, connection.get());
        if (!wasMade)
            Files::Write(NoteOf(file), fmt::format("A world was made in {} on {}.\n", file.filename().string(),
                                                   Clock::UtcNow().ToString()));
    } catch (const SQLite::Exception& failure) {
        if (auto onDisk = AsFileError(file, failure.getExtendedErrorCode(),
                                      connection ? sqlite3_system_errno(connection->Sqlite.getHandle()) : 0))
            throw *std::move(onDisk);
        throw FileError(file, fmt::format("the saved progress cannot be opened ({})", failure.what()));
    }
}

Database::~Database() = default;

Path Database::NoteOf(const Path& file) {
    return file.string() + "-made";
}

void Database::Transact(const std::function<void()>& work) {
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        connection->Sqlite.tryExec("ROLLBACK");  // After some failures SQLite has rolled back by itself.
        throw;
    }
}

std::vector<SqlRow> Database::Select(Sql sql, SqlValues values) {
    auto& statement = connection->Prepared.try_emplace(sql.Text, connection->Sqlite, sql.Text).first->second;
    const ScopeExit reset([&] { statement.tryReset(); });
    int index = 0;
    for (const auto& value : values) std::visit([&](const auto& bound) { statement.bind(++index, bound); }, value);

    std::vector<SqlRow> rows;
    try {
        while (statement.executeStep()) {
            SqlRow& row = rows.emplace_back();
            for (int i = 0; i < statement.getColumnCount(); ++i) {
                const SQLite::Column column = statement.getColumn(i);
                row.push_back(column.isInteger() ? SqlCell{.Number = column.getInt64()}
                                                 : SqlCell{.Text = column.getString()});
            }
        }
    } catch (const SQLite::Exception& failure) {
        Fail(file, failure, connection->Sqlite.getHandle());
    }
    return rows;
}

std::optional<int64_t> Database::SelectNumber(Sql sql, SqlValues values) {
    const auto rows = Select(sql, values);
    return rows.empty() ? std::nullopt : std::optional(rows[0][0].Number);
}

std::optional<std::string> Database::SelectText(Sql sql, SqlValues values) {
    auto rows = Select(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0][0].Text));
}

int64_t Database::WriteCount() const {
    return connection->Sqlite.getTotalChanges();
}

int64_t Database::CommitCount() const {
    return connection->Commits;
}

std::optional<Database::SteadyTime> Database::LogDue() const {
    return connection->Due();
}

void Database::TendLog() {
    connection->Tend();
}

void Database::OnLogDueSooner(std::function<void()> wake) {
    connection->Wake = std::move(wake);
}

int64_t Database::GetCounter(const std::string& name) {
    return SelectNumber("SELECT value FROM counters WHERE name = ?", {name}).value_or(0);
}

void Database::SetCounter(const std::string& name, int64_t value) {
    Execute("REPLACE INTO counters VALUES (?, ?)", {name, value});
}

int64_t Database::IncrementCounter(const std::string& name) {
    const int64_t value = GetCounter(name) + 1;
    SetCounter(name, value);
    return value;
}

}  // namespace vx::backend
