/*
 * Works out which reward track a season uses and how XP maps to its levels. The BattlePassData
 * methods that take a server time pick a BattlePassRewards through GetActualRewards and mostly
 * forward to its method of the same name. They dereference the pick directly, so Rewards must hold
 * an entry.
 */
#include "data/economy/BattlePassData.h"

#include "core/plain/TimeUtils.h"
#include "data/shared/Lookup.h"

namespace vx {

ServerReward BattlePassLevel::GetFreeReward(const UserInfoForReward& userInfo) const {
    return FreeReward.GetFixedSeedReward(userInfo);
}

ServerReward BattlePassLevel::GetPaidReward(const UserInfoForReward& userInfo) const {
    return PassLicenseReward.GetFixedSeedReward(userInfo);
}

const BattlePassLevel* BattlePassRewards::GetLevel(int levelIndex) const {
    return ElementAt(Levels, levelIndex);
}

const BattlePassLevel* BattlePassRewards::GetLastLevel() const {
    return Levels.empty() ? nullptr : &Levels.back();
}

// NeedXP is the cost of one level, so the costs are summed. With costs 100, 200, 300 and 300 XP,
// the sums 100 and 300 are met and 600 is not, giving 2. Once all levels are reached the result
// equals the level count, one past the last index.
int BattlePassRewards::GetNextLevelIndex(int xp) const {
    int index = 0;
    int64_t needed = 0;
    for (const BattlePassLevel& level : Levels) {
        needed += level.NeedXP;
        if (needed > xp) break;
        ++index;
    }
    return index;
}

// The sum includes levelIndex itself: with the same costs, index 1 gives 300. Index -1 gives 0,
// which covers an empty track in GetAllXP, and an index past the end gives the total.
int BattlePassRewards::GetNeedXP(int levelIndex) const {
    int64_t needed = 0;
    for (int index = 0; index <= levelIndex && GetLevel(index); ++index) needed += GetLevel(index)->NeedXP;
    return Wrap32(needed);
}

int BattlePassRewards::GetAllXP() const {
    return GetNeedXP(static_cast<int>(Levels.size()) - 1);
}

float BattlePassRewards::GetProgress(int xp) const {
    const int all = GetAllXP();
    // A track that costs nothing counts as complete, which also avoids dividing by zero. The
    // result is not capped: 900 XP of 600 gives 1.5.
    return all == 0 ? 1 : static_cast<float>(xp) / static_cast<float>(all);
}

std::string BattlePassData::GetActualSeed(DateTime serverTime) {
    return SeedText(TimeUtils::GetMonthStart(serverTime));
}

DateTime BattlePassData::GetEndDate(DateTime serverTime) {
    return TimeUtils::GetMonthEnd(serverTime);
}

bool BattlePassData::WillEndInDays(int days, DateTime serverTime) {
    return GetEndDate(serverTime).AddDays(-static_cast<double>(days)) <= serverTime;
}

int BattlePassData::GetSeason(DateTime serverTime) const {
    return FirstSeasonMonth.SeasonOf(serverTime);
}

int BattlePassData::GetSeason(std::string_view seed) const {
    return GetSeason(TimeUtils::GetSeedDateTime(seed));
}

const BattlePassRewards* BattlePassData::GetActualRewards(DateTime serverTime) const {
    // Seeding with the season number repeats the same pick throughout a season without storing it.
    // Changing the entries of Rewards can change the pick.
    SeededRandom rand(GetSeason(serverTime));
    return PickElement(Rewards, rand);
}

const BattlePassLevel* BattlePassData::GetLevel(DateTime serverTime, int levelIndex) const {
    return GetActualRewards(serverTime)->GetLevel(levelIndex);
}

const BattlePassLevel* BattlePassData::GetLastLevel(DateTime serverTime) const {
    return GetActualRewards(serverTime)->GetLastLevel();
}

int BattlePassData::GetNextLevelIndex(DateTime serverTime, int xp) const {
    return GetActualRewards(serverTime)->GetNextLevelIndex(xp);
}

int BattlePassData::GetNeedXP(DateTime serverTime, int levelIndex) const {
    return GetActualRewards(serverTime)->GetNeedXP(levelIndex);
}

int BattlePassData::GetAllXP(DateTime serverTime) const {
    return GetActualRewards(serverTime)->GetAllXP();
}

float BattlePassData::GetProgress(DateTime serverTime, int xp) const {
    return GetActualRewards(serverTime)->GetProgress(xp);
}

}  // namespace vx
