/// What one answer changes in the player's tables, and the rewards to show for it. Rewards are only shown: the state
/// itself changes through the rows alone.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Object.h"
#include "core/plain/SerializableDictionary.h"
#include "data/missions/MissionData.h"
#include "data/missions/ServerMissionSaveData.h"
#include "data/rewards/ServerReward.h"
#include "data/rewards/ServerRewardReason.h"
#include "server/protocol/DbTables.h"
#include "server/protocol/JsonRow.h"

namespace vx {

struct StringList {
    std::vector<std::string> L;
};
BOOST_DESCRIBE_STRUCT(StringList, (), (L))

struct RewardList {
    std::vector<ServerReward> Rew;

    /// The sum of all entries; none when there is no entry.
    std::optional<ServerReward> GetReward() const;
    std::optional<std::vector<ServerChestReward>> GetChestReward() const;
};
BOOST_DESCRIBE_STRUCT(RewardList, (), (Rew))

/// For each table, texts that are JSON themselves: an array of rows, or one row for the two list tables.
using SerializableJson = SerializableDictionary<DbTables, StringList>;
using SerializableReward = SerializableDictionary<ServerRewardReason, RewardList>;

/// Whether the table's texts are one row each, which the client appends, in place of arrays of rows.
constexpr bool IsListTable(DbTables table) {
    return table == DbTables::LastRaceInfos || table == DbTables::ClanSearch;
}

class DatabaseChanges {
public:
    SerializableJson Changes;
    SerializableJson Deleted;
    SerializableJson UserInfo;  ///< The rows of another player.
    std::optional<SerializableReward> Rewards;

    /// None when the reason is absent or has been shown.
    std::optional<ServerReward> GetReward(ServerRewardReason reason) const;
    std::optional<std::vector<ServerChestReward>> GetChestReward(ServerRewardReason reason) const;
    void AddShowedReward(ServerRewardReason reason) { showedRewards.push_back(reason); }
    bool IsRewardShowed(ServerRewardReason reason) const;
    /// One column of the table's changed rows. A row without the member gives nothing, one with an empty member "".
    std::vector<std::string> GetFields(DbTables table, eServerField field) const;

    // The server's side. The text "null" adds nothing.
    void AddChange(DbTables table, std::string json);
    void AddDeleted(DbTables table, std::string json);
    bool AddUserInfo(DbTables table, std::string json);
    /// Adds rows in the form that their table takes.
    void AddChange(DbTables table, std::span<const JsonRow> rows);
    void ClearChange(DbTables table) { Changes.Remove(table); }
    void AddReward(ServerRewardReason reason, ServerReward reward);

    // The mission progress that a command gathers on the server; it does not travel.
    void SetMissionRestriction(const MissionRestriction& restriction) { missionRestriction = restriction; }
    const std::optional<MissionRestriction>& GetMissionRestriction() const { return missionRestriction; }
    const ServerMissionSaveDataList& GetMissionSaveDataList() const { return missionSaveDataList; }
    void AddMissionSaveDataValue(const ServerMissionSaveDataList& scores) { missionSaveDataList.Add(scores); }
    void AddMissionSaveDataValue(MissionType type, float score) { missionSaveDataList.AddScore(type, score); }

private:
    const RewardList* FindUnshown(ServerRewardReason reason) const;

    std::vector<ServerRewardReason> showedRewards;
    ServerMissionSaveDataList missionSaveDataList;
    std::optional<MissionRestriction> missionRestriction;
};
BOOST_DESCRIBE_STRUCT(DatabaseChanges, (), (Changes, Deleted, UserInfo, Rewards))

void ReadJson(const JsonView& json, Ref<DatabaseChanges>& changes);
void WriteJson(JsonWriter& out, const Ref<DatabaseChanges>& changes);

}  // namespace vx
