/*
 * Runs the main menu: it fills the widgets from the user's data, keeps them current by ticks and
 * server responses, and plays its animations. Refresh redraws everything and ends in
 * RefreshBadges, which Activate also calls by itself. The long steps are coroutines that may
 * outlast the menu, so they test IsAlive after waiting. A few members keep them apart: guiMoves
 * and isGUIWanted for showing and hiding, chestsInFlight for the race button, and one flag each
 * for the popups and the mission banner.
 */
#include "screens/lobby/hub/UIMainMenu.h"

#include "audio/SoundManager.h"
#include "base/Scheduler.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "core/content/AssetManager.h"
#include "core/plain/ConversionUtils.h"
#include "data/economy/ChestData.h"
#include "data/economy/WeeklyRewardData.h"
#include "data/missions/MissionData.h"
#include "engine/anim/Tween.h"
#include "engine/gui/widgets/Entrance.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/ComponentType.h"
#include "player/ClanLeagueActivityClientSaveDataList.h"
#include "player/UserManager.h"
#include "screens/lobby/chests/FreeChests.h"
#include "screens/lobby/chests/UIChest.h"
#include "screens/lobby/fuel/UIFuelPlay.h"
#include "screens/lobby/hub/MissionNews.h"
#include "screens/lobby/hub/OffersAndNews.h"
#include "screens/lobby/hub/UICarMenuShowOffComponent.h"
#include "screens/lobby/hub/UIMissionProgress.h"
#include "screens/lobby/hub/UIMyLeagueInfoComponent.h"
#include "screens/showroom/Showroom.h"
#include "server/ClientInfoManager.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"
#include "ui/cards/ClanBadges.h"
#include "ui/cards/UICarBlueprint.h"
#include "ui/effects/EasedAnimations.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

VX_COMPONENT(UIMainMenu);

using Extensions::SetActiveFast;

namespace {

constexpr auto ShowDuration = 1000ms;
constexpr int RacesForWeeklySale = 3;
constexpr int RacesForMissionNews = 3;
constexpr int RacesForClan = 6;
constexpr std::array PlaySlots{ChestSlot::PlaySlot1, ChestSlot::PlaySlot2, ChestSlot::PlaySlot3, ChestSlot::PlaySlot4};

void LetPointerIn(const Ref<SceneObject>& object, bool allowed) {
    // Permission passes an empty value and not true, so only the refusal is ever set explicitly.
    object->GetComponent<GuiRect>()->SetHit(allowed ? std::nullopt : std::optional(false));
}

bool IsSaleRewardFree(LocalUserData& me, DateTime now) {
    const Price* price = me.GetWeeklyRewardSaveData(WeeklyRewardData::GetActualSeed(now), now)->GetPrice();
    // No price at all does not count as free.
    return price && price->IsFree();
}

int CountClanMembersWhoScored() {
    const auto scores = ClanLeagueActivityClientSaveDataList::GetPlayerScores(LocalUserData::GetClanLeagueActualSeed());
    return scores ? static_cast<int>(scores->size()) : 0;
}

float BackgroundDownloadProgress() {
    const auto total = static_cast<float>(AssetManager::BackgroundDownload_TotalSize);
    // Avoids a division by zero while no size is known.
    if (total <= 0) return 0;
    // The current item counts by its share: with 300 of 1000 loaded and an item of 200 half done,
    // the result is (300 + 100) / 1000 = 0.4.
    const float underWay = AssetManager::BackgroundDownload_ActualProgress() *
                           static_cast<float>(AssetManager::BackgroundDownload_ActualSize);
    return (static_cast<float>(AssetManager::BackgroundDownload_DownloadedSize) + underWay) / total;
}

}  // namespace

void UIMainMenu::InitComponents() {
    BindButtons();
    SetActiveFast(btnPlayKestrava, ClientInfoManager::IsKestravaCrossPromoEnabled());
    ShaderGlobals().SetKeyword("DO_CURVE", false);

    // The position in uiChests is also the index into PlaySlots, so there may be at most four
    // chests here; at() throws on a fifth.
    for (int slot = 0; slot < std::ssize(uiChests); ++slot)
        uiChests[slot]->Set(slot, UserManager::Me()->GetChest(PlaySlots.at(slot)));
    dailyChests->Set();
    weeklyChest->Set();

    Refresh();
    Showroom::LookFrom(CameraTargetType::mainmenu2, true);
}

void UIMainMenu::Activate() {
    UIPanelBase::Activate();
    const auto me = UserManager::Me();
    // The panel can be activated while there is no user; then nothing below has data to show.
    if (!me) return;
    Showroom::Show(me->GetSelectedVehicle());
    Showroom::LookFrom(CameraTargetType::mainmenu2);
    ShowGUI(true);
    SetActiveFast(uiCarShowOffComp, false);
    // A running banner animation goes on from where it is; resetting it would make it jump.
    if (!missionAnimInProgress) uiMissionInProgress->ResetPos();
    RefreshBadges();
    PlayAnimMissionsProgressed();
}

