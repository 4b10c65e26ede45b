/*
 * Checks the records that steer prices, levels, offers and the battle pass. `CheckEconomy` hands
 * each record to the check for its type, while `CheckLevels` walks a whole table, because its
 * rules compare a row with the one before. `CheckFirstPrices` joins several tables to work out
 * what a new player has to pay. It and `CheckLevels` also read the single `GeneralData` record.
 */
#include <algorithm>

#include "data/checks/Checker.h"
#include "data/load/AllRecords.h"

namespace vx {

namespace {

void CheckGeneral(const Checker::Rules& rules, const GeneralData& general) {
    rules.Require(general.GoldCoinPrice > 0, "GoldCoinPrice", "must be positive");
    // The test for an empty cycle comes first, since `front` needs an element.
    rules.Require(!general.ChestRewardCycle.empty() && general.ChestRewardCycle.front() == ChestType::Bronze,
                  "ChestRewardCycle", "must begin with Bronze, which the chest tutorial waits for");
    for (const ChestType chest : general.ChestRewardCycle) rules.RequireRecord<ChestData>(chest, "ChestRewardCycle");
    const Curve& gems = general.TimeToGemConvertRatio;
    // Both ends are compared exactly, so a curve that ends at 0.999 is refused.
    rules.Require(gems.Evaluate(0) == 0 && gems.Evaluate(1) == 1, "TimeToGemConvertRatio",
                  "must run from (0, 0) to (1, 1)");
    rules.Require(general.TimeMin <= general.TimeMax, "TimeMin", "exceeds TimeMax");
    rules.Require(general.GemMin <= general.GemMax, "GemMin", "exceeds GemMax");
}

/// While the tutorials point at the first race and the first upgrade, the player can do nothing else.
void CheckFirstPrices(const Checker::Rules& rules, const GeneralData& general) {
    // Starts from the entry price of the first race. The price at level index 0 of the first
    // vehicle's class is added below, so the initial items must cover both together: 100 and 50 of
    // one currency need 150.
    Price needed = rules.checker.Find<ArenaData>(ArenaType::Arena1)->EntryPrice;
    const auto* car = rules.checker.Find<VehicleData>(general.FirstVehicle);
    const auto* carClass = car ? rules.checker.Find<VehicleClassData>(car->ClassType) : nullptr;
    // When the car, its class or the level is not found, only the entry price remains to be
    // covered.
    if (const VehicleLevelData* level = carClass ? carClass->GetVehicleLevelData(0) : nullptr)
        needed = needed + level->Price;

    Reward total;
    total.AddCurrencies(needed.Currencies);
    for (const auto& [type, amount] : total.Currencies)
        rules.Require(general.PlayerInitialItems.GetCurrency(type) >= amount, "PlayerInitialItems",
                      "must pay for the first race and the first upgrade");
}

void CheckLevels(Checker& checker) {
    const XPSystemData* previous = nullptr;
    for (const XPSystemData* row : checker.Table<XPSystemData>()) {
        // The first row must stand at 0 XP, and each later one strictly above its predecessor, as
        // in 0, 50, 120.
        checker.Of(row).Require(previous ? row->XP > previous->XP : row->XP == 0, "XP", "must rise from 0");
        // The 64-bit 1 widens the sum, so a previous level at the top of the 32-bit range cannot
        // overflow.
        checker.Of(row).Require(row->Level == (previous ? previous->Level : 0) + int64_t{1}, "Level",
                                "must count up from 1");
        previous = row;
    }
    const GeneralData* general = checker.Only<GeneralData>();
    // Levels count up from 1 without gaps, so the number of rows is also the highest level: with
    // 30 rows, a cap of 30 passes and 31 does not.
    checker.Of(general).Require(
        general->UserLevelCap >= 1 && general->UserLevelCap <= std::ssize(checker.Table<XPSystemData>()),
        "UserLevelCap", "must be a level of the XP table");
}

void CheckCurrency(const Checker::Rules& rules, const CurrencyData& currency) {
    rules.Require(std::ranges::is_sorted(currency.RewardIcons, {}, &RewardIconData::BelowAmount), "RewardIcons",
                  "BelowAmount must rise");
    if (currency.IsSoftCurrency() || currency.IsHardCurrency())
        rules.Require(currency.InventoryCategory == InventoryCategory::General, "InventoryCategory", "must be General");
}

void CheckOffer(const Checker::Rules& rules, const IAPData& offer) {
    // Only two positive limits clash: 3 beside 0 passes, 3 beside 1 does not.
    rules.Require(offer.MaxBuyCount <= 0 || offer.MaxBuyCountPerDay <= 0, "MaxBuyCount",
                  "cannot stand beside MaxBuyCountPerDay");
    // The list is needed only when the flag is set; a list without the flag is no problem.
    rules.Require(!offer.HasDifferentPricePerPurchase || !offer.PricePerPurchase.empty(), "PricePerPurchase",
                  "must not be empty");
    rules.Require(!offer.Price.IsVideo() && std::ranges::none_of(offer.PricePerPurchase, &Price::IsVideo), "Price",
                  "an offer cannot cost a video");
    // This depends on the order of the `IAPType` values. The first range is closed, but the second
    // is open, so a type added after `Arena1` falls under the rule without any change here.
    const bool showsItsRoll = (offer.Type >= IAPType::SCPack1 && offer.Type <= IAPType::CurrencyBundle3) ||
                              offer.Type >= IAPType::Arena1 || offer.IsBlueprintOffer;
    rules.Require(!showsItsRoll || offer.SeedType == SeedType::Daily || offer.SeedType == SeedType::Fix, "SeedType",
                  "must be Daily or Fix, or the card would not show what is granted");
}

void CheckBattlePass(const Checker::Rules& rules, const BattlePassData& pass) {
    rules.Require(pass.FirstSeasonMonth.IsValid(), "FirstSeasonMonth", "is no date");
    rules.Require(!pass.Rewards.empty(), "Rewards", "must not be empty");
    for (const BattlePassRewards& season : pass.Rewards) {
        // Each season is measured against the first one, so that a level index valid in one season
        // is valid in all. `front` is there to read, because the loop runs only when there are
        // seasons.
        rules.Require(!season.Levels.empty() && season.Levels.size() == pass.Rewards.front().Levels.size(), "Rewards",
                      "the lists of Levels must be equally long, and not empty");
        for (const BattlePassLevel& level : season.Levels)
            rules.Require(level.NeedXP >= 0, "Rewards", "NeedXP must not be negative");
    }
}

}  // namespace

void CheckEconomy(Checker& checker) {
    const GeneralData* general = checker.Only<GeneralData>();
    CheckGeneral(checker.Of(general), *general);
    CheckFirstPrices(checker.Of(general), *general);
    CheckLevels(checker);
    for (const CurrencyData* currency : checker.Table<CurrencyData>()) CheckCurrency(checker.Of(currency), *currency);
    for (const IAPData* offer : checker.Table<IAPData>()) CheckOffer(checker.Of(offer), *offer);
    CheckBattlePass(checker.Of(checker.Only<BattlePassData>()), *checker.Only<BattlePassData>());
    for (const WeeklyRewardData* sale : checker.Table<WeeklyRewardData>())
        checker.Of(sale).Require(!sale->Infos.empty(), "Infos", "must not be empty");
}

}  // namespace vx
