/*
 * Turns a table of chances into goods. A roll works on a copy of the entries, gives each its
 * effective chance, and repeats passes until enough items are counted, the entries run out or too
 * many passes fall short. Every attempt goes through AddRewardByChance, which draws the chance and
 * then the amount, and Grant turns the result into currencies, cars or items. What Grant reports
 * as counted therefore decides how many more draws follow.
 */
#include "data/rewards/RandomReward.h"

#include <map>

#include "base/Log.h"
#include "base/Math.h"
#include "core/plain/ListUtils.h"
#include "data/economy/CurrencyData.h"
#include "data/shared/Lookup.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"

namespace vx {

namespace {

constexpr float Certain = 100;
// Keeps fractions alive when GetWeight truncates to an integer: a chance of 0.5 weighs 500 instead
// of 0. It also lifts a picked entry over the percentage test in AddRewardByChance, where 100 is
// enough; without extras a chance of 0.1 reaches that.
constexpr float WeightPerChance = 1000;

bool IsBetween(CurrencyType type, CurrencyType first, CurrencyType last) {
    return type >= first && type <= last;
}

/// Each of these returns how many blueprints it granted.
int GrantOneCar(SeededRandom& rand, Reward& reward, VehicleClassType vehicleClass, ArenaType arena, int amount) {
    auto cars = VehicleData::GetVehicleDatasByClass(vehicleClass, arena);
    if (cars.empty()) return 0;
    // The whole list is shuffled to take one car. A single pick would consume the generator
    // differently and change later results.
    ListUtils::Shuffle(cars, rand);
    reward.AddVehicle(cars.front()->Type, amount);
    return amount;
}

int GrantDifferentCars(SeededRandom& rand, Reward& reward, VehicleClassType vehicleClass, ArenaType arena, int amount) {
    int granted = 0;
    // Each card shuffles afresh, so the same car can come up again; its cards then merge into one
    // entry.
    for (int card = 0; card < amount; ++card) granted += GrantOneCar(rand, reward, vehicleClass, arena, 1);
    return granted;
}

int GrantItems(SeededRandom& rand, Reward& reward, ItemRarity rarity, int amount) {
    auto items = VehicleItemData::GetAllItemDataByRarity(rarity);
    if (items.empty()) return 0;
    for (int card = 0; card < amount; ++card) {
        // The list is not reset between cards, so each shuffle starts from the order left by the
        // previous one.
        ListUtils::Shuffle(items, rand);
        reward.AddVehicleItemBlueprint(items.front()->VehicleItemType, items.front()->Id, 1);
    }
    return amount;
}

/// Returns how many items the grant counts as: each blueprint is one, and so is any amount of a currency.
int Grant(SeededRandom& rand, Reward& reward, CurrencyType type, int amount, ArenaType arena, CurrencyType except) {
    using enum CurrencyType;
    // An empty outcome still uses up one item of the table's count.
    if (type == None) return 1;
    if (IsBetween(type, RandomVehicleClassC, RandomVehicleClassA))
        return GrantOneCar(rand, reward, CurrencyData::ConvertVehicleClass(type), arena, amount);
    if (IsBetween(type, RandomVehicleClassC_Different, RandomVehicleClassA_Different))
        return GrantDifferentCars(rand, reward, CurrencyData::ConvertVehicleClass(type), arena, amount);
    if (IsBetween(type, RandomVehicleItemBluePrintCommon, RandomVehicleItemBluePrintEpic))
        return GrantItems(rand, reward, CurrencyData::ConvertVehicleRarity(type), amount);
    if (type == RandomVehicleItemBluePrintNone) return amount;
    // Checked after the random types, so `except` does not hold those back. Returning 0 leaves the
    // slot open, and a weighted roll may try again.
    if (type == except || !CurrencyData::GetData(type)) return 0;
    reward.AddCurrency(type, amount);
    return 1;
}

int32_t LerpInt(int32_t from, int32_t to, float t) {
    // The cast drops the fraction: halfway between 1 and 4 is 2.5, which becomes 2.
    return static_cast<int32_t>(Lerp(static_cast<float>(from), static_cast<float>(to), t));
}

DropChance LerpChance(DropChance from, const DropChance& to, float t) {
    from.Chance = Lerp(from.Chance, to.Chance, t);
    for (const auto bound : {&DropChance::MinimumValue, &DropChance::MaximumValue, &DropChance::MinimumTypeCount,
                             &DropChance::MaximumTypeCount})
        from.*bound = LerpInt(from.*bound, to.*bound, t);
    return from;
}

}  // namespace

// `extra` is a percentage for one method and a fraction for the others. A chance of 20 becomes 30
// with an extra of 50 under `rollChanceOneByOne`, and a weight of 30000 with an extra of 0.5 under
// a weighted method.
void DropChance::InitExtras(RandomizationMethod method, float extra) {
    if (method == RandomizationMethod::rollChanceOneByOne)
        ModifiedChance = Chance + Chance / 100 * extra;
    else
        ModifiedChance = IsNamed(method) ? (extra + 1) * Chance * WeightPerChance : 0;
}

int32_t DropChance::GetWeight() const {
    return static_cast<int32_t>(ModifiedChance != 0 ? ModifiedChance : Chance);
}

bool DropChance::IsRandomType() const {
    return IsBetween(CurrencyType, CurrencyType::RandomVehicleClassC, CurrencyType::RandomMax);
}

std::optional<IngameReward> RandomReward::GetRandomReward(SeededRandom& rand, ArenaType highestArenaType,
                                                          float extraAllDropChanceAmount, bool alwaysAdd,
                                                          CurrencyType exceptCurrency) const {
    if (Chances.empty()) return std::nullopt;

    std::vector<DropChance> entries = Chances;
    std::vector<DropChance*> open;
    for (DropChance& entry : entries) {
        entry.InitExtras(Method, extraAllDropChanceAmount);
        // These pointers refer into `entries`, which must not grow or shrink from here on.
        open.push_back(&entry);
    }

    IngameReward result;
    const auto tryEntry = [&](const DropChance& entry, std::optional<int> limit) {
        return AddRewardByChance(rand, result, entry, highestArenaType, exceptCurrency, limit.has_value(), limit);
    };
    const auto rollOnce = [&](int missing) {
        using enum RandomizationMethod;
        if (Method == rollChanceOneByOne) {
            for (const DropChance& entry : entries) tryEntry(entry, std::nullopt);
            // A pass over all entries counts as one item, whatever it granted, so a MaxItemCount
            // of 3 means three full passes.
            return 1;
        }
        DropChance* pick = ListUtils::GetRandomByWeight(open, rand);
        if (alwaysAdd) pick->ModifiedChance = Certain;
        // Removed before the attempt, so an entry that then fails its chance is not offered again
        // either. `pick` stays valid, because only the pointer list shrinks.
        if (Method == selectOneByWeightNoDuplicate) std::erase(open, pick);
        return tryEntry(*pick,
                        Method == selectOneByWeightLimitCountToMaxItemCount ? std::optional(missing) : std::nullopt);
    };

    // The count may overshoot, since a grant of five cards counts as five; only the limiting
    // method caps the amount at what is missing. A MaxItemCount of 0 gives an empty reward without
    // drawing.
    for (int count = 0, shortPasses = 0; count < MaxItemCount && !open.empty();) {
        count += rollOnce(MaxItemCount - count);
        // Stops tables that keep granting nothing: with a MaxItemCount of 3, the fourth pass that
        // leaves the count short ends the roll.
        if (count < MaxItemCount && ++shortPasses > MaxItemCount) {
            Log::Error("WTF?? - itemCount 0 .. {} - {} - {}", MaxItemCount, open.size(), Method);
            break;
        }
    }
    return result;
}

IngameReward RandomReward::GetMultipleReward(SeededRandom& rand, ArenaType highestArenaType, float mul,
                                             float extraAllDropChanceAmount) const {
    IngameReward result;
    const auto roll = [&] {
        if (const auto rolled = GetRandomReward(rand, highestArenaType, extraAllDropChanceAmount))
            result.AddReward(*rolled);
    };
    const int whole = static_cast<int>(mul);
    for (int i = 0; i < whole; ++i) roll();
    // A factor of 2.3 gives two rolls and a third if the draw is at most about 0.3. The draw is
    // made for whole factors too, so the sequence does not depend on the fraction.
    if (rand.NextDouble() <= static_cast<double>(mul - static_cast<float>(whole))) roll();
    return result;
}

int RandomReward::AddRewardByChance(SeededRandom& rand, Reward& reward, const DropChance& dropChance,
                                    ArenaType highestArenaType, CurrencyType exceptCurrency, bool needReturnCount,
                                    std::optional<int> maxCount) {
    if (static_cast<float>(rand.NextDouble()) * 100 > dropChance.ModifiedChance) return 0;

    const int32_t end = Wrap32(int64_t{dropChance.MaximumValue} + 1);
    if (end < dropChance.MinimumValue) {
        Log::Error("The bounds of a drop of {} are crossed", dropChance.CurrencyType);
        return 0;
    }
    int amount = rand.Next(dropChance.MinimumValue, end);
    // Capped after the draw, so the bounds given to the generator do not depend on how much is
    // still missing.
    if (maxCount) amount = std::min(amount, *maxCount);

    const int items =
        amount > 0 ? Grant(rand, reward, dropChance.CurrencyType, amount, highestArenaType, exceptCurrency) : 0;
    // The amount counts even if Grant found nothing to give, and 5 of a currency count as 5 here
    // instead of 1.
    return needReturnCount ? amount : items;
}

RandomReward RandomReward::Lerp(const RandomReward& first, const RandomReward& second, float t) {
    // With either table empty there is nothing to blend, and the first is returned whatever `t`
    // is.
    if (!first.HasReward() || !second.HasReward()) return first;

    std::map<CurrencyType, DropChance> merged;
    for (const DropChance& entry : first.Chances) {
        const DropChance* other = FindBy(second.Chances, &DropChance::CurrencyType, entry.CurrencyType);
        merged.emplace(entry.CurrencyType, other ? LerpChance(entry, *other, t) : entry);
    }
    // `emplace` skips currencies already present, so this adds just those the first table lacks,
    // with their values unblended.
    for (const DropChance& entry : second.Chances) merged.emplace(entry.CurrencyType, entry);

    RandomReward table{.MaxItemCount = LerpInt(first.MaxItemCount, second.MaxItemCount, t), .Method = first.Method};
    for (const auto& [type, entry] : merged) table.Chances.push_back(entry);
    return table;
}

}  // namespace vx
