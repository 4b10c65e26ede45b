/*
 * Files rows under the key of their place, so a row added again overwrites its earlier version,
 * and Build assembles the answer from copies, leaving the gathered rows as they were.
 */
#include "backend/game/Reply.h"

namespace vx::backend {

void Reply::Add(Tables& tables, const RowPlace& place, const TableSaveData& row) {
    tables[place.Table].Set(KeyOf(place.Owner, place.Key), row.ToRow());
}

void Reply::Append(DbTables table, const TableSaveData& row) {
    // The count so far stands in for the owner, so no appended row replaces another: after two
    // rows, the next is filed under 2.
    Add(changes, {table, changes[table].Count()}, row);
}

DatabaseChanges Reply::Build() const {
    DatabaseChanges result = shown;
    for (const auto& [table, keyed] : changes) {
        std::vector<JsonRow> rows = keyed.Values();
        if (table == DbTables::User && !CarriesSettings) rows.front().Remove(eServerField::User_Settings);
        result.AddChange(table, rows);
    }
    for (const auto& [table, keyed] : deleted) result.AddDeleted(table, JsonRow::ToJsonArray(keyed.Values()));
    for (const auto& [table, keyed] : userInfo) result.AddUserInfo(table, JsonRow::ToJsonArray(keyed.Values()));
    return result;
}

}  // namespace vx::backend
