/*
 * Maps the battle pass row to its server fields and answers questions about levels and rewards.
 * Season, levels and progress are worked out by the shared battle pass data from the row's seed or
 * XP and the server time. Taken rewards are kept in the row itself, as one string of marks for
 * each track, which grows only when a level is marked.
 */
#include "player/rows/BattlePassSaveData.h"

#include "data/economy/BattlePassData.h"
#include "player/rows/RowFields.h"

namespace vx {
namespace {

using enum eServerField;

// Pads with '0' up to the level before marking it: "1" with index 3 becomes "1000" and then
// "1001". Marking a level twice changes nothing, and a negative index is ignored.
void MarkTaken(std::string& marks, int levelIndex) {
    if (levelIndex < 0) return;
    const auto index = static_cast<size_t>(levelIndex);
    if (marks.size() <= index) marks.resize(index + 1, '0');
    marks[index] = '1';
}

}  // namespace

void BattlePassSaveData::DescribeFields(RowFields& field) {
    field(UserId, BattlePass_UserId);
    field(Seed, BattlePass_Seed);
    field(RewardedFree, BattlePass_RewardedFree);
    field(RewardedPaid, BattlePass_RewardedPaid);
    field(ActualXP, BattlePass_ActualXP);
    field(IsPaid, BattlePass_IsPaid);
}

const BattlePassData* BattlePassSaveData::GetBattlePassData() const {
    return BattlePassData::GetData();
}

int BattlePassSaveData::GetSeason() const {
    // The season follows the row's own seed, while the level lookups below follow the server time
    // passed in.
    return GetBattlePassData()->GetSeason(Seed);
}

const BattlePassLevel* BattlePassSaveData::GetBattlePassLevel(DateTime serverTime, int levelIndex) const {
    return GetBattlePassData()->GetLevel(serverTime, levelIndex);
}

const BattlePassLevel* BattlePassSaveData::GetBattlePassLastLevel(DateTime serverTime) const {
    return GetBattlePassData()->GetLastLevel(serverTime);
}

int BattlePassSaveData::GetNextLevelIndex(DateTime serverTime) const {
    return GetBattlePassData()->GetNextLevelIndex(serverTime, ActualXP);
}

float BattlePassSaveData::GetProgress(DateTime serverTime) const {
    return GetBattlePassData()->GetProgress(serverTime, ActualXP);
}

// The range test comes before the character is read, because the string may be shorter than the
// level list.
bool BattlePassSaveData::IsRewarded(int levelIndex, bool paidTrack) const {
    const std::string& marks = paidTrack ? RewardedPaid : RewardedFree;
    return levelIndex >= 0 && levelIndex < std::ssize(marks) && marks[levelIndex] == '1';
}

void BattlePassSaveData::SetRewardedFree(int levelIndex) {
    MarkTaken(RewardedFree, levelIndex);
}

void BattlePassSaveData::SetRewardedPaid(int levelIndex) {
    MarkTaken(RewardedPaid, levelIndex);
}

}  // namespace vx
