/*
 * Collects the outcome of a roll, keeping direct goods apart from chests. AddReward and
 * AddServerChestReward also add the same goods to `allReward`, a total across both kinds. The
 * scaling methods and AddCurrencyReward work on the direct part alone.
 */
#include "data/rewards/ServerReward.h"

#include <algorithm>

#include "data/arenas/ArenaData.h"
#include "data/economy/ChestData.h"

namespace vx {

namespace {

// Created on first use, so an unset reward means that nothing was added to it.
Reward& Present(std::optional<Reward>& reward) {
    return reward ? *reward : reward.emplace();
}

}  // namespace

const ChestData* ChestReward::GetChestData() const {
    return ChestData::GetData(ChestType);
}

std::optional<Reward> ChestReward::GetReward(SeededRandom& rand, const UserInfoForReward& userInfo) const {
    // The arena comes from `userInfo`, not from the chest's own Arena; RollChests settles which
    // one applies before calling. Without data for that arena there are no contents.
    const ArenaData* arena = ArenaData::GetData(userInfo.ArenaType);
    return arena ? arena->GetChestReward(ChestType, rand, userInfo) : std::nullopt;
}

void ServerReward::AddReward(const std::optional<vx::Reward>& reward) {
    if (!reward) return;
    Present(allReward).AddReward(*reward);
    Present(Reward).AddReward(*reward);
}

void ServerReward::AddServerChestReward(ChestType type, ArenaType arena, const std::optional<vx::Reward>& contents) {
    // The chest is recorded before its contents are checked, so one without contents still appears
    // in the list.
    ServerChestReward& chest = ChestRewards.emplace_back(ServerChestReward{.Type = type, .Arena = arena});
    if (!contents) return;
    chest.ChestReward.AddReward(*contents);
    Present(allReward).AddReward(*contents);
}

void ServerReward::AddServerChestRewards(const std::vector<ServerChestReward>& chests) {
    for (const ServerChestReward& chest : chests) AddServerChestReward(chest.Type, chest.Arena, chest.ChestReward);
}

void ServerReward::AddVehicleItemReward(const VehicleItemBlueprintReward& entry) {
    AddReward(vx::Reward{.VehicleItemBlueprints = {entry}});
}

// Re-adds the parts of both operands, which builds `allReward` anew. Adding the operands' own
// totals as well would count the goods twice.
ServerReward ServerReward::operator+(const ServerReward& other) const {
    ServerReward sum;
    for (const ServerReward* operand : {this, &other}) {
        sum.AddReward(operand->Reward);
        sum.AddServerChestRewards(operand->ChestRewards);
    }
    return sum;
}

void ServerReward::AddCurrencyReward(const CurrencyReward& entry) {
    Present(Reward).AddCurrency(entry);
}

void ServerReward::AddPriceReward(const Price& price) {
    for (const CurrencyReward& entry : price.Currencies) AddCurrencyReward(entry);
}

void ServerReward::MultiplyCards(float mul) {
    if (Reward) Reward->MultiplyBlueprints(mul);
}

void ServerReward::MultiplyCurrency(CurrencyType type, float mul) {
    if (Reward) Reward->MultiplyCurrency(type, mul);
}

std::vector<ChestReward> ServerReward::ConvertToChestReward() const {
    std::vector<ChestReward> counted;
    for (const ServerChestReward& chest : ChestRewards) {
        // Chests of one type from different arenas stay separate, because the arena decides the
        // contents.
        const auto same = std::ranges::find_if(counted, [&](const ChestReward& each) {
            return each.ChestType == chest.Type && each.Arena == chest.Arena;
        });
        if (same != counted.end())
            ++same->Amount;
        else
            counted.push_back({.ChestType = chest.Type, .ChooseHighestUnlockedArena = false, .Arena = chest.Arena});
    }
    return counted;
}

bool ServerReward::HasVehicleReward() const {
    return (Reward && Reward->HasVehicleReward()) ||
           std::ranges::any_of(ChestRewards, &ServerChestReward::HasVehicleReward);
}

}  // namespace vx
