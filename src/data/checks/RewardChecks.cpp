/*
 * Checks rewards and prices wherever the catalogue lists them, whichever record they belong to.
 * `CheckRewards` takes fixed goods, prices and chests first, then the random parts of each
 * `ComplexReward`. Those are judged at the `LowestArena` of the place where the reward was found,
 * since a draw for a vehicle class needs a car that is already unlocked there.
 */
#include <limits>

#include "data/checks/Checker.h"
#include "data/load/AllRecords.h"

namespace vx {

namespace {

/// Below this a weighted entry could be picked and then fail its own chance.
constexpr float LeastWeight = 0.1f;
/// A class is drawn by comparing its threshold with 0 to 100.
constexpr float HighestClassDraw = 100;

void CheckGoods(const Checker::Rules& rules, const Reward& reward) {
    for (const auto& [type, amount] : reward.Currencies) {
        rules.RequireRecord<CurrencyData>(type, "Currencies");
        // Trophies may be negative, since the last place of an arena has to lose some.
        rules.Require(amount > 0 || type == CurrencyType::Trophies, "Currencies", "amounts must be positive");
    }
    for (const auto& [type, amount] : reward.Vehicles) {
        rules.RequireRecord<VehicleData>(type, "Vehicles");
        rules.Require(amount > 0, "Vehicles", "amounts must be positive");
    }
    for (const auto& [kind, id, amount] : reward.VehicleItemBlueprints) {
        rules.RequireItem(kind, id, "VehicleItemBlueprints");
        rules.Require(amount > 0, "VehicleItemBlueprints", "amounts must be positive");
    }
}

void CheckPrice(const Checker::Rules& rules, const Price& price) {
    // A price is either a store product or a set of currencies. This line keeps currencies out of
    // a store price, and the next keeps a half-filled product out of one that does not count as a
    // store price.
    rules.Require(!price.IsIAP() || price.Currencies.empty(), "Product", "a store price has no currencies");
    rules.Require(price.IsIAP() || price.Product == IAPProduct{}, "Product", "needs a Name");
    for (const auto& [type, amount] : price.Currencies) {
        rules.RequireRecord<CurrencyData>(type, "Currencies");
        rules.Require(amount > 0, "Currencies", "amounts must be positive");
    }
}

void RequireCar(const Checker::Rules& rules, std::string_view field, VehicleClassType vehicleClass, ArenaType arena) {
    if (!rules.checker.HasCar(vehicleClass, arena))
        rules.Require(false, field, fmt::format("no car of {} is unlocked at {}", vehicleClass, arena));
}

void CheckDrop(const Checker::Rules& rules, std::string_view field, const DropChance& drop, ArenaType arena) {
    rules.Require(drop.MinimumValue >= 1 && drop.MinimumValue <= drop.MaximumValue, field,
                  "MinimumValue must lie from 1 to MaximumValue");
    // The largest 32-bit value itself is refused too, so that one more than `MaximumValue` still
    // fits.
    rules.Require(drop.MaximumValue < std::numeric_limits<int32_t>::max(), field, "MaximumValue is too large");
    // A currency type that stands for a vehicle class needs a car to be drawn from; for other
    // types the conversion gives `None`.
    if (const auto drawn = CurrencyData::ConvertVehicleClass(drop.CurrencyType); drawn != VehicleClassType::None)
        RequireCar(rules, field, drawn, arena);
    // `None` and the random types name no currency of their own, so no record is asked for.
    if (drop.CurrencyType != CurrencyType::None && !drop.IsRandomType())
        rules.RequireRecord<CurrencyData>(drop.CurrencyType, field);
}

void CheckTable(const Checker::Rules& rules, std::string_view field, const RandomReward& table, ArenaType arena) {
    const bool weighted = table.Method != RandomizationMethod::rollChanceOneByOne;
    rules.Require(IsNamed(table.Method), field, "there is no such Method");
    double totalWeight = 0;
    // `drop` is a copy, because `InitExtras` below changes it and the table under check must stay
    // as it is.
    for (DropChance drop : table.Chances) {
        CheckDrop(rules, field, drop, arena);
        // `Chance` has two meanings: 250 is a fine weight, but as a percentage for
        // `rollChanceOneByOne` it is above 100 and fails. A value of 0.05 passes as a percentage
        // and fails as a weight.
        rules.Require(weighted ? drop.Chance >= LeastWeight : drop.Chance > 0 && drop.Chance <= 100, field,
                      "Chance must be a weight of 0.1 or more, or for rollChanceOneByOne a percentage");
        drop.InitExtras(table.Method, 0);
        totalWeight += drop.ModifiedChance;
    }
    // The sum is kept as a double, so it can pass the 32-bit limit and still be compared with it.
    rules.Require(totalWeight < std::numeric_limits<int32_t>::max(), field, "the weights are too large");
}

void CheckBlueprints(const Checker::Rules& rules, const BlueprintReward& reward, ArenaType arena) {
    constexpr std::string_view Field = "BlueprintReward";
    rules.Require(reward.classData.ContainsKey(VehicleClassType::Class_C), Field, "needs a Class_C entry");
    int64_t guaranteed = 0;
    float threshold = 0;
    // Each class is compared with the threshold of the one before, so the order of the entries
    // matters.
    for (const auto& [vehicleClass, data] : reward.classData) {
        rules.Require(data.ForCarTypesMin >= 1 && data.ForCarTypesMin <= data.ForCarTypesMax, Field,
                      "ForCarTypesMin must lie from 1 to ForCarTypesMax");
        rules.Require(data.GuaranteedCount >= 0, Field, "GuaranteedCount must not be negative");
        rules.Require(data.Chance >= threshold, Field, "the classes' Chance is a threshold and must not fall");
        // A class can come up if some are guaranteed or if its threshold rises above the last.
        // With thresholds 10, 10 and 40, the second class has no share of the draw and the third
        // has 30, so the second needs a car only for a guaranteed count.
        if (data.GuaranteedCount > 0 || data.Chance > threshold) RequireCar(rules, Field, vehicleClass, arena);
        guaranteed += data.GuaranteedCount;
        threshold = data.Chance;
    }
    // When the last threshold is 100 or less, draws can remain that no class covers, and `Class_C`
    // must then have a car even without a share of its own. A last threshold of 101 leaves none.
    if (threshold <= HighestClassDraw) RequireCar(rules, Field, VehicleClassType::Class_C, arena);
    // The sum is 64-bit, so large counts cannot wrap round and slip under `Count`.
    rules.Require(guaranteed <= reward.Count, Field, "guarantees more than its Count");
}

}  // namespace

void CheckRewards(Checker& checker) {
    for (const auto& reward : checker.All<Reward>()) CheckGoods(checker.Of(reward), *reward.Value);
    for (const auto& price : checker.All<Price>()) CheckPrice(checker.Of(price), *price.Value);

    for (const auto& chest : checker.All<ChestReward>()) {
        const auto rules = checker.Of(chest);
        rules.RequireRecord<ChestData>(chest.Value->ChestType, "ChestType");
        rules.Require(chest.Value->Amount > 0, "Amount", "must be positive");
        // A fixed arena matters only when the chest does not take the highest unlocked one
        // instead.
        if (!chest.Value->ChooseHighestUnlockedArena) rules.RequireRecord<ArenaData>(chest.Value->Arena, "Arena");
    }

    for (const auto& found : checker.All<ComplexReward>()) {
        const auto rules = checker.Of(found);
        const ComplexReward& reward = *found.Value;
        for (const RandomReward& table : reward.RandomRewards)
            CheckTable(rules, "RandomRewards", table, found.LowestArena);
        for (const RandomReward& table : reward.GuaranteedRewards)
            CheckTable(rules, "GuaranteedRewards", table, found.LowestArena);
        if (reward.BlueprintReward) CheckBlueprints(rules, *reward.BlueprintReward, found.LowestArena);
    }
}

}  // namespace vx
