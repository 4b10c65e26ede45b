/// A concrete grant, as a roll produces it and as the server sends it, and the chests that are part of it.
#pragma once

#include <optional>
#include <vector>

#include "data/arenas/ArenaType.h"
#include "data/economy/ChestType.h"
#include "data/rewards/Reward.h"
#include "data/social/LeagueTier.h"

namespace vx {

class SeededRandom;
struct ChestData;
struct Price;

/// What a roll needs to know of the player.
struct UserInfoForReward {
    int64_t ClanID = 0;
    vx::ArenaType ArenaType = vx::ArenaType::None;  ///< The highest one unlocked.
    vx::LeagueTier LeagueTier = vx::LeagueTier::Tier1;
    vx::ClanLeagueTier ClanLeagueTier = vx::ClanLeagueTier::None;
};
BOOST_DESCRIBE_STRUCT(UserInfoForReward, (), (ClanID, ArenaType, LeagueTier, ClanLeagueTier))

/// Chests to grant.
struct ChestReward {
    vx::ChestType ChestType = vx::ChestType::None;
    bool ChooseHighestUnlockedArena = true;
    ArenaType Arena = ArenaType::None;  ///< Used unless the highest arena is chosen.
    int32_t Amount = 1;

    const ChestData* GetChestData() const;
    /// Rolls the contents of one chest of the context's arena.
    std::optional<Reward> GetReward(SeededRandom& rand, const UserInfoForReward& userInfo) const;
    bool operator==(const ChestReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(ChestReward, (), (ChestType, ChooseHighestUnlockedArena, Arena, Amount))

/// One won chest with its contents.
struct ServerChestReward {
    ChestType Type = ChestType::None;
    ArenaType Arena = ArenaType::None;
    Reward ChestReward;

    bool HasVehicleReward() const { return ChestReward.HasVehicleReward(); }
    bool operator==(const ServerChestReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServerChestReward, (), (Type, Arena, ChestReward))

struct ServerReward {
    std::optional<vx::Reward> Reward;  ///< The grant outside chests; absent until the first add.
    std::vector<ServerChestReward> ChestRewards;

    void AddReward(const std::optional<vx::Reward>& reward);
    void AddServerChestReward(ChestType type, ArenaType arena, const std::optional<vx::Reward>& contents);
    void AddServerChestRewards(const std::vector<ServerChestReward>& chests);
    void AddVehicleItemReward(const VehicleItemBlueprintReward& entry);
    ServerReward operator+(const ServerReward& other) const;

    // These four change `Reward` only, not the running total.
    void AddCurrencyReward(const CurrencyReward& entry);
    void AddPriceReward(const Price& price);
    void MultiplyCards(float mul);
    void MultiplyCurrency(CurrencyType type, float mul);

    /// The chests counted by kind and arena, in the order of first appearance.
    std::vector<ChestReward> ConvertToChestReward() const;
    bool HasVehicleReward() const;
    /// The running total of rewards and chest contents added. It does not travel: a received grant has none.
    const std::optional<vx::Reward>& GetAllReward() const { return allReward; }
    bool operator==(const ServerReward&) const = default;

private:
    std::optional<vx::Reward> allReward;
};
BOOST_DESCRIBE_STRUCT(ServerReward, (), (Reward, ChestRewards))

}  // namespace vx