Task<> UIMainMenu::MoveGUI(bool show) {
    // Asking for the state already wanted does nothing, even while that move is still under way.
    if (std::exchange(isGUIWanted, show) == show) co_return;
    // Each move takes a number, and after a wait only the latest may act. If move 2 hides the GUI
    // during the wait of move 1, move 1 finds guiMoves at 2 and neither updates the tutorial nor
    // sets the menu ready.
    const int move = ++guiMoves;
    const auto isLatest = [&] { return IsAlive() && move == guiMoves; };
    // Presses are refused from here until the latest move has ended.
    SetReady(false);
    SoundManager::PlayWhoosh();

    if (show) {
        SetActiveFast(GUI, true);
        Entrance::PlayAll(GUI);
        {
            // A tutorial must not point at a button that does not act yet.
            const TutorialManager::Suspension noTutorials;
            co_await Delay(ShowDuration);
        }
        // Comes after the block, so the suspension is over by the time the tutorial is updated.
        if (isLatest()) co_await TutorialManager::Instance()->UpdateTutorialAsync();
    } else {
        Entrance::LeaveAll(GUI);
        co_await Delay(HIDE_ANIM_DURATION);
        // Switched off only after the wait, or the leaving animation would not be seen. A show
        // that came meanwhile keeps the GUI on.
        if (isLatest()) SetActiveFast(GUI, false);
    }
    // Also reached after hiding, so ready means that no move is under way, not that the buttons
    // are visible.
    if (isLatest()) SetReady(true);
}

void UIMainMenu::SetReady(bool ready) {
    isReady = ready;
    LetPointerIn(GUI, ready);
}

void UIMainMenu::Refresh() {
    const auto me = UserManager::Me();
    if (!me) return;

    const auto car = me->GetSelectedVehicle();
    uiCarBlueprint->Set(car, nullptr, false);
    uiFuelPlay->Refresh(car);
    uiMyLeagueInfo->Refresh();

    for (const auto& chest : uiChests) chest->Refresh();
    weeklyChest->Refresh();
    dailyChests->Refresh();
    RefreshDownload();

    const auto clan = me->GetMyClan();
    SetActiveFast(btnClanYes, static_cast<bool>(clan));
    SetActiveFast(btnClanNo, !clan);
    // The logo is set only with a clan; without one its button is switched off.
    if (clan) uiClanLogo->Set(clan);

    const DateTime now = ServerManager::Now();
    const auto pass = me->GetBattlePassSaveData(now);
    SetActiveFast(goRacePass, pass->IsPaid);
    Extensions::SetText(txtBattlePassLevel, pass->GetNextLevelIndex(now));

    RefreshBadges();
}

void UIMainMenu::RefreshBadges() {
    const auto me = UserManager::Me();
    if (!me) return;
    const DateTime now = ServerManager::Now();
    const int races = me->UserSaveData->PlayCount;

    btnWeeklySale->Enable(races >= RacesForWeeklySale);
    // The number of races is tested first, so the week's row is not looked up for a player who
    // cannot open the sale: no badge at 2 races, perhaps one at 3.
    btnWeeklySale->SetBadge(races >= RacesForWeeklySale && IsSaleRewardFree(*me, now) ? 1 : 0);
    btnCars->SetBadge(me->GetTuningBadge());
    btnClanYes->SetBadge(CountClanMembersWhoScored());
    btnClanNo->Enable(races >= RacesForClan);
    const int claimableMissions = me->GetClaimableDailyMissionsCount() + me->GetClaimableVehicleMissionsCount();
    btnMissions->SetBadge(claimableMissions);
    SetActiveFast(goMissionsClaimable, claimableMissions > 0);
    const int claimablePassRewards = me->GetClaimableBattlePassRewardCount(now);
    btnBattlePass->SetBadge(claimablePassRewards);
    SetActiveFast(goBattlePassClaimable, claimablePassRewards > 0);
    btnImportCars->SetBadge(me->GetImportCarsBadge());
}

void UIMainMenu::RefreshDownload() {
    const bool isDownloading = !AssetManager::BackgroundDownload_IsCompleted;
    SetActiveFast(btnDownloading, isDownloading);
    // Only set while the download runs, as the bar goes unused afterwards.
    if (isDownloading) pbDownloading->Set(BackgroundDownloadProgress());
}

void UIMainMenu::UpdateSeconds(DateTime serverTime) {
    for (const auto& chest : uiChests) chest->UpdateSeconds(serverTime);
    dailyChests->Refresh();
    uiMyLeagueInfo->UpdateSeconds(serverTime);
    txtWeeklySaleTime->SetText(text::ToUpper(
        ConversionUtils::GetFormattedRemainingTime3(WeeklyRewardData::GetActualEndDate(serverTime), serverTime)));
    RefreshDownload();
    uiFuelPlay->UpdateSeconds(serverTime);
}

Task<> UIMainMenu::OnDatabaseChanged(Ref<ServerResponse> response) {
    using enum ServerRewardReason;
    // The popups come one after another in this order, and the menu may go during any of them.
    for (const ServerRewardReason reason : {ArenaChest, PremiumVideoReward, FreeChest1, FreeChest2, DEBUG}) {
        co_await UIController::Instance()->ShowRewardReceivedPopup(response->DatabaseChanges, reason);
        if (!IsAlive()) co_return;
    }
    // Waits for the popups, so the menu behind them shows the new state only once they have
    // closed.
    Refresh();
    CheckNewChest();
}

