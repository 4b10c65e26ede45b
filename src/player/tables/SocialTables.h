/// The tables of leagues, leaderboards, clans and the inbox.
#pragma once

#include <optional>
#include <string>

#include "player/rows/ClanLeagueSaveData.h"
#include "player/rows/LeagueSaveData.h"
#include "player/rows/MessageSaveData.h"
#include "player/tables/TableKinds.h"

namespace vx {

/// The entries of a league's seasons, by the id of the player or the clan that `IdField` holds, and the season's seed.
template <class Row, auto IdField>
class SeasonTable : public DictionaryTable<std::string, Row> {
public:
    Ref<Row> Get(int64_t id, const std::string& seed) { return this->GetOrAdd({id, seed}); }

    /// The entries of one season.
    std::vector<Ref<Row>> GetMembers(const std::string& seed) const {
        return this->Where([&](const Row& row) { return row.Seed == seed; });
    }
    void ClearMembers(const std::string& seed) { this->RemoveAll(GetMembers(seed)); }

    std::vector<Ref<Row>> GetNotRewardedLeagues(int64_t id, const std::string& currentSeed) const {
        return this->Where(
            [&](const Row& row) { return row.*IdField == id && !row.Rewarded && row.Seed != currentSeed; });
    }
    void RemoveNotRewardedLeague(int64_t id, const std::string& seed) { this->Remove({id, seed}); }

protected:
    std::string KeyOf(const Row& row) const override { return std::to_string(row.*IdField) + '_' + row.Seed; }
};

using DBTableData_League = SeasonTable<LeagueSaveData, &LeagueSaveData::UserId>;

class DBTableData_ClanLeague : public SeasonTable<ClanLeagueSaveData, &ClanLeagueSaveData::ClanId> {
public:
    Rows GetClans(const std::string& seed) const { return GetMembers(seed); }
};

class DBTableData_GlobalLeaderboard : public NonZeroKeyTable<GlobalLeaderboardSaveData, &LeagueSaveDataBase::UserId> {
public:
    Ref<GlobalLeaderboardSaveData> Get(int64_t userId);
};

using DBTableData_FriendLeaderboard = NonZeroKeyTable<FriendLeaderboardSaveData, &LeagueSaveDataBase::UserId>;
using DBTableData_ClanSearch = ListTable<ClanSaveData>;

class DBTableData_Clan : public NonZeroKeyTable<ClanSaveData, &ClanSaveData::ClanId> {
public:
    /// Empty on a miss.
    Ref<ClanSaveData> Get(int64_t clanId) const { return Find(clanId); }
};

class DBTableData_ClanMembers : public DictionaryTable<std::string, ClanMemberSaveData> {
public:
    Ref<ClanMemberSaveData> Get(int64_t clanId, int64_t userId);
    Rows GetMembers(int64_t clanId) const;
    void ClearMembers(int64_t clanId);

protected:
    std::string KeyOf(const ClanMemberSaveData& row) const override;
    bool IsStorable(const ClanMemberSaveData& row) const override { return row.ClanId != 0; }
    void DeleteRow(const JsonRow& json) override;
};

class DBTableData_ClanLeagueActivity : public DictionaryTable<std::string, ClanLeagueActivitySaveData> {
public:
    /// The tier is that of a new row; it is no part of the key.
    Ref<ClanLeagueActivitySaveData> Get(int64_t clanId, int64_t userId, ClanLeagueTier tier, const std::string& seed);

protected:
    std::string KeyOf(const ClanLeagueActivitySaveData& row) const override;
};

class DBTableData_ClanLeagueResults : public DictionaryTable<std::string, ClanLeagueResultSaveData> {
public:
    /// Empty on a miss.
    Ref<ClanLeagueResultSaveData> Get(int64_t clanId, const std::string& seed) const;
    Rows GetResults(int64_t clanId) const;

protected:
    std::string KeyOf(const ClanLeagueResultSaveData& row) const override;
};

class DBTableData_Messages : public DictionaryTable<uint32_t, MessageSaveData> {
protected:
    uint32_t KeyOf(const MessageSaveData& row) const override { return row.Id; }
    void DeleteRow(const JsonRow& json) override;
};

using DBTableData_ReadMessage = NonZeroKeyTable<ReadMessageSaveData, &ReadMessageSaveData::MessageId>;

/// Holds exactly the reward lines of the latest text that was sent for it.
class DBTableData_MessageReward : public IDBTable_Data {
public:
    void Update(std::string_view json) override;

    bool ContainsKey(uint32_t messageId) const { return lines.ContainsKey(messageId); }
    int Count() const { return lines.Count(); }
    /// None for a message without reward lines.
    std::optional<ServerReward> GetReward(uint32_t messageId) const;

protected:
    void UpdateRow(const JsonRow& json) override;
    void DeleteRow(const JsonRow& json) override;

private:
    SerializableDictionary<uint32_t, MessageRewardSaveDataList> lines;
};

}  // namespace vx
