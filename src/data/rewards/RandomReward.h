/// A table of chances that is rolled into a reward. Client and server must draw alike, so the number, order and
/// bounds of the draws are part of the contract.
#pragma once

#include <optional>
#include <vector>

#include "data/arenas/ArenaType.h"
#include "data/rewards/Reward.h"

namespace vx {

class SeededRandom;

VX_ENUM(RandomizationMethod, selectOneByWeight = 0, rollChanceOneByOne = 1, selectOneByWeightNoDuplicate = 2,
        selectOneByWeightLimitCountToMaxItemCount = 3);

/// A bit set, for the reward screens.
VX_ENUM(GUIImportanceType, none = 0, basic = 1, special = 2, fix = 4, highlighted = 8);

struct DropChance {
    vx::CurrencyType CurrencyType = vx::CurrencyType::None;
    float Chance = 0;  ///< A percentage for `rollChanceOneByOne`, otherwise a weight.
    int32_t MinimumValue = 0;
    int32_t MaximumValue = 0;  ///< Inclusive.
    int32_t MinimumTypeCount = 0;
    int32_t MaximumTypeCount = 0;
    GUIImportanceType GUIImportance = GUIImportanceType::basic;
    float ModifiedChance = 0;  ///< Not stored: the chance in effect, set on the copy that a roll works with.

    void InitExtras(RandomizationMethod method, float extra);
    int32_t GetWeight() const;
    /// Whether the entry stands for a random car or item.
    bool IsRandomType() const;
    bool operator==(const DropChance&) const = default;
};
BOOST_DESCRIBE_STRUCT(DropChance, (),
                      (CurrencyType, Chance, MinimumValue, MaximumValue, MinimumTypeCount, MaximumTypeCount,
                       GUIImportance))

struct RandomReward {
    int32_t MaxItemCount = 0;
    RandomizationMethod Method = RandomizationMethod::selectOneByWeight;
    std::vector<DropChance> Chances;

    bool HasReward() const { return !Chances.empty(); }

    /// Nothing, and no draw, for a table without entries.
    std::optional<IngameReward> GetRandomReward(SeededRandom& rand, ArenaType highestArenaType,
                                                float extraAllDropChanceAmount = 0, bool alwaysAdd = false,
                                                CurrencyType exceptCurrency = CurrencyType::None) const;
    /// Rolls the table `mul` times, the fraction being the chance of one more roll.
    IngameReward GetMultipleReward(SeededRandom& rand, ArenaType highestArenaType, float mul,
                                   float extraAllDropChanceAmount = 0) const;
    /// Tries one entry and returns how many items that counts as: with `needReturnCount` the amount drawn.
    static int AddRewardByChance(SeededRandom& rand, Reward& reward, const DropChance& dropChance,
                                 ArenaType highestArenaType, CurrencyType exceptCurrency, bool needReturnCount,
                                 std::optional<int> maxCount);

    /// A table between two others, its entries in the order of their currencies.
    static RandomReward Lerp(const RandomReward& first, const RandomReward& second, float t);
    bool operator==(const RandomReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(RandomReward, (), (MaxItemCount, Method, Chances))

}  // namespace vx
