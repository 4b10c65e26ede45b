/*
 * Binds league and leaderboard entries to their server columns. Each derived `DescribeFields`
 * calls the base first for the name, clan and pass columns, then adds its own, including the
 * `UserId` that the base leaves out. A leaderboard entry takes its user, type and amount from the
 * currency columns, and only its rank from a leaderboard column.
 */
#include "player/rows/LeagueSaveData.h"

#include <algorithm>
#include <limits>

#include "data/economy/CurrencyData.h"
#include "data/social/LeagueTierData.h"
#include "player/rows/RowFields.h"

namespace vx {

using enum eServerField;

void LeagueSaveDataBase::DescribeFields(RowFields& field) {
    field(UserName, User_Name);
    field(ClanId, User_ClanId);
    field(FBID, User_FBID);
    field(HasBattlePass, BattlePass_IsPaid);
}

LeagueSaveData::LeagueSaveData(int64_t userId, std::string seed) : Seed(std::move(seed)) {
    UserId = userId;
}

void LeagueSaveData::DescribeFields(RowFields& field) {
    LeagueSaveDataBase::DescribeFields(field);
    field(UserId, League_UserId);
    field(ActualTier, League_Tier);
    field(Rank, League_Rank);
    field(PlayCount, League_PlayCount);
    field(Score, League_Score);
    field(Group, League_Group);
    field(Seed, League_Seed);
    field(Rewarded, League_Rewarded);
    field(LastPlayTime, League_LastPlayTime);
}

const LeagueTierData* LeagueSaveData::GetLeagueTierData() const {
    return LeagueTierData::GetData(ActualTier);
}

void LeaderboardSaveData::DescribeFields(RowFields& field) {
    LeagueSaveDataBase::DescribeFields(field);
    field(UserId, Currency_UserId);
    field(Type, Currency_Id);
    field(Amount, Currency_Amount);
    field(Rank, GlobalLeaderboard_Rank);
}

void LeaderboardSaveData::AfterInit() {
    // A balance below zero counts as none: -15 becomes 0, while 30 stays.
    Amount = std::max(Amount, 0);
    IsInited = true;
}

const CurrencyData* LeaderboardSaveData::GetCurrencyData() const {
    return CurrencyData::GetData(Type);
}

GlobalLeaderboardSaveData::GlobalLeaderboardSaveData(int64_t userId) {
    UserId = userId;
    Type = CurrencyType::Trophies;
    // The largest value sorts behind any real rank; the default 0 would come before rank 1.
    Rank = std::numeric_limits<int32_t>::max();
}

}  // namespace vx
