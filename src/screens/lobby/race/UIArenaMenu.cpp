/*
 * Lets the player pick an arena and takes them through the conditions for a race. InitComponents
 * builds the cards and notes a newly reached arena, whose unlocking AnimIn then plays once. A
 * press on start runs OnArenaClick: choice of car, fuel check, then a video or the fee check, and
 * finally the search panel. Two flags guard this path: one blocks starting and going back during
 * the unlocking, the other blocks a second start while the first is still waiting.
 */
#include "audio/SoundManager.h"
#include "base/Scheduler.h"
#include "base/ScopeExit.h"
#include "data/arenas/ArenaData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/lobby/WatchVideo.h"
#include "screens/lobby/fuel/UIFuelPlay.h"
#include "screens/lobby/race/UIArenaCard.h"
#include "ui/UIController.h"
#include "ui/cards/UICarBlueprint.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {

/// The carousel of arenas, and the road from a start button to the search for opponents.
class UIArenaMenu : public UIPanelBase {
    void InitComponents() override;
    void Refresh() override;
    Task<> AnimIn() override;
    void Close() override { OnBack(); }
    // Gives the top bar's button the same way out as Close, with the same guards.
    Action GetCustomTopbarBackAction() override { return {this, &UIArenaMenu::OnBack}; }

    void AddCards();
    int PositionOf(ArenaType arena) const;
    void ShowSelectedCar();
    void OnScrollListItemCentered(int page);
    Task<> PlayUnlockArena(int index);
    Task<> OnArenaClick(Ref<ArenaSaveData> row, bool forVideo);
    Task<bool> ChooseCar(const ArenaData* arena);
    Task<bool> PrepareToPay(Ref<ArenaSaveData> row);
    void OnBack();

    Ref<UIArenaCard> uiArenaCardTemplate;
    Ref<SceneObject> goComingSoon;
    Ref<UICarousel> scrollSnap;
    /// A faint copy of the centred card's picture.
    Ref<Image> BG;
    Ref<UICarBlueprint> gameModeInfoBlueprint;

    // In carousel order: an index here is also the card's page and the position given to Set.
    std::vector<Ref<UIArenaCard>> cards;
    /// The card whose unlocking is still to be celebrated, or -1.
    int newlyUnlocked = -1;
    // Also true when there is nothing to play; false only while PlayUnlockArena runs.
    bool isArenaUnlockAnimPlayed = true;
    // True from an accepted press on start until its coroutine ends, popups included.
    bool isEntering = false;

    BOOST_DESCRIBE_CLASS(UIArenaMenu, (UIPanelBase), (), (),
                         (uiArenaCardTemplate, goComingSoon, scrollSnap, BG, gameModeInfoBlueprint))
};

VX_COMPONENT(UIArenaMenu);

// The cards have to exist first, because PositionOf searches them for both the opening page and
// the new arena.
void UIArenaMenu::InitComponents() {
    const auto me = UserManager::Me();
    AddCards();
    scrollSnap->OnItemCentered = {this, &UIArenaMenu::OnScrollListItemCentered};
    scrollSnap->Init(PositionOf(me->GetBestArenaForUserActualProgress()));
    ShowSelectedCar();

    // The last best arena may be missing on a new device, or higher after a change of account.
    const ArenaType best = me->GetBestArena();
    const ArenaType lastBest = LocalUserData::LastBestArena.Get();
    // Stored before anything is played, so an arena is celebrated at most once, even if the menu
    // closes too early. The comparison below relies on the order of the ArenaType values, and a
    // fall to a lower arena is stored without any celebration.
    LocalUserData::LastBestArena.Set(best);
    if (lastBest != ArenaType::None && best > lastBest) newlyUnlocked = PositionOf(best);
}

void UIArenaMenu::AddCards() {
    const auto me = UserManager::Me();
    for (const ArenaData* arena : ArenaData::GetSortedDatas()) {
        const size_t position = cards.size();
        // Only the first arena offers a video in place of the fee, and only to a player who cannot
        // pay it.
        const bool playForVideoAd = arena->Type == ArenaType::Arena1 && !me->HasPrice(arena->EntryPrice);
        const auto card = UIController::GetOrCreateListElement(cards, position, uiArenaCardTemplate);
        card->Set(static_cast<int>(position), me->GetArena(arena->Type), playForVideoAd,
                  {this, &UIArenaMenu::OnArenaClick});
        card->SetActive(true);
    }
    // Cards were added after it, so it is moved behind them again.
    goComingSoon->SetAsLastSibling();
}

// Gives the first page for an arena that has no card, so the result suits the carousel as long as
// there are cards.
int UIArenaMenu::PositionOf(ArenaType arena) const {
    const auto found = std::ranges::find_if(cards, [&](const auto& card) { return card->GetArenaType() == arena; });
    return found == cards.end() ? 0 : static_cast<int>(found - cards.begin());
}

void UIArenaMenu::ShowSelectedCar() {
    gameModeInfoBlueprint->Set(UserManager::Me()->GetSelectedVehicle(), nullptr, false);
    gameModeInfoBlueprint->ShowOnlyCarName();
}

void UIArenaMenu::Refresh() {
    for (const auto& card : cards) card->Refresh();
}

