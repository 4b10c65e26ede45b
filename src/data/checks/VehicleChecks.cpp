/*
 * Checks vehicle classes, cars, items, install prices and the general settings that name them.
 * CheckVehicles takes them in that order, but each step reads the tables itself and uses no result
 * of an earlier one. Where a record refers to another, RequireRecord yields a pointer that is
 * tested before use, so a broken link skips the checks that need its target. Several rules keep
 * list lengths in step, because a car's ranks index into lists held by its class.
 */
#include <algorithm>

#include "data/checks/Checker.h"
#include "data/load/AllRecords.h"
#include "data/shared/Lookup.h"

namespace vx {

namespace {

/// Some missions ask for it, in km/h.
constexpr float MissionSpeed = 200;
// CheckInstallPrices asks for a price for each of these kinds in three rarities, so a class needs
// 12 combinations. A kind added here needs new rows for all classes.
constexpr VehicleItemType ItemKinds[] = {VehicleItemType::Color, VehicleItemType::Vinyl, VehicleItemType::NitroFX,
                                         VehicleItemType::Wheel};

/// The commands that pay these prices carry no receipt.
void RequireCurrency(const Checker::Rules& rules, const Price& price, std::string_view field) {
    rules.Require(!price.IsIAP() && !price.IsVideo(), field, "must be a price in currency");
}

void CheckClass(const Checker::Rules& rules, const VehicleClassData& data) {
    rules.Require(rules.checker.HasCar(data.Type, ArenaType::Max), "", "has no enabled car");
    rules.Require(data.FuelRefillTimeMinutes > 0, "FuelRefillTimeMinutes", "must be positive");
    // adjacent_find looks for a neighbouring pair whose left value is not smaller, so reaching the
    // end means a strict rise: 5, 10, 15 passes and 5, 10, 10 fails. Given the rise, a positive
    // first entry makes them all positive. The emptiness test must precede front().
    rules.Require(std::ranges::adjacent_find(data.RankMaxLevels, std::greater_equal()) == data.RankMaxLevels.end() &&
                      !data.RankMaxLevels.empty() && data.RankMaxLevels.front() > 0,
                  "RankMaxLevels", "must be positive and rise");
    for (size_t rank = 0; rank < data.Levels.size(); ++rank) {
        // Rank 0 may cost no blueprints, but its price is still checked.
        rules.Require(rank == 0 || data.Levels[rank].BluePrintAmount > 0, "Levels", "BluePrintAmount must be positive");
        RequireCurrency(rules, data.Levels[rank].Price, "Levels");
    }
    for (const Price& price : data.StatUpgradePrices) RequireCurrency(rules, price, "StatUpgradePrices");
    RequireCurrency(rules, data.UnlockPrice, "UnlockPrice");
    RequireCurrency(rules, data.FuelRefillPrice, "FuelRefillPrice");
    const CarSeriesEventData* series = rules.checker.Only<CarSeriesEventData>();
    // A class without an entry price is accepted. A bad price is filed under the series record,
    // where it is set, and not under the class.
    if (const Price* entry = series->GetPrice(data.Type))
        RequireCurrency(rules.checker.Of(series), *entry, "EnterPrice");
}

void CheckAgainstClass(const Checker::Rules& rules, const VehicleData& car, const VehicleClassData& data) {
    // Ranks count from 1 and the list from 0, so MaxRank 3 reads the third entry. The subtraction
    // is done in 64 bits so that it cannot overflow.
    const int32_t* topLevel = ElementAt(data.RankMaxLevels, int64_t{car.MaxRank} - 1);
    rules.Require(topLevel && std::ssize(data.Levels) >= car.MaxRank, "MaxRank",
                  "its class needs Levels and RankMaxLevels for every rank");
    // Without a top level there is no length to compare with. If it is 15, the car's stats and the
    // class's upgrade prices both need at least 15 entries.
    if (topLevel) {
        rules.Require(std::ssize(car.VehicleStats) >= *topLevel, "VehicleStats", "must reach the top stat level");
        rules.Require(std::ssize(data.StatUpgradePrices) >= *topLevel, "ClassType",
                      "its StatUpgradePrices must reach the top stat level");
    }
    // The product is 64-bit because a 32-bit one could overflow. With 5 units of fuel at 30
    // minutes each, the limit must be 150 or more.
    const int64_t fullTankMinutes = int64_t{car.MaxFuel} * data.FuelRefillTimeMinutes;
    rules.Require(car.MaxFuel > 0, "MaxFuel", "must be positive");
    rules.Require(fullTankMinutes <= rules.checker.Only<GeneralData>()->FuelRefillVideoSkipMinutes, "MaxFuel",
                  "a full tank takes longer than FuelRefillVideoSkipMinutes");
}

void CheckCar(const Checker::Rules& rules, const VehicleData& car) {
    rules.RequireRecord<VehicleBrandData>(car.BrandType, "BrandType");
    rules.RequireRecord<ArenaData>(car.UnlockArenaIndex, "UnlockArenaIndex");
    if (const auto* data = rules.RequireRecord<VehicleClassData>(car.ClassType, "ClassType"))
        CheckAgainstClass(rules, car, *data);
    rules.Require(!car.Vehicle_UI.Name.empty(), "Vehicle_UI", "is missing");
    rules.Require(!car.Vehicle_Ingame.Name.empty(), "Vehicle_Ingame", "is missing");
    rules.RequireItem(VehicleItemType::Color, car.DefaultColorId, "DefaultColorId");
    rules.RequireItem(VehicleItemType::Vinyl, car.DefaultVinylId, "DefaultVinylId");
    rules.RequireItem(VehicleItemType::NitroFX, car.DefaultNitroId, "DefaultNitroId");
    rules.RequireItem(VehicleItemType::Wheel, car.DefaultWheelId, "DefaultWheelId");
    // Exactly 200 fails, since the comparison is strict. The all_of below accepts an empty list;
    // the length is tested in CheckAgainstClass.
    const auto isDrivable = [](const VehicleStatData& stats) {
        return stats.TopSpeed > MissionSpeed && stats.Acceleration > 0;
    };
    rules.Require(std::ranges::all_of(car.VehicleStats, isDrivable), "VehicleStats",
                  "POWER must give a TopSpeed above 200 and some Acceleration");
}

void CheckItems(Checker& checker) {
    const VehicleItemData* table = checker.Only<VehicleItemData>();
    const auto rules = checker.Of(table);
    for (const auto& [kind, items] : table->ListItems()) {
        // Fresh for each kind, so a color and a wheel may share an Id.
        std::set<int32_t> ids;
        for (const ItemData* item : items) {
            const std::string field = fmt::format("{} {}", kind, item->Id);
            rules.Require(item->Id >= 1 && item->Id <= 255 && ids.insert(item->Id).second, field,
                          "Id must be unique, from 1 to 255");
            rules.Require(item->VehicleItemType == kind, field, "VehicleItemType differs from its list");
            rules.Require(item->Rarity != ItemRarity::None && IsNamed(item->Rarity), field, "needs a Rarity");
            // A missing currency is dealt with by this call, so the next rule lets null pass
            // rather than complain twice.
            const auto* currency = rules.RequireRecord<CurrencyData>(item->GetBluePrintCurreny(), field);
            rules.Require(!currency || currency->InventoryCategory == InventoryCategory::Blueprints, field,
                          "its currency's InventoryCategory must be Blueprints");
        }
    }
    rules.Require(std::ranges::any_of(table->Vinyls, [](const auto& vinyl) { return vinyl.VinylTexture.Name.empty(); }),
                  "Vinyls", "one must have no texture, so that a vinyl can be taken off");
}

void CheckInstallPrices(Checker& checker) {
    const VehicleItemData* table = checker.Only<VehicleItemData>();
    const auto rules = checker.Of(table);
    std::set<std::tuple<VehicleClassType, VehicleItemType, ItemRarity>> priced;
    for (const VehicleItemPrice& row : table->InstallPrices) {
        priced.emplace(row.VehicleClassType, row.VehicleItemType, row.ItemRarity);
        RequireCurrency(rules, row.Price, "InstallPrices");
    }
    // Looks for gaps: two classes need 2 x 4 x 3 = 24 combinations. The set makes the order of the
    // price rows irrelevant.
    for (const VehicleClassData* data : checker.Table<VehicleClassData>())
        for (const VehicleItemType kind : ItemKinds)
            for (const ItemRarity rarity : {ItemRarity::Common, ItemRarity::Rare, ItemRarity::Epic})
                rules.Require(priced.contains({data->Type, kind, rarity}), "InstallPrices",
                              fmt::format("{} {} {} is missing", data->Type, rarity, kind));
}

/// The cars and items that the general settings name.
void CheckChosenCars(Checker& checker) {
    const GeneralData* general = checker.Only<GeneralData>();
    const auto rules = checker.Of(general);
    rules.Require(general->PlayerInitialItems.GetVehicleRewardCount(general->FirstVehicle) > 0, "PlayerInitialItems",
                  "needs a blueprint of FirstVehicle");
    // The level counts from 0, so a car with MaxRank 5 allows 0 to 4. Without the car there is no
    // bound to compare with.
    if (const auto* car = rules.RequireRecord<VehicleData>(general->TutorialVehicle, "TutorialVehicle"))
        rules.Require(general->TutorialVehicleLevel >= 0 && general->TutorialVehicleLevel < car->MaxRank,
                      "TutorialVehicleLevel", "the car has no such rank");
    rules.RequireItem(VehicleItemType::Vinyl, general->TutorialVehicleVinyleId, "TutorialVehicleVinyleId");
    rules.RequireItem(VehicleItemType::Wheel, general->TutorialVehicleWheelId, "TutorialVehicleWheelId");

    rules.Require(!general->BotVehicles.empty(), "BotVehicles", "must not be empty");
    rules.Require(!general->BotVehicleVinyls.empty(), "BotVehicleVinyls", "must not be empty");
    rules.Require(!general->BotVehicleWheels.empty(), "BotVehicleWheels", "must not be empty");
    rules.Require(!general->BotDatas.empty(), "BotDatas", "must not be empty");
    for (const VehicleType car : general->BotVehicles) {
        rules.RequireRecord<VehicleData>(car, "BotVehicles");
        const auto fits = [car](const ItemData& paint) { return paint.IsAvaliableForVehicle(car); };
        rules.Require(std::ranges::any_of(checker.Only<VehicleItemData>()->Colors, fits), "BotVehicles",
                      fmt::format("no paint fits {}", car));
    }
    for (const int32_t id : general->BotVehicleVinyls)
        rules.RequireItem(VehicleItemType::Vinyl, id, "BotVehicleVinyls");
    for (const int32_t id : general->BotVehicleWheels)
        rules.RequireItem(VehicleItemType::Wheel, id, "BotVehicleWheels");
    // Compares addresses, not contents: a lookup by Id gives one entry, so of two bots sharing an
    // Id at least one gets back another's address. The loop variable must stay a reference, as a
    // copy would have its own address.
    for (const BotData& bot : general->BotDatas)
        rules.Require(general->GetBotData(bot.Id) == &bot, "BotDatas", "ids must be unique");
}

}  // namespace

void CheckVehicles(Checker& checker) {
    for (const VehicleClassData* data : checker.Table<VehicleClassData>()) CheckClass(checker.Of(data), *data);
    // One set serves the whole table, so the sort index must differ between cars of different
    // classes too.
    std::set<int> sortKeys;
    for (const VehicleData* car : checker.Table<VehicleData>()) {
        checker.Of(car).Require(sortKeys.insert(car->GetSortIndex()).second, "SortIndex",
                                "must be unique within the class");
        CheckCar(checker.Of(car), *car);
    }
    CheckItems(checker);
    CheckInstallPrices(checker);
    CheckChosenCars(checker);
}

}  // namespace vx
