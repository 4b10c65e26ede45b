/// The entries of the weekly league and of the two leaderboards, the player's own among them.
#pragma once

#include "data/economy/CurrencyType.h"
#include "data/social/LeagueTier.h"
#include "player/rows/TableSaveData.h"

namespace vx {

struct CurrencyData;
struct LeagueTierData;

/// Who an entry is about. `CreateUserData` in "player/UserData.h" makes a displayable player of it.
class LeagueSaveDataBase : public TableSaveData {
public:
    int64_t UserId = 0;
    int64_t ClanId = 0;
    std::string UserName;
    std::string FBID;
    bool HasBattlePass = false;

protected:
    /// All but `UserId`, whose column differs by table.
    void DescribeFields(RowFields& field) override;
};

class LeagueSaveData : public LeagueSaveDataBase {
public:
    LeagueSaveData() = default;
    LeagueSaveData(int64_t userId, std::string seed);

    LeagueTier ActualTier = LeagueTier::Tier1;
    std::string Seed;
    int32_t Group = 0;
    bool Rewarded = false;
    int32_t Rank = 0;  ///< 1 is the best; 0 is not ranked.
    int32_t Score = 0;
    int32_t PlayCount = 0;
    DateTime LastPlayTime;
    bool Inited = false;  ///< Client only: the server has sent this row.

    const LeagueTierData* GetLeagueTierData() const;
    bool IsRankUp(int lastRank) const { return lastRank > 0 && Rank < lastRank; }
    bool IsRankDown(int lastRank) const { return lastRank > 0 && Rank > lastRank; }
    bool HasBalanceData() const override { return IsUnsetOrKnown(ActualTier, GetLeagueTierData()); }

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override { Inited = true; }
};

/// A player's place in a ranking by one currency.
class LeaderboardSaveData : public LeagueSaveDataBase {
public:
    CurrencyType Type = CurrencyType::None;
    int32_t Amount = 0;
    int32_t Rank = 0;
    bool IsInited = false;  ///< Client only: the server has sent this row.

    const CurrencyData* GetCurrencyData() const;
    bool HasBalanceData() const override { return IsUnsetOrKnown(Type, GetCurrencyData()); }

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override;
};

class GlobalLeaderboardSaveData : public LeaderboardSaveData {
public:
    GlobalLeaderboardSaveData() = default;
    /// A player who is not on the board: no trophies, and the last possible rank.
    explicit GlobalLeaderboardSaveData(int64_t userId);
};

class FriendLeaderboardSaveData : public LeaderboardSaveData {};

}  // namespace vx
