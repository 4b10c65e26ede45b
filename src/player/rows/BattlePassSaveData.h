/// The player's progress in one season of the battle pass.
#pragma once

#include <utility>

#include "player/rows/TableSaveData.h"

namespace vx {

struct BattlePassData;
struct BattlePassLevel;

class BattlePassSaveData : public TableSaveData {
public:
    BattlePassSaveData() = default;
    BattlePassSaveData(int64_t userId, std::string seed) : UserId(userId), Seed(std::move(seed)) {}

    int64_t UserId = 0;
    std::string Seed;
    /// One character a level, '1' for taken; levels past the end are not taken.
    std::string RewardedFree;
    std::string RewardedPaid;
    int32_t ActualXP = 0;
    bool IsPaid = false;

    const BattlePassData* GetBattlePassData() const;
    int GetSeason() const;
    const BattlePassLevel* GetBattlePassLevel(DateTime serverTime, int levelIndex) const;
    const BattlePassLevel* GetBattlePassLastLevel(DateTime serverTime) const;
    /// The first level not yet reached.
    int GetNextLevelIndex(DateTime serverTime) const;
    bool IsLevelUnlocked(DateTime serverTime, int levelIndex) const {
        return levelIndex < GetNextLevelIndex(serverTime);
    }
    float GetProgress(DateTime serverTime) const;

    bool IsRewarded(int levelIndex, bool paidTrack) const;
    void SetRewardedFree(int levelIndex);
    void SetRewardedPaid(int levelIndex);

protected:
    void DescribeFields(RowFields& field) override;
};

}  // namespace vx
