/*
 * Fills the carousel card of one arena in a car series. Set stores the rows, draws what stays
 * fixed, adds the mission badges and ends in Refresh, which works out the locks and shows the next
 * mission with its reward. Throughout, MissionIdx serves both as the number of missions done and
 * as the zero-based index of the next one. UpdateSeconds passes the time on to the fuel button and
 * touches nothing else.
 */
#include "screens/lobby/events/UICarSeriesArenaCard.h"

#include "core/plain/ConversionUtils.h"
#include "core/plain/FormatUtil.h"
#include "data/arenas/ArenaData.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "player/UserManager.h"
#include "screens/lobby/fuel/UIFuelPlay.h"
#include "server/ServerManager.h"
#include "ui/cards/UIReward.h"

namespace vx {

VX_COMPONENT(UICarSeriesCard_MissionBadge);
VX_COMPONENT(UICarSeriesArenaCard);

using Extensions::SetActiveFast;
using Extensions::SetText;

// The flags are drawn independently: the next mission's badge is both unlocked and selected, a
// finished one both unlocked and completed.
void UICarSeriesCard_MissionBadge::Set(int index, bool isUnlocked, bool isCompleted, bool isSelected) {
    SetText(txtIndex, index);
    SetActiveFast(goUnlocked, isUnlocked);
    SetActiveFast(goLocked, !isUnlocked);
    SetActiveFast(goCompleted, isCompleted);
    SetActiveFast(goSelected, isSelected);
}

void UICarSeriesArenaCard::Set(int index, Ref<CarSeriesEventSaveData> event, ArenaRow row, ArenaRow previous,
                               Delegate<void(ArenaRow)> onClick) {
    eventSaveData = std::move(event);
    eventArenaSaveData = std::move(row);
    previousEventArenaSaveData = std::move(previous);
    vehicleSaveData = UserManager::Me()->GetVehicle(eventSaveData->VehicleType);
    // The callback is copied into the lambda because the parameter is gone by the time of a click;
    // the row is read from the field at that moment.
    uiFuelPlay->Set({this, [this, onClick] { onClick(eventArenaSaveData); }});

    const ArenaData& arena = *eventArenaSaveData->GetArenaData();
    Extensions::SetSprite(imgCard, arena.UICardPrefab);
    Extensions::SetSprite(imgLogo, arena.UILogo);
    txtName->SetText(arena.GetName());
    SetText(txtNumber, index + 1);
    SetText(txtLockedEventProgress, UNLOCK_MISSION_COUNT);
    uiRewardCompletion->Set(eventArenaSaveData->GetActualArenaReward(*eventSaveData->GetVehicleData()));
    AddMissionBadges();
    Refresh();
}

void UICarSeriesArenaCard::AddMissionBadges() {
    const int done = eventArenaSaveData->MissionIdx;
    const auto count = std::ssize(eventArenaSaveData->GetMissions(ServerManager::Now()));
    for (int i = 0; i < count; ++i) {
        // Each call adds new badges beside the template and removes none, so Set is to be called
        // once for a card.
        const auto badge = Instantiate(missionBadgeTemplate, Ref(missionBadgeTemplate->Owner()->Parent()));
        // With MissionIdx 3, badges 1 to 3 are completed, badge 4 is selected and those from 5 on
        // are locked. Once MissionIdx reaches the count, no badge is selected.
        badge->Set(i + 1, i <= done, i < done, i == done);
        badge->SetActive(true);
    }
}

void UICarSeriesArenaCard::Refresh() {
    const auto me = UserManager::Me();
    const CarSeriesEventArenaSaveData& progress = *eventArenaSaveData;
    const bool isRegistered = eventSaveData->IsJoined && vehicleSaveData->IsOwned();
    const bool isArenaUnlocked = me->IsArenaUnlocked(me->GetArena(progress.ArenaType));
    // With no arena before it, the condition counts as met; otherwise the fifth finished mission
    // there meets it.
    const bool isPreviousDone =
        !previousEventArenaSaveData || previousEventArenaSaveData->MissionIdx >= UNLOCK_MISSION_COUNT;
    // Missing registration has no lock sign of its own: goUnlocked merely stays off.
    isUnlocked = isRegistered && isArenaUnlocked && isPreviousDone;

    SetActiveFast(goLockedGlobal, !isArenaUnlocked);
    SetActiveFast(goLockedEventProgress, !isPreviousDone);
    SetActiveFast(goUnlocked, isUnlocked && !progress.IsRewarded);
    SetActiveFast(goCompleted, progress.IsRewarded);
    // Registration is left out here, so a player who has not joined still sees the open arenas in
    // colour.
    Extensions::SetSaturation(imgCard, isArenaUnlocked && isPreviousDone);

    const DateTime now = ServerManager::Now();
    // Empty when there is no mission to play, which hides both the mission's block and the button
    // that starts it.
    const auto mission = progress.GetActualMission(now);
    SetActiveFast(goCurrentMission, mission.has_value());
    SetActiveFast(uiFuelPlay, mission.has_value());
    if (mission) ShowMission(*mission);
    if (const auto reward = progress.GetActualMissionReward(now, me->GetUserInfoForReward()))
        uiRewardMission->Set(*reward);
    uiFuelPlay->Refresh(vehicleSaveData);
}

void UICarSeriesArenaCard::ShowMission(const MissionData& mission) {
    SetText(txtMissionId, eventArenaSaveData->MissionIdx + 1);
    txtMissionDesc->SetText(mission.GetDescription());

    const bool isTimed = mission.TimeLimit > 0;
    SetActiveFast(goTimelimit, isTimed);
    SetActiveFast(goDistancelimit, !isTimed);
    // A TrackLength of 0 means the arena's own length: with 0 and an arena of 2000, 2000 is shown.
    // Both limits are written, though only one of them is visible.
    const int metres = mission.TrackLength > 0 ? mission.TrackLength : eventArenaSaveData->GetArenaData()->TrackLenth;
    txtDistanceLimit->SetText(FormatUtil::FormatDistance(metres) + "km");
    txtTimeLimit->SetText(ConversionUtils::GetFormattedTime(static_cast<float>(mission.TimeLimit)));
}

void UICarSeriesArenaCard::UpdateSeconds(DateTime serverTime) {
    uiFuelPlay->UpdateSeconds(serverTime);
}

}  // namespace vx
