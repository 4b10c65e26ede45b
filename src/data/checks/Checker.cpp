/*
 * Runs the groups of rules in two rounds and gathers what they find. Each `Rules` adds its broken
 * rules to the `problems` of the `Checker` it refers to, and `ThrowProblems` turns them into one
 * exception.
 */
#include "data/checks/Checker.h"

#include <algorithm>

#include "base/Text.h"
#include "data/texts/LocalizationData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"

namespace vx {

void CheckDataBase(const DataBase& database, const Catalogue& catalogue) {
    Checker checker(database, catalogue);
    CheckTables(checker);
    // A broken table rule must end the run here: later groups use `Only`, which takes the front of
    // a table and so needs at least one row.
    checker.ThrowProblems();
    for (const auto check :
         {CheckReferences, CheckRewards, CheckArenas, CheckVehicles, CheckEconomy, CheckMissions, CheckSocial})
        check(checker);
    checker.ThrowProblems();
}

void Checker::Rules::Require(bool holds, std::string_view field, std::string_view problem) const {
    if (holds) return;
    checker.problems.push_back(field.empty() ? fmt::format("{}: {}", place, problem)
                                             : fmt::format("{}: {}: {}", place, field, problem));
}

void Checker::Rules::RequireItem(VehicleItemType kind, int id, std::string_view field) const {
    // An id counts only together with its kind, so the same id under another kind is no match.
    const auto isIt = [&](const ItemData* item) { return item->VehicleItemType == kind && item->Id == id; };
    if (std::ranges::none_of(checker.Items(), isIt)) Require(false, field, fmt::format("there is no {} {}", kind, id));
}

void Checker::Rules::RequireText(std::string_view id, std::string_view field) const {
    // The ids are gathered at the first call and kept for later ones. They are views, so the texts
    // behind them must outlive their use here.
    if (checker.textIds.empty())
        for (const LocalizationString& text : checker.Only<LocalizationData>()->Texts)
            checker.textIds.insert(text.Id.id);
    if (!checker.textIds.contains(id)) Require(false, field, fmt::format("there is no text {}", id));
}

std::vector<const ItemData*> Checker::Items() const {
    std::vector<const ItemData*> items;
    for (const auto& [kind, list] : Only<VehicleItemData>()->ListItems())
        items.insert(items.end(), list.begin(), list.end());
    return items;
}

bool Checker::HasCar(VehicleClassType vehicleClass, ArenaType unlockedAt) const {
    return std::ranges::any_of(Table<VehicleData>(), [&](const VehicleData* car) {
        return car->Enabled && car->ClassType == vehicleClass && !car->IsLocked(unlockedAt);
    });
}

void Checker::ThrowProblems() const {
    if (!problems.empty()) throw BalanceError(text::Join(problems, "\n"));
}

}  // namespace vx
