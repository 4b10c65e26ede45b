/*
 * Checks that each daily and vehicle mission slot can offer a task that can be scored and a reward
 * worth having. `CheckSlot` holds the rules that both tables share; daily slots are then also
 * compared with those before them, so table order matters for them.
 */
#include <algorithm>

#include "data/checks/Checker.h"
#include "data/load/AllRecords.h"

namespace vx {

namespace {

void CheckSlot(const Checker::Rules& rules, const MissionDifficultyData& slot) {
    rules.Require(!slot.Tasks.empty(), "Tasks", "must not be empty");
    for (const auto& [kind, targets] : slot.Tasks) {
        const std::string field = fmt::format("Tasks[{}]", kind);
        const auto* type = rules.RequireRecord<MissionTypeData>(kind, field);
        rules.Require(!type || !type->IsLowerValueBetter, field, "a lower-is-better mission would start out completed");
        rules.Require(kind != MissionType::ActivateShockwaveNitroXTimes, field, "no race scores this kind");
        // The empty test must come first, because `min` needs at least one element.
        rules.Require(!targets.Items.empty() && std::ranges::min(targets.Items) > 0, field,
                      "needs targets, all positive");
    }
    const auto paysGoods = [](const ComplexReward& reward) { return reward.Reward.GetRewardCount() > 0; };
    // Every entry of a list must pay goods, and one such list is enough. A list with one entry
    // that gives only chests fails, and the slot then depends on the other list.
    const auto alwaysPays = [&](const auto& rewards) {
        return !rewards.empty() && std::ranges::all_of(rewards, paysGoods);
    };
    rules.Require(alwaysPays(slot.Rewards1) || alwaysPays(slot.Rewards2), "Rewards1",
                  "a mission must pay more than a chest");
}

/// Each earlier mission of the day can use up one kind that it shares with this one.
bool AlwaysHasAKindLeft(const DailyMissionData* slot, const std::vector<const DailyMissionData*>& table) {
    const auto sharesAKind = [slot](const DailyMissionData* earlier) {
        return std::ranges::any_of(slot->Tasks,
                                   [earlier](const auto& task) { return earlier->Tasks.ContainsKey(task.first); });
    };
    // The count stops before the slot itself. A third slot that shares kinds with both earlier
    // ones needs three kinds: 3 > 2 passes, while 2 > 2 does not.
    return slot->Tasks.Count() > std::count_if(table.begin(), std::ranges::find(table, slot), sharesAKind);
}

}  // namespace

void CheckMissions(Checker& checker) {
    const auto& daily = checker.Table<DailyMissionData>();
    for (const DailyMissionData* slot : daily) {
        CheckSlot(checker.Of(slot), *slot);
        checker.Of(slot).Require(AlwaysHasAKindLeft(slot, daily), "Tasks",
                                 "the earlier missions could use up all its kinds");
    }
    checker.OfTable<DailyMissionData>().Require(std::ranges::count_if(daily, &DailyMissionData::IsReplaceMission) == 1,
                                                "IsReplaceMission", "exactly one record must have it");
    for (const VehicleMissionData* slot : checker.Table<VehicleMissionData>()) CheckSlot(checker.Of(slot), *slot);
}

}  // namespace vx
