/*
 * Builds the mission cards of the selected tab, puts the fullest first and sends claims and skips
 * to the server. A change of tab and a finished command both go through Rebuild, which replaces
 * the cards and ends in Refresh; Refresh alone updates the texts, notices and badges. The daily
 * cards and the daily counts both come from Today, so they agree on which missions were skipped.
 */
#include "screens/economy/missions/UIMissionsMenu.h"

#include "core/plain/ConversionUtils.h"
#include "data/missions/MissionDifficultyData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIMissionsMenu);

namespace {

constexpr int DailyTab = 0;
constexpr int VehicleTab = 1;
constexpr int AchievementTab = 2;

/// The day's missions as the player has them: a skipped one has given its place to the replacement.
struct Day {
    struct Slot {
        Ref<DailyMissionSaveData> Row;
        /// Of the mission that was drawn for this place.
        bool NeedBattlePass = false;
    };

    std::vector<Slot> Slots;
    bool HasSkip = false;
};

Day Today() {
    const auto me = UserManager::Me();
    const DateTime serverTime = ServerManager::Now();
    const std::string seed = DailyMissionData::GetActualSeed(serverTime);
    const auto missions = DailyMissionData::GetActualMissions(serverTime);
    Day day;
    for (int i = 0; i < std::ssize(missions); ++i) {
        auto row = me->GetDailyMissionSaveData(seed, i);
        // Comes before the test below, so that a skip is noticed even on an index that gets no
        // slot.
        day.HasSkip |= row->IsSkipped;
        // A replacement gets no place of its own and appears only through the mission it stands in
        // for. Passing over an entry does not shift the others, since i is also the key of the
        // row.
        if (!missions[i] || missions[i]->IsReplaceMission) continue;
        // If mission 1 was skipped, its slot holds the row at GetReplaceMissionIndex(1), while the
        // pass requirement is still read from missions[1].
        if (row->IsSkipped) row = me->GetDailyMissionSaveData(seed, DailyMissionData::GetReplaceMissionIndex(i));
        day.Slots.push_back({row, missions[i]->NeedBattlePass});
    }
    return day;
}

}  // namespace

void UIMissionsMenu::InitComponents() {
    tabController->OnTabChanged = {this, [this](int tab, bool) {
                                       actualIndex = tab;
                                       scroller->SetDistance(0);
                                       Rebuild();
                                   }};
    // Comes after the handler is set, as nothing else in this method builds the first list.
    tabController->SelectTab(DailyTab);
}

void UIMissionsMenu::Rebuild() {
    // AddCard appends at the end of uiMissions, so the old cards have to go first.
    UIController::DestroyList(uiMissions);
    if (actualIndex == DailyTab) AddDailyCards();
    if (actualIndex == VehicleTab) AddVehicleCards();
    // A card at 3 of 4 (0.75) comes before one at 5 of 10 (0.5). Being stable, the sort leaves
    // cards with equal progress in the order they were added.
    std::ranges::stable_sort(uiMissions, std::greater(), [](const auto& card) { return card->GetSortValue(); });
    // The sort moved only the entries of the vector. Sending each card in turn behind its siblings
    // gives the scene the same order.
    for (const auto& card : uiMissions) card->Owner()->SetAsLastSibling();
    Refresh();
}

void UIMissionsMenu::AddDailyCards() {
    const Day day = Today();
    for (const Day::Slot& slot : day.Slots) {
        const MissionData* mission = slot.Row->GetMissionData();
        // A claimed mission loses its card but keeps its slot, so Refresh can still count it.
        if (!mission || slot.Row->IsRewarded) continue;
        const auto card = AddCard(*mission, *slot.Row, day.HasSkip);
        // After a skip this is the row of the replacement, so the claim names the replacement and
        // not the mission first drawn.
        card->DailyMissionIndex = slot.Row->Index;
        card->SetOnClaim({this, &UIMissionsMenu::OnClaimDaily});
        card->SetOnSkip({this, &UIMissionsMenu::OnSkip});
    }
}

void UIMissionsMenu::AddVehicleCards() {
    const auto me = UserManager::Me();
    for (const MissionData* mission : me->GetActualVehicleMissions()) {
        const auto card = AddCard(*mission, *me->GetVehicleMissionSaveData(mission->VehicleType), false);
        card->VehicleMissionType = mission->VehicleType;
        card->SetOnClaim({this, &UIMissionsMenu::OnClaimVehicle});
    }
}

Ref<UIMission> UIMissionsMenu::AddCard(const MissionData& mission, const MissionSaveData& row, bool hasSkip) {
    const auto card = UIController::GetOrCreateListElement(uiMissions, uiMissions.size(), uiMissionTemplate);
    card->SetActive(true);
    card->Set(mission, row, UserManager::Me()->GetUserInfoForReward(), hasSkip);
    return card;
}

void UIMissionsMenu::Refresh() {
    const auto me = UserManager::Me();
    const bool hasPass = me->GetBattlePassSaveData(ServerManager::Now())->IsPaid;
    const Day day = Today();
    const auto rewarded = std::ranges::count_if(day.Slots, [](const auto& slot) { return slot.Row->IsRewarded; });
    // Missions the player cannot do without the pass are left out of the total: of four slots with
    // one for pass holders, others see three.
    const auto countable =
        std::ranges::count_if(day.Slots, [&](const auto& slot) { return hasPass || !slot.NeedBattlePass; });
    Extensions::SetText(txtDailyMissionsDesc, rewarded, countable, day.HasSkip ? 0 : 1);
    txtDailyMissionsDesc->SetActive(actualIndex == DailyTab);
    goAchievementComingSoon->SetActive(actualIndex == AchievementTab);
    // Goes by the cards of the last Rebuild, since Refresh neither adds nor removes any.
    goAllDone->SetActive(actualIndex != AchievementTab && uiMissions.empty());
    tabController->SetTabBadge(DailyTab, me->GetClaimableDailyMissionsCount());
    tabController->SetTabBadge(VehicleTab, me->GetClaimableVehicleMissionsCount());
}

void UIMissionsMenu::UpdateSeconds(DateTime serverTime) {
    const DateTime midnight = DailyMissionData::GetEndDate(serverTime);
    Extensions::SetText(txtDailyMissionsRemainingTime,
                        ConversionUtils::GetFormattedRemainingTime2(midnight, serverTime));
}

Task<> UIMissionsMenu::OnClaimDaily(Ref<UIMission> card) {
    return Send(ServerCmd::user_claimDailyMissionReward, card->DailyMissionIndex,
                ServerRewardReason::DailyMissionReward);
}

Task<> UIMissionsMenu::OnClaimVehicle(Ref<UIMission> card) {
    return Send(ServerCmd::user_claimVehicleMissionReward, ToInt(card->VehicleMissionType),
                ServerRewardReason::VehicleMissionReward);
}

Task<> UIMissionsMenu::OnSkip(Ref<UIMission> card) {
    return Send(ServerCmd::user_skipDailyMission, card->DailyMissionIndex, std::nullopt);
}

Task<> UIMissionsMenu::Send(ServerCmd command, int32_t mission, std::optional<ServerRewardReason> reason) {
    // The exchange tests and sets the flag in one step; a second click is dropped, not queued.
    if (std::exchange(isSending, true)) co_return;
    const auto response = co_await ServerManager::Instance()->RunCommand(command, {mission});
    // Cleared before the rewards are presented, so the next command need not wait for that.
    isSending = false;
    // Done after an error too, so the cards again show what the player's rows say.
    if (IsAlive()) Rebuild();
    if (reason) co_await PresentRewards(response, *reason);
}

}  // namespace vx
