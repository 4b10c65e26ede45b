/// The server's SQLite file. Statements are literals and values are bound, so no input can become SQL.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Files.h"

namespace vx::backend {

/// The text of a statement, which only a constant can be.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}
    const char* Text;
};

using SqlValues = std::initializer_list<std::variant<int64_t, std::string>>;

/// One column of a result; the member that its type does not fill stays empty.
struct SqlCell {
    int64_t Number = 0;
    std::string Text;
};
using SqlRow = std::vector<SqlCell>;

/// For one thread at a time. A failure of the file or its disk throws a `FileError` that names the file.
class Database {
public:
    /// Makes the file, or migrates it to the present schema. One that is damaged, foreign or newer is left as it is
    /// and reported by a `FileError`, as is a file that is missing or empty although a world was made in it: a note
    /// beside it, written once the file first holds its tables, tells the two apart.
    explicit Database(const Path& file);
    ~Database();

    /// On the disk when it returns, and undone when `work` throws.
    void Transact(const std::function<void()>& work);

    void Execute(Sql sql, SqlValues values = {}) { Select(sql, values); }
    std::vector<SqlRow> Select(Sql sql, SqlValues values = {});
    /// The first column of the first row.
    std::optional<int64_t> SelectNumber(Sql sql, SqlValues values = {});
    std::optional<std::string> SelectText(Sql sql, SqlValues values = {});

    /// Grows with every row that is written.
    int64_t WriteCount() const;
    /// Grows with every commit that writes anything.
    int64_t CommitCount() const;

    using SteadyTime = std::chrono::steady_clock::time_point;
    /// When `TendLog` is to be called next, while the log holds anything. A commit goes into the file with the first
    /// commit that follows a second or more after the last copy, or else a second after that copy by `TendLog`; and a
    /// second after the last commit, `TendLog` copies the log and empties it, so that a quiet server's log holds
    /// nothing that a damaged log could lose or bring back.
    std::optional<SteadyTime> LogDue() const;
    /// Does what is due. A copy that fails is logged and tried again a second later.
    void TendLog();
    /// Called on the committing thread when a commit brings `LogDue` sooner.
    void OnLogDueSooner(std::function<void()> wake);

    /// Named numbers, which start at 0.
    int64_t GetCounter(const std::string& name);
    void SetCounter(const std::string& name, int64_t value);
    int64_t IncrementCounter(const std::string& name);

    /// Beside the file; its presence means that the file held a world.
    static Path NoteOf(const Path& file);

private:
    struct Connection;
    Path file;
    std::unique_ptr<Connection> connection;
};

}  // namespace vx::backend
