/*
 * Keeps rows of every kind in the one table `game_rows`, as JSON found by table, owner and key.
 * The templates in the header get the place from `PlaceOf` and pass it here. Board and score have
 * columns of their own, so that ranking parses no JSON.
 */
#include "backend/storage/RowStore.h"

#include <algorithm>

#include "server/protocol/JsonRow.h"

namespace vx::backend {

void RowStore::Parse(const std::string& json, TableSaveData& row) {
    const auto fields = JsonRow::ParseObject(json);
    if (!fields) throw std::runtime_error("A stored row is damaged");
    row.Init(*fields);
}

// Leaves `row` untouched when nothing is stored, which `Get` relies on to return its argument.
bool RowStore::Load(const RowPlace& place, TableSaveData& row) {
    const auto json = db.SelectText("SELECT json FROM game_rows WHERE kind = ? AND owner = ? AND key = ?",
                                    {ToInt(place.Table), place.Owner, place.Key});
    if (json) Parse(*json, row);
    return json.has_value();
}

// Prefix "0000000007/" takes in "0000000007/0000000002/" and stops short of "0000000008/". An
// empty prefix takes all the owner's keys.
std::vector<SqlRow> RowStore::Select(DbTables table, int64_t owner, const std::string& keyPrefix) {
    // A key goes on with a digit, and "~" sorts after those.
    return db.Select("SELECT json FROM game_rows WHERE kind = ? AND owner = ? AND key >= ? AND key < ? ORDER BY key",
                     {ToInt(table), owner, keyPrefix, keyPrefix + '~'});
}

// An empty board becomes NULL, which no `board = ?` matches.
void RowStore::Store(const RowPlace& place, const TableSaveData& row) {
    db.Execute("REPLACE INTO game_rows VALUES (?, ?, ?, NULLIF(?, ''), ?, ?)",
               {ToInt(place.Table), place.Owner, place.Key, place.Board, place.Score, row.ToRow().ToJsonObject()});
}

void RowStore::Erase(const RowPlace& place) {
    db.Execute("DELETE FROM game_rows WHERE kind = ? AND owner = ? AND key = ?",
               {ToInt(place.Table), place.Owner, place.Key});
}

std::vector<BoardEntry> RowStore::Ranking(DbTables table, const std::string& board) {
    std::vector<BoardEntry> ranking;
    for (const SqlRow& row :
         db.Select("SELECT owner, score FROM game_rows WHERE kind = ? AND board = ? ORDER BY score DESC, owner",
                   {ToInt(table), board}))
        ranking.push_back({row[0].Number, row[1].Number});
    return ranking;
}

// The rank is the position, so equal scores do not share one: 50, 40, 40 rank 1, 2, 3.
int RankOf(const std::vector<BoardEntry>& ranking, int64_t owner) {
    const auto entry = std::ranges::find(ranking, owner, &BoardEntry::Owner);
    return entry == ranking.end() ? 0 : static_cast<int>(entry - ranking.begin()) + 1;
}

}  // namespace vx::backend
