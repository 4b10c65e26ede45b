/*
 * Rolls a reward definition into a concrete grant, drawing everything from one generator. The
 * fixed part comes first, then the guaranteed tables, the random tables, the blueprints and the
 * chests, and league perks go on top at the end when asked for. Since the parts share the
 * generator, moving, adding or dropping one draw changes the results of all draws after it.
 * Blueprints are dealt card by card, through a dealer that lives for a single roll and remembers
 * which cars it has picked.
 */
#include "data/rewards/ComplexReward.h"

#include <map>

#include "base/Log.h"
#include "core/plain/ListUtils.h"
#include "data/shared/Lookup.h"
#include "data/social/LeagueTierData.h"
#include "data/vehicles/VehicleData.h"

namespace vx {

namespace {

/// Deals the cards of one blueprint roll. The first cards of a class each choose a car, up to the class's limit;
/// the later ones go to a car already chosen.
class CardDealer {
public:
    CardDealer(SeededRandom& generator, ArenaType highestArena) : rand(generator), arena(highestArena) {}

    // Has to run for a class before its first card is dealt, because Deal looks up the entry made
    // here. The maximum is inclusive while the generator's upper bound is not: 2 to 4 becomes
    // Next(2, 5), which yields 2, 3 or 4.
    void DrawLimit(VehicleClassType vehicleClass, const ClassRewardData& data) {
        const int32_t end = Wrap32(int64_t{data.ForCarTypesMax} + 1);
        if (end < data.ForCarTypesMin)
            Log::Error("The car bounds of a blueprint reward of {} are crossed", vehicleClass);
        hands[vehicleClass].Limit = end < data.ForCarTypesMin ? 0 : rand.Next(data.ForCarTypesMin, end);
    }

    void Deal(VehicleClassType vehicleClass, Reward& reward) {
        const auto hand = hands.find(vehicleClass);
        if (hand == hands.end()) return Log::Error("A blueprint reward has no entry for {}", vehicleClass);
        auto& [limit, chosen] = hand->second;
        // The limit counts picks, not distinct cars, as a fresh pick may hit a car already chosen.
        // With a limit of 2, cards one and two pick from the whole class and card three picks
        // between those two.
        if (limit <= std::ssize(chosen)) return reward.AddVehicle(ListUtils::GetRandom(chosen, rand), 1);

        const VehicleData* car = ListUtils::GetRandom(VehicleData::GetVehicleDatasByClass(vehicleClass, arena), rand);
        // The card is lost, but the caller still counts it as dealt. Nothing is remembered, so the
        // next card tries the class again.
        if (!car) return Log::Error("No car of {} is unlocked at {}", vehicleClass, arena);
        chosen.push_back(car->Type);
        reward.AddVehicle(car->Type, 1);
    }

private:
    struct Hand {
        int Limit = 0;
        std::vector<VehicleType> Chosen;
    };

