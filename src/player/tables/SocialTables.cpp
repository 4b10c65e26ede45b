/*
 * Looks up, groups and deletes the rows for the leaderboard, clans and messages. A row's key comes
 * from its own fields, so a lookup or a deletion must supply the same parts. Message rewards work
 * differently: their rows are gathered into one list per message, which is rebuilt at each update
 * and summed up by `GetReward`.
 */
#include "player/tables/SocialTables.h"

#include <fmt/format.h>

#include "server/protocol/JsonRow.h"

namespace vx {
namespace {

using JSONExtensions::GetLongField;
using JSONExtensions::GetUIntField;

// Shared by `Get` and `KeyOf`, so that a result is sought under the key it was filed under. Clan
// 12 and seed "w5" give "_c12_sw5_".
std::string ResultKey(int64_t clanId, const std::string& seed) {
    return fmt::format("_c{}_s{}_", clanId, seed);
}

}  // namespace

Ref<GlobalLeaderboardSaveData> DBTableData_GlobalLeaderboard::Get(int64_t userId) {
    return GetOrAdd(GlobalLeaderboardSaveData(userId));
}

Ref<ClanMemberSaveData> DBTableData_ClanMembers::Get(int64_t clanId, int64_t userId) {
    return GetOrAdd({clanId, userId});
}

DBTableData_ClanMembers::Rows DBTableData_ClanMembers::GetMembers(int64_t clanId) const {
    return Where([=](const ClanMemberSaveData& row) { return row.ClanId == clanId; });
}

void DBTableData_ClanMembers::ClearMembers(int64_t clanId) {
    // The matching rows are collected first and removed afterwards, so the search does not run
    // over a table that is shrinking.
    RemoveAll(GetMembers(clanId));
}

std::string DBTableData_ClanMembers::KeyOf(const ClanMemberSaveData& row) const {
    return fmt::format("_{}_{}_", row.ClanId, row.UserId);
}

void DBTableData_ClanMembers::DeleteRow(const JsonRow& json) {
    // A row holding just the two ids is enough, because `KeyOf` uses nothing else: clan 12 and
    // user 7 give "_12_7_".
    Remove({GetLongField(json, eServerField::ClanMember_ClanId), GetLongField(json, eServerField::ClanMember_UserId)});
}

Ref<ClanLeagueActivitySaveData> DBTableData_ClanLeagueActivity::Get(int64_t clanId, int64_t userId, ClanLeagueTier tier,
                                                                    const std::string& seed) {
    return GetOrAdd({clanId, userId, tier, seed});
}

std::string DBTableData_ClanLeagueActivity::KeyOf(const ClanLeagueActivitySaveData& row) const {
    // The tier is left out, so asking again with another tier means the same row.
    return fmt::format("{}_{}_{}", row.ClanId, row.Seed, row.UserId);
}

Ref<ClanLeagueResultSaveData> DBTableData_ClanLeagueResults::Get(int64_t clanId, const std::string& seed) const {
    // Searches without adding, unlike the `Get` methods above.
    return Find(ResultKey(clanId, seed));
}

DBTableData_ClanLeagueResults::Rows DBTableData_ClanLeagueResults::GetResults(int64_t clanId) const {
    return Where([=](const ClanLeagueResultSaveData& row) { return row.ClanId == clanId; });
}

std::string DBTableData_ClanLeagueResults::KeyOf(const ClanLeagueResultSaveData& row) const {
    return ResultKey(row.ClanId, row.Seed);
}

void DBTableData_Messages::DeleteRow(const JsonRow& json) {
    // An id that the table does not hold is ignored.
    if (const auto message = Find(GetUIntField(json, eServerField::Message_Id))) Remove(*message);
}

void DBTableData_MessageReward::Update(std::string_view json) {
    // Must come before the rows are read: `UpdateRow` only appends, so lines left from an earlier
    // update would count twice in the reward.
    lines.Clear();
    IDBTable_Data::Update(json);
}

void DBTableData_MessageReward::UpdateRow(const JsonRow& json) {
    const auto line = ReadRow<MessageRewardSaveData>(json);
    // Two lines with the message id 40 end up in one list of two.
    lines[line->MessageId].Items.push_back(line);
}

void DBTableData_MessageReward::DeleteRow(const JsonRow& json) {
    // Drops all lines of the message at once, not a single one.
    lines.Remove(GetUIntField(json, eServerField::MessageReward_MessageId));
}

std::optional<ServerReward> DBTableData_MessageReward::GetReward(uint32_t messageId) const {
    const MessageRewardSaveDataList* list = lines.Find(messageId);
    // A message without lines gives no reward at all, which callers can tell from an empty one.
    return list ? std::optional(list->GetReward()) : std::nullopt;
}

}  // namespace vx
