/*
 * Gathers the row changes and rewards of one answer and reads them back on the other side. The
 * adders file JSON texts by table and rewards by reason. The described members travel as JSON,
 * while the list of shown rewards stays local. Both reward getters go through `FindUnshown`, so
 * after `AddShowedReward` a reason gives nothing although its entries are still there.
 */
#include "server/protocol/DatabaseChanges.h"

#include <algorithm>

namespace vx {
namespace {

bool AddText(SerializableJson& texts, DbTables table, std::string json) {
    // This comes before `texts[table]`, so that a "null" leaves no empty list under the table.
    if (json == "null") return false;
    texts[table].L.push_back(std::move(json));
    return true;
}

}  // namespace

std::optional<ServerReward> RewardList::GetReward() const {
    if (Rew.empty()) return std::nullopt;
    ServerReward sum;
    for (const ServerReward& reward : Rew) sum = sum + reward;
    return sum;
}

std::optional<std::vector<ServerChestReward>> RewardList::GetChestReward() const {
    if (Rew.empty()) return std::nullopt;
    std::vector<ServerChestReward> chests;
    // Entries without chests add nothing, so the result can be an empty list, which is not the
    // same as the none for a reason without entries.
    for (const ServerReward& reward : Rew) std::ranges::copy(reward.ChestRewards, std::back_inserter(chests));
    return chests;
}

const RewardList* DatabaseChanges::FindUnshown(ServerRewardReason reason) const {
    return Rewards && !IsRewardShowed(reason) ? Rewards->Find(reason) : nullptr;
}

std::optional<ServerReward> DatabaseChanges::GetReward(ServerRewardReason reason) const {
    const RewardList* rewards = FindUnshown(reason);
    return rewards ? rewards->GetReward() : std::nullopt;
}

std::optional<std::vector<ServerChestReward>> DatabaseChanges::GetChestReward(ServerRewardReason reason) const {
    const RewardList* rewards = FindUnshown(reason);
    return rewards ? rewards->GetChestReward() : std::nullopt;
}

bool DatabaseChanges::IsRewardShowed(ServerRewardReason reason) const {
    return std::ranges::find(showedRewards, reason) != showedRewards.end();
}

std::vector<std::string> DatabaseChanges::GetFields(DbTables table, eServerField field) const {
    std::vector<std::string> column;
    const StringList* texts = Changes.Find(table);
    const ServerFieldData* names = ServerField::Find(field);
    if (!texts || !names) return column;
    for (const std::string& json : texts->L) {
        for (const JsonRow& row : JsonRow::ParseArray(json)) {
            const std::string* text = row.FindMember(names->TableFieldName);
            // Only a missing member sends the search on to the alias. An empty one counts as
            // found, unlike in `JsonRow::FindText`.
            if (!text) text = row.FindMember(names->TableFieldNameAlias);
            if (text) column.push_back(*text);
        }
    }
    return column;
}

void DatabaseChanges::AddChange(DbTables table, std::string json) {
    AddText(Changes, table, std::move(json));
}

void DatabaseChanges::AddChange(DbTables table, std::span<const JsonRow> rows) {
    // Two rows for `Vehicles` become one text with an array of two; for `ClanSearch` they become
    // two texts of one object each. An empty span still adds an empty array to an ordinary table
    // but nothing to a list table.
    if (!IsListTable(table)) return AddChange(table, JsonRow::ToJsonArray(rows));
    for (const JsonRow& row : rows) AddChange(table, row.ToJsonObject());
}

void DatabaseChanges::AddDeleted(DbTables table, std::string json) {
    AddText(Deleted, table, std::move(json));
}

bool DatabaseChanges::AddUserInfo(DbTables table, std::string json) {
    return AddText(UserInfo, table, std::move(json));
}

void DatabaseChanges::AddReward(ServerRewardReason reason, ServerReward reward) {
    if (!Rewards) Rewards.emplace();
    (*Rewards)[reason].Rew.push_back(std::move(reward));
}

void ReadJson(const JsonView& json, Ref<DatabaseChanges>& changes) {
    changes = MakeRef<DatabaseChanges>(json.As<DatabaseChanges>());
}

void WriteJson(JsonWriter& out, const Ref<DatabaseChanges>& changes) {
    // Writes the object itself and not the reference, so `changes` must point to one.
    out.Value(*changes);
}

}  // namespace vx
