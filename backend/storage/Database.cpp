#include "backend/storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <system_error>
#include <unordered_map>

#include "backend/storage/Schema.h"
#include "base/ScopeExit.h"

namespace vx::backend {
namespace {

constexpr int SchemaVersion = std::size(Migrations);

int VersionOf(SQLite::Database& sqlite) {
    return sqlite.execAndGet("PRAGMA user_version").getInt();
}

/// SQLite says what went wrong but not with which file, and does not tell its own faults from the disk's.
std::optional<FileError> AsFileError(const Path& file, int code, int systemError) {
    const auto because = [&](int error) { return std::generic_category().message(error); };
    switch (code & 0xff) {
        case SQLITE_FULL: return FileError(file, "cannot write: " + because(ENOSPC));
        case SQLITE_READONLY: return FileError(file, "cannot write: " + because(systemError ? systemError : EROFS));
        case SQLITE_CANTOPEN: return FileError(file, "cannot open: " + because(systemError ? systemError : EACCES));
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return FileError(file, "the saved progress is damaged");
        case SQLITE_IOERR: {
            const bool isRead = code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ;
            return FileError(file, fmt::format("cannot {}: {}", isRead ? "read" : "write",
                                               systemError ? because(systemError) : sqlite3_errstr(code)));
        }
        default: return std::nullopt;
    }
}

[[noreturn]] void Fail(const Path& file, const SQLite::Exception& failure, sqlite3* handle) {
    if (auto onDisk = AsFileError(file, failure.getExtendedErrorCode(), handle ? sqlite3_system_errno(handle) : 0))
        throw *std::move(onDisk);
    throw failure;
}

/// Reads only, so that a file which cannot be used stays as it was found.
void CheckUsable(const Path& file) {
    SQLite::Database sqlite(file.string(), SQLite::OPEN_READONLY);
    const int version = VersionOf(sqlite);
    if (version > SchemaVersion) throw FileError(file, "the saved progress is from a newer version of the game");
    const bool isForeign = version <= 0 && sqlite.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() > 0;
    if (isForeign || sqlite.execAndGet("PRAGMA quick_check(1)").getString() != "ok")
        throw FileError(file, "the saved progress is damaged");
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
    explicit Connection(const Path& file) : Sqlite(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

    SQLite::Database Sqlite;
    std::unordered_map<const char*, SQLite::Statement> Prepared;
};

Database::Database(const Path& file) : file(file) {
    try {
        if (std::filesystem::exists(file)) CheckUsable(file);
        connection = std::make_unique<Connection>(file);
        connection->Sqlite.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        Migrate(connection->Sqlite);
    } catch (const SQLite::Exception& failure) {
        if (auto onDisk = AsFileError(file, failure.getExtendedErrorCode(),
                                      connection ? sqlite3_system_errno(connection->Sqlite.getHandle()) : 0))
            throw *std::move(onDisk);
        throw FileError(file, fmt::format("the saved progress cannot be opened ({})", failure.what()));
    }
}

Database::~Database() = default;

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