// The unlocking is started but not awaited, so it runs alongside the panel's entrance. The
// exchange leaves -1 behind, which keeps a later entrance from playing it again. The tutorial
// waits until the entrance is over.
Task<> UIArenaMenu::AnimIn() {
    // Only now, so that the top bar too lies under the cover that blocks the pointer.
    PlayUnlockArena(std::exchange(newlyUnlocked, -1));
    co_await UIPanelBase::AnimIn();
    const auto tutorials = TutorialManager::Instance();
    if (tutorials->IsActualTutorial(TutorialType::FirstPlay)) co_await tutorials->UpdateTutorialAsync();
}

void UIArenaMenu::OnScrollListItemCentered(int page) {
    // A page outside the cards has no picture, so the background keeps the previous one.
    if (page >= 0 && page < std::ssize(cards)) BG->SetSprite(cards[page]->GetPicture());
}

Task<> UIArenaMenu::PlayUnlockArena(int index) {
    if (index < 0) co_return;
    const auto controller = UIController::Instance();
    const auto card = cards[index];
    isArenaUnlockAnimPlayed = false;
    controller->SetInputEnabled(false);
    // Gives input back on each way out of the coroutine, early returns included; otherwise the
    // player could be left unable to press anything.
    const ScopeExit done = [&] {
        isArenaUnlockAnimPlayed = true;
        controller->SetInputEnabled(true);
    };

    SoundManager::PlaySound(SoundType::UIArenaUnlocked);
    // The data already says unlocked, so the locked look is put back for the animation to remove.
    card->ForceLock(true);
    // Starts one page before the new arena, so that the second snap moves onto it.
    scrollSnap->SnapToPage(index - 1, true);
    co_await Delay(100ms);
    if (!IsAlive()) co_return;
    scrollSnap->SnapToPage(index, false);
    co_await Delay(500ms);
    if (!IsAlive()) co_return;
    co_await card->PlayUnlockAnim();
    if (!IsAlive()) co_return;
    // Brings the lock objects and texts back in line with the real state after the forced look.
    card->Refresh();

    if (!UserManager::Me()->IsArenaOfferAvailable(card->GetArenaType())) co_return;
    co_await Delay(1000ms);
    if (IsAlive()) controller->ShowPanel<UISpecialOffer_Arena>({card->GetArenaType()});
}

Task<> UIArenaMenu::OnArenaClick(Ref<ArenaSaveData> row, bool forVideo) {
    // The exchange tests and sets the flag in one step. The guard that clears it is created only
    // after this line, so a refused press cannot clear the flag of the run in progress.
    if (!isArenaUnlockAnimPlayed || std::exchange(isEntering, true)) co_return;
    const ScopeExit done = [this] { isEntering = false; };

    const ArenaData* arena = row->GetArenaData();
    if (!co_await ChooseCar(arena)) co_return;
    const bool isAdmitted = co_await (forVideo ? WatchVideo(AdPlacement::ARENA1_START) : PrepareToPay(row));
    // Popups, video and downloads may take long, and the menu may have been closed or hidden
    // meanwhile; a race must not start from it then.
    if (!isAdmitted || !IsAlive() || !IsShown()) co_return;

    const auto controller = UIController::Instance();
    controller->HidePanel<UIMainMenu>();
    controller->ClosePanelAsync(this);
    LocalUserData::SelectedArena.Set(arena->Type);
    controller->ShowPanel<UISearchOpponentMenu>({arena, forVideo});
}

// The popup offers cars by the arena's filter and reports a cancelled choice through the shared
// DidNotSelectCar, which is therefore read right after the wait. The blueprint is updated before
// the fuel check, so it shows the chosen car even if that check fails.
Task<bool> UIArenaMenu::ChooseCar(const ArenaData* arena) {
    co_await UIController::Instance()->ShowPanelAndWait<UICarSelectPopup>({arena->VehicleTypeFilter});
    if (!IsAlive() || CarSelectRole::DidNotSelectCar) co_return false;
    ShowSelectedCar();
    co_return co_await CheckFuel(UserManager::Me()->GetSelectedVehicle());
}

// The server takes the fee when the race starts; here the player only has to hold it.
Task<bool> UIArenaMenu::PrepareToPay(Ref<ArenaSaveData> row) {
    const auto me = UserManager::Me();
    const Price& fee = row->GetArenaData()->EntryPrice;
    if (!me->HasPrice(fee)) {
        // The retry captures the row by value, since this coroutine is over by then. It starts
        // again from the choice of car, and isEntering has to be cleared first, which happens when
        // the false returned here ends the current run.
        UIController::Instance()->ShowNotEnoughMoneyPopup(fee, {this, [this, row] { OnArenaClick(row, false); }});
        co_return false;
    }
    // Reached only when the player holds the fee, so a failed attempt leaves the tutorial open.
    co_await TutorialManager::Instance()->SetTutorialCompleted(TutorialType::FirstPlay);
    if (me.IsAlive()) co_await me->DownloadNeededAssets();
    co_return me.IsAlive();
}

// Ignored during the unlocking, whose coroutine still uses the cards, and when the menu is not
// shown, so a late press does not open the main menu over another screen.
void UIArenaMenu::OnBack() {
    if (!isArenaUnlockAnimPlayed || !IsShown()) return;
    UIController::Instance()->ClosePanelAsync(this);
    UIController::Instance()->ShowPanel<UIMainMenu>();
}

}  // namespace vx