    SeededRandom& rand;
    ArenaType arena;
    std::map<VehicleClassType, Hand> hands;
};

// The chances are compared one by one, not added up. With 30 and then 60, a draw of 20 gives the
// first class, 45 the second, and 80 falls through to Class_C. The comparison is strict, so a
// chance of 100 still misses a draw of 100.
VehicleClassType DrawClass(const BlueprintReward& reward, SeededRandom& rand) {
    const auto draw = static_cast<float>(rand.Next(0, 101));
    for (const auto& [vehicleClass, data] : reward.classData)
        if (data.Chance > draw) return vehicleClass;
    return VehicleClassType::Class_C;
}

void RollChests(const ChestReward& chest, SeededRandom& rand, UserInfoForReward userInfo, ServerReward& result) {
    // `userInfo` is a copy, so a chest with a fixed arena does not affect the chests rolled after
    // it.
    if (!chest.ChooseHighestUnlockedArena) userInfo.ArenaType = chest.Arena;
    for (int i = 0; i < chest.Amount; ++i)
        result.AddServerChestReward(chest.ChestType, userInfo.ArenaType, chest.GetReward(rand, userInfo));
}

void ApplyLeaguePerks(const UserInfoForReward& userInfo, ServerReward& result) {
    // Turns a bonus percentage into a factor: 20 gives 1.2, and 0 gives 1, which leaves the
    // amounts alone.
    const auto factor = [](int32_t percent) { return static_cast<float>(percent) / 100 + 1; };
    if (const auto* league = LeagueTierData::GetData(userInfo.LeagueTier))
        result.MultiplyCards(factor(league->CardDropPercent));
    if (const auto* clanLeague = ClanLeagueTierData::GetData(userInfo.ClanLeagueTier))
        result.MultiplyCurrency(CurrencyType::Soft, factor(clanLeague->GemDropPercent));
}

}  // namespace

int32_t BlueprintReward::GetGuaranteedCount(VehicleClassType vehicleClass) const {
    const ClassRewardData* data = classData.Find(vehicleClass);
    return data ? data->GuaranteedCount : 0;
}

Reward BlueprintReward::GetReward(SeededRandom& rand, const UserInfoForReward& userInfo) const {
    CardDealer dealer(rand, userInfo.ArenaType);
    // All limits are drawn before the first card, one draw per class with valid bounds. Drawing
    // them on demand would reorder the sequence.
    for (const auto& [vehicleClass, data] : classData) dealer.DrawLimit(vehicleClass, data);

    Reward result;
    int remaining = Count;
    // Guarantees win over Count: with a Count of 3 and two classes guaranteeing 2 each, four cards
    // are dealt, `remaining` ends at -1 and the loop below does nothing.
    for (const auto& [vehicleClass, data] : classData)
        for (int card = 0; card < data.GuaranteedCount; ++card, --remaining) dealer.Deal(vehicleClass, result);
    for (; remaining > 0; --remaining) dealer.Deal(DrawClass(*this, rand), result);
    return result;
}

ServerReward ComplexReward::GetReward(SeededRandom& rand, const UserInfoForReward& userInfo, bool isChestReward) const {
    ServerReward result;
    if (Reward.GetRewardCount() > 0) result.AddReward(Reward);
    for (const auto* tables : {&GuaranteedRewards, &RandomRewards})
        for (const RandomReward& table : *tables) result.AddReward(table.GetRandomReward(rand, userInfo.ArenaType));
    if (BlueprintReward) result.AddReward(BlueprintReward->GetReward(rand, userInfo));
    for (const ChestReward& chest : ChestRewards) RollChests(chest, rand, userInfo, result);
    // Comes last so that the perks scale the merged amounts of every direct part.
    if (isChestReward) ApplyLeaguePerks(userInfo, result);
    return result;
}

// A new generator for each call makes repeated calls agree. League perks are left out, since
// `isChestReward` stays false.
ServerReward ComplexReward::GetFixedSeedReward(const UserInfoForReward& userInfo) const {
    SeededRandom rand(1);
    return GetReward(rand, userInfo);
}

int32_t ComplexReward::GetGuaranteedBlueprintCount(VehicleClassType vehicleClass) const {
    return BlueprintReward ? BlueprintReward->GetGuaranteedCount(vehicleClass) : 0;
}

int32_t ComplexReward::GetAllBlueprintCount() const {
    return BlueprintReward ? BlueprintReward->Count : 0;
}

std::string ComplexReward::ToString() const {
    std::string text;
    for (const auto& [type, amount] : Reward.Currencies) text += fmt::format("{} {}, ", amount, type);
    for (const RandomReward& table : RandomRewards) {
        text += "[";
        for (const DropChance& entry : table.Chances)
            text += fmt::format("{}-{} {}, ", entry.MinimumValue, entry.MaximumValue, entry.CurrencyType);
        text += "], ";
    }
    // The qualified name is needed because the member ToString hides the free function of that
    // name.
    for (const ChestReward& chest : ChestRewards)
        text += fmt::format("{} {} chest ({}), ", chest.Amount, chest.ChestType,
                            chest.ChooseHighestUnlockedArena ? "highest" : vx::ToString(chest.Arena));
    return text;
}

}  // namespace vx
