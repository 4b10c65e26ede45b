/// Keeps the client's own row types, in the JSON in which they travel. Rows are values: a change counts once it is put.
#pragma once

#include <optional>
#include <vector>

#include "backend/storage/Database.h"
#include "backend/storage/RowPlace.h"

namespace vx::backend {

struct BoardEntry {
    int64_t Owner = 0;
    int64_t Score = 0;
};

class RowStore {
public:
    explicit RowStore(Database& database) : db(database) {}

    /// The stored row that has the key of `row`.
    template <class Row>
    std::optional<Row> Find(Row row) {
        return Load(PlaceOf(row), row) ? std::optional(std::move(row)) : std::nullopt;
    }
    /// The same, or else `row` itself.
    template <class Row>
    Row Get(Row row) {
        Load(PlaceOf(row), row);
        return row;
    }
    /// For the tables that hold one row an owner.
    template <class Row>
    std::optional<Row> FindOf(int64_t owner) {
        Row row;
        return Load({PlaceOf(row).Table, owner}, row) ? std::optional(std::move(row)) : std::nullopt;
    }
    /// In the order of their keys.
    template <class Row>
    std::vector<Row> List(int64_t owner, const std::string& keyPrefix = "") {
        std::vector<Row> rows;
        for (const SqlRow& found : Select(PlaceOf(Row()).Table, owner, keyPrefix))
            Parse(found[0].Text, rows.emplace_back());
        return rows;
    }

    void Put(const auto& row) { Store(PlaceOf(row), row); }
    void Remove(const auto& row) { Erase(PlaceOf(row)); }

    /// The highest score first; of equal ones, the lower id.
    std::vector<BoardEntry> Ranking(DbTables table, const std::string& board);

private:
    static void Parse(const std::string& json, TableSaveData& row);
    bool Load(const RowPlace& place, TableSaveData& row);
    std::vector<SqlRow> Select(DbTables table, int64_t owner, const std::string& keyPrefix);
    void Store(const RowPlace& place, const TableSaveData& row);
    void Erase(const RowPlace& place);

    Database& db;
};

/// From 1; 0 for an owner who is not on the board.
int RankOf(const std::vector<BoardEntry>& ranking, int64_t owner);

}  // namespace vx::backend
