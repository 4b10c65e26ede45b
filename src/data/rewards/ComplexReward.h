/// The definition of a reward. Rolling it with the same generator state and player context gives the same grant
/// on the client and on the server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/plain/SerializableDictionary.h"
#include "data/rewards/RandomReward.h"
#include "data/rewards/ServerReward.h"

namespace vx {

struct ClassRewardData {
    int32_t GuaranteedCount = 0;
    float Chance = 0;  ///< A threshold: a card goes to the first class whose chance exceeds a draw of 0 to 100.
    int32_t ForCarTypesMin = 0;  ///< Over how many cars of the class the cards may spread.
    int32_t ForCarTypesMax = 0;
};
BOOST_DESCRIBE_STRUCT(ClassRewardData, (), (GuaranteedCount, Chance, ForCarTypesMin, ForCarTypesMax))

/// A number of car blueprints, shared out among the classes.
struct BlueprintReward {
    int32_t Count = 0;
    SerializableDictionary<VehicleClassType, ClassRewardData> classData;

    int32_t GetGuaranteedCount(VehicleClassType vehicleClass) const;
    Reward GetReward(SeededRandom& rand, const UserInfoForReward& userInfo) const;
};
BOOST_DESCRIBE_STRUCT(BlueprintReward, (), (Count, classData))

struct ComplexReward {
    vx::Reward Reward;  ///< The fixed part.
    std::vector<RandomReward> RandomRewards;
    std::vector<RandomReward> GuaranteedRewards;  ///< Rolled before `RandomRewards`.
    std::optional<vx::BlueprintReward> BlueprintReward;
    std::vector<ChestReward> ChestRewards;

    /// The contents of a chest grow with the player's league and clan league.
    ServerReward GetReward(SeededRandom& rand, const UserInfoForReward& userInfo, bool isChestReward = false) const;
    /// Rolls with a generator seeded with 1, so that what a screen shows is what the server grants.
    ServerReward GetFixedSeedReward(const UserInfoForReward& userInfo) const;
    int32_t GetGuaranteedBlueprintCount(VehicleClassType vehicleClass) const;
    int32_t GetAllBlueprintCount() const;
    /// A summary for debugging.
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(ComplexReward, (), (Reward, RandomRewards, GuaranteedRewards, BlueprintReward, ChestRewards))

}  // namespace vx
