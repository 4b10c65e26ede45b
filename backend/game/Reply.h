/// Gathers the rows and rewards of one answer. A row that is added again keeps its place and takes the later values.
#pragma once

#include <vector>

#include "backend/storage/RowPlace.h"
#include "server/protocol/DatabaseChanges.h"
#include "server/protocol/JsonRow.h"

namespace vx::backend {

class Reply {
public:
    void Send(const auto& row) { Add(changes, PlaceOf(row), row); }
    void SendAll(const auto& rows) {
        for (const auto& row : rows) Send(row);
    }
    void SendDeleted(const auto& row) { Add(deleted, PlaceOf(row), row); }
    /// A row for the picture of another player.
    void SendUserInfo(const auto& row) { Add(userInfo, PlaceOf(row), row); }
    /// For the two tables to which the client appends.
    void Append(DbTables table, const TableSaveData& row);
    void Show(ServerRewardReason reason, ServerReward reward) { shown.AddReward(reason, std::move(reward)); }

    DatabaseChanges Build() const;

    /// The packed settings travel only on demand: they would overwrite edits that the client has not yet sent.
    bool CarriesSettings = false;

private:
    using Tables = SerializableDictionary<DbTables, SerializableDictionary<std::string, JsonRow>>;

    static void Add(Tables& tables, const RowPlace& place, const TableSaveData& row);

    Tables changes;
    Tables deleted;
    Tables userInfo;
    DatabaseChanges shown;
};

}  // namespace vx::backend