Task<> UIMainMenu::ShowOffersAndNews() {
    {
        // Holds back CheckNewChest while the chain runs. The inner block ends before the call
        // below, since that call would otherwise return at once.
        isImportantPopupsShowing = true;
        const ScopeExit done = [this] { isImportantPopupsShowing = false; };
        co_await OffersAndNews::Show();
    }
    if (!IsAlive()) co_return;
    CheckNewChest();
    TutorialManager::Instance()->UpdateTutorial();
}

void UIMainMenu::CheckNewChest() {
    if (isImportantPopupsShowing) return;
    for (const auto& chest : uiChests) chest->CheckNewChest();
}

void UIMainMenu::ShowChestTutorialWait(bool show) {
    uiChests.front()->ShowTutorialWait(show);
}

Task<> UIMainMenu::PlayAnimChestReceived(ChestType type, int slot) {
    constexpr float ShrinkSeconds = 3;
    constexpr float FlightSpeed = 7;
    const auto chest = uiChests.at(slot);
    // Blocks the race button until the chest has landed. The early returns leave the count raised,
    // but then the menu that holds it is gone.
    CountChestFlight(+1);
    // Keeps the slot looking empty until the flying picture arrives, though the data may already
    // hold the chest.
    chest->SetEmptyForAnim(true);

    // A copy flies, so goChestRec stays as the pattern and several chests can be under way at
    // once.
    const auto flight = Instantiate(goChestRec, Ref(goChestRec->Parent()));
    const auto image = flight->FindDescendant("imgChestRec")->GetComponent<Image>();
    flight->SetActive(true);
    Extensions::SetSprite(image, ChestData::GetData(type)->Icon);
    SoundManager::PlaySound(SoundType::UIChestReceived);
    co_await Delay(1500ms);
    if (!IsAlive()) co_return;

    Tween::Scale(image, {0.4f, 0.4f, 1}, ShrinkSeconds);
    Extensions::AnimGlobalPosition(image->Owner(), chest->Owner()->Position(), FlightSpeed);
    // Much shorter than ShrinkSeconds, so the copy is destroyed before the shrinking is complete.
    co_await Delay(500ms);
    if (!IsAlive()) co_return;

    chest->PlayAnimChestReceivedAndRefresh();
    flight->Destroy();
    SoundManager::PlaySound(SoundType::UIChestReceived);
    co_await Delay(150ms);
    if (!IsAlive()) co_return;

    CountChestFlight(-1);
    const auto tutorials = TutorialManager::Instance();
    if (tutorials->IsActualTutorial(TutorialType::OpenChest)) co_await tutorials->UpdateTutorialAsync();
}

void UIMainMenu::CountChestFlight(int change) {
    // A count and not a flag: with two chests in flight it goes 1, 2, 1, 0, and the button acts
    // again only after the second landing.
    chestsInFlight += change;
    LetPointerIn(uiFuelPlay->RaceButton()->Owner(), chestsInFlight == 0);
}

Task<> UIMainMenu::PlayAnimMissionsProgressed() {
    const auto me = UserManager::Me();
    // Only one run at a time, because two would animate the same banner and the same rows.
    if (missionAnimInProgress || me->UserSaveData->PlayCount < RacesForMissionNews) co_return;
    missionAnimInProgress = true;
    // Clears the flag on each way out, including the return inside the loop.
    const ScopeExit done = [this] { missionAnimInProgress = false; };

    for (const auto& row : CollectMissionNews(*me, ServerManager::Now())) {
        const MissionData* mission = row->GetMissionData();
        const int64_t score = row->GetScore();
        // A score that fell, or a row without mission data, is not animated; its LastScore is just
        // brought up to date.
        if (mission && score >= row->LastScore) {
            // Leaves before LastScore changes, so the progress of this row and the later ones is
            // not marked as shown.
            if (!IsAlive() || !isGUIWanted) co_return;
            co_await uiMissionInProgress->AnimateProgress(mission->GetDescription(), row->LastScore, score,
                                                          mission->TargetValue);
        }
        // Stores the score read before the animation, so progress made while it played still
        // counts as a difference next time.
        row->LastScore = score;
    }
}

void UIMainMenu::HideCarShowOff() {
    // When the call comes from the view's own OnDisable, the view is off already; for other
    // callers this line does it.
    SetActiveFast(uiCarShowOffComp, false);
    Showroom::LookFrom(CameraTargetType::mainmenu2);
    ShowGUI(true);
}

void UIMainMenu::HideCarMenuPaint() {
    // Drops the colour that was being tried.
    Showroom::Show(UserManager::Me()->GetSelectedVehicle());
    // The camera goes back as well, so the car is seen from the menu's place again.
    Showroom::LookFrom(CameraTargetType::mainmenu2);
    ShowGUI(true);
}

}  // namespace vx
