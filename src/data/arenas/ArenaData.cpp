/*
 * Answers what one arena costs, what it pays and where its lanes lie, and picks an arena from the
 * ordered list. `Rewards` runs by finishing position, so its front entry gives the win figures and
 * its back entry the loss. Rolled rewards go through `GetReward` or `GetChestReward` with the
 * caller's generator, while the plain amounts read the fixed `Reward` of an entry. Missing entries
 * end as 0 or as an empty optional.
 */
#include "data/arenas/ArenaData.h"

#include <cmath>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/plain/ListUtils.h"
#include "core/plain/TimeUtils.h"
#include "data/economy/IAPData.h"
#include "data/load/DerivedLists.h"
#include "data/shared/Lookup.h"

namespace vx {

namespace {

constexpr int RacersPerRace = 4;
constexpr float ExtraPrizeShare = 0.2f;

}  // namespace

const std::vector<const ArenaData*>& ArenaData::GetSortedDatas() {
    return DerivedLists::Current().Arenas;
}

const ArenaData* ArenaData::GetHighestArena(int trophies) {
    const ArenaData* highest = nullptr;
    // Relies on ascending order, as the last match wins: with thresholds 0, 100 and 300, 150
    // trophies give the second arena. The first non-tutorial arena is taken whatever its
    // threshold, so null means that there is none.
    for (const ArenaData* arena : GetSortedDatas())
        if (!arena->IsTutorial() && (!highest || trophies >= arena->UnlockUserTrophyCount)) highest = arena;
    return highest;
}

std::string ArenaData::GetArenaNameForChest() const {
    // The tutorial's enum value is 1001, which must not appear as a chest number.
    return IsTutorial() ? "1" : std::to_string(ToInt(Type));
}

int32_t ArenaData::GetWinTrophiesCount() const {
    return Rewards.empty() ? 0 : Rewards.front().Reward.GetCurrency(CurrencyType::Trophies);
}

int32_t ArenaData::GetLossTrophiesCount() const {
    // With a single entry, front and back are the same, so win and loss are equal.
    return Rewards.empty() ? 0 : Rewards.back().Reward.GetCurrency(CurrencyType::Trophies);
}

int32_t ArenaData::GetRewardAmount() const {
    return Rewards.empty() ? 0 : Rewards.front().Reward.GetCurrency(CurrencyType::Soft);
}

int32_t ArenaData::GetEntryPriceAmount() const {
    return EntryPrice.GetCurrencyAmount(CurrencyType::Soft);
}

Price ArenaData::GetTrophiePrice() const {
    SeededRandom rand = TimeUtils::GetRandom(Clock::UtcNow());
    const auto last = GetReward(static_cast<int>(Rewards.size()) - 1, rand, {.LeagueTier = LeagueTier::None});
    const int32_t trophies =
        last && last->GetAllReward() ? last->GetAllReward()->GetCurrency(CurrencyType::Trophies) : 0;
    Price stake;
    // A last place of -30 makes a stake of 30; zero or a gain leaves the price empty. Negating in
    // 64 bits keeps the lowest int32 from overflowing.
    if (trophies < 0) stake.AddCurrency(CurrencyType::Trophies, Wrap32(-int64_t{trophies}));
    return stake;
}

Reward ArenaData::GetTrophiePriceReward() const {
    Reward reward;
    reward.AddCurrencies(GetTrophiePrice().Currencies);
    return reward;
}

Reward ArenaData::GetExtraPriceReward() const {
    Reward reward;
    // Each racer's share is cut to a whole number before it is added: a fee of 7 gives 1 from
    // each, 4 in all, and not 5.
    for (int racer = 0; racer < RacersPerRace; ++racer)
        for (const auto& [type, amount] : EntryPrice.Currencies)
            reward.AddCurrency(type, static_cast<int32_t>(static_cast<float>(amount) * ExtraPrizeShare));
    return reward;
}

std::optional<ServerReward> ArenaData::GetReward(int positionIndex, SeededRandom& rand,
                                                 const UserInfoForReward& userInfo) const {
    const ComplexReward* reward = ElementAt(Rewards, positionIndex);
    return reward ? std::optional(reward->GetReward(rand, userInfo)) : std::nullopt;
}

std::optional<Reward> ArenaData::GetChestReward(ChestType type, SeededRandom& rand, UserInfoForReward userInfo) const {
    const ComplexReward* chest = ChestRewards.Find(type);
    if (!chest) {
        Log::Error("{} has no {} chest", Type, type);
        return std::nullopt;
    }
    // `userInfo` is a copy, so the caller's context keeps its own arena.
    userInfo.ArenaType = Type;
    return chest->GetReward(rand, userInfo, true).Reward;
}

int32_t ArenaData::GetGuaranteedBlueprintCount(ChestType type, VehicleClassType vehicleClass) const {
    const ComplexReward* chest = ChestRewards.Find(type);
    return chest ? chest->GetGuaranteedBlueprintCount(vehicleClass) : 0;
}

int32_t ArenaData::GetAllBlueprintCount(ChestType type) const {
    const ComplexReward* chest = ChestRewards.Find(type);
    return chest ? chest->GetAllBlueprintCount() : 0;
}

const IAPData* ArenaData::GetSurvivalPackData() const {
    return IAPData::GetData(SurvivalPackType);
}

int32_t ArenaData::GetRandomSeed(DateTime serverTime) const {
    SeededRandom rand = TimeUtils::GetRandom(serverTime);
    return ListUtils::GetRandom(Seeds, rand);
}

float ArenaData::GetLaneWidth() const {
    // Taken from the centres of the first two lanes, in either order, and not from
    // `LaneData::LaneWidth`.
    return LanesDatas.size() < 2 ? 0 : std::abs(LanesDatas[1].PosX - LanesDatas[0].PosX);
}

bool ArenaData::IsInOppositeLane(float x) const {
    const float half = GetLaneWidth() / 2;
    return std::ranges::any_of(LanesDatas, [&](const LaneData& lane) {
        // Both edges count, so a car exactly on the border with an opposite lane is in it.
        return lane.isOpposite && x >= lane.PosX - half && x <= lane.PosX + half;
    });
}

}  // namespace vx
