/*
 * Picks the tutorial that is due, follows its steps and lays an overlay over the button to press.
 * Shown and closed panels, server answers and starting targets all lead to UpdateTutorialAsync,
 * which chooses a tutorial and then looks for the target of its step among the registered
 * components. Input is off while the overlay is up, and also during one wait without an overlay,
 * which holdsInput and inputHolds record. Since much can happen during a co_await, the methods
 * compare the tutorial or its step again afterwards.
 */
#include "ui/tutorial/TutorialManager.h"

#include "base/Log.h"
#include "base/ProcessWide.h"
#include "base/Scheduler.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/client/TutorialData.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "services/analytics/Service.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutorialComponent.h"
#include "ui/tutorial/UITutorialPanel.h"

namespace vx {
namespace {

/// Gives the screen time to settle before the overlay comes.
constexpr auto WaitForEnabled = 500ms;

// Without a user nothing counts as completed.
bool IsCompletedOnServer(TutorialType type) {
    const auto me = UserManager::Me();
    return me && me->UserSaveData->IsTutorialCompleted(type);
}

/// The overlay is a popup too, but none that stands in a tutorial's way.
bool IsPopupOpen() {
    return std::ranges::any_of(UIController::Instance()->Panels(), [](const auto& panel) {
        return panel.IsAlive() && panel->IsPopup && !panel.template As<UITutorialPanel>();
    });
}

bool IsOnScreen(const Ref<UIButton>& target) {
    return target.IsAlive() && target->Owner()->IsActive();
}

// A target that sits on a popup itself is not covered, nor is one that belongs to no panel.
bool IsUnderPopup(const Ref<UIButton>& target) {
    const auto own = target->Owner()->GetComponentInParent<UIPanelBase>();
    return IsPopupOpen() && own && !own->IsPopup;
}

}  // namespace

TutorialType Tutorial::Type() const {
    return Data->Type;
}

Ref<TutorialManager> TutorialManager::Instance() {
    [[clang::no_destroy]] static Ref<TutorialManager> instance;
    [[maybe_unused]] static const bool isKept = ProcessWide::Kept(instance);
    if (!instance) instance = MakeRef<TutorialManager>();
    return instance;
}

void TutorialManager::Init() {
    // The panel controller of a new start takes input.
    holdsInput = false;
    datas = TutorialData::GetDatas();
    // Dropped once here, so that the choice need not check for it.
    std::erase_if(datas, [](const TutorialData* data) { return !data->Enabled; });

    const auto controller = UIController::Instance();
    controller->OnPanelShowed.Add({this, &TutorialManager::OnPanelShowed});
    controller->OnPanelActivated.Add({this, &TutorialManager::OnPanelShowed});
    controller->OnPanelClosed.Add({this, &TutorialManager::OnPanelClosed});
    auto& onServerUpdated = ServerManager::Instance()->OnServerUpdated;
    // Taken off first, so that a second Init does not make one answer run the update twice.
    onServerUpdated.RemoveListener({this, &TutorialManager::UpdateTutorialAsync});
    onServerUpdated.AddListener({this, &TutorialManager::UpdateTutorialAsync});
}

void TutorialManager::OnPanelShowed(const Ref<UIPanelBase>& panel) {
    // The overlay and the text bubble are the tutorial's own panels; their appearance changes
    // nothing about what is due.
    if (panel && !panel.As<UITutorialPanel>() && !panel.As<UITutorialTextBubble>()) UpdateTutorial();
}

void TutorialManager::OnPanelClosed(const Ref<UIPanelBase>& panel) {
    // An open popup holds back tutorials and steps, so its closing may make one showable.
    if (panel->IsPopup) UpdateTutorial();
}

bool TutorialManager::IsCompletedLocally(TutorialType type) const {
    return std::ranges::count(localCompletedTutorials.Items, ToInt(type)) > 0;
}

bool TutorialManager::IsTutorialCompleted(TutorialType type) const {
    // Broader than the test in ChooseTutorial, which goes by the server alone: a tutorial that is
    // finished here but not confirmed counts as well.
    return !IS_TUTORIAL_ALLOWED || IsCompletedLocally(type) || IsCompletedOnServer(type);
}

bool TutorialManager::IsTutorialShowable(TutorialType type, DateTime serverTime) const {
    const auto me = UserManager::Me();
    // The cases below need a user, which UpdateActualTutorial makes sure of before it chooses. A
    // type without a case is due whenever it is not completed.
    switch (type) {
        case TutorialType::OpenChest: {
            const auto chest = me->GetChest(ChestSlot::PlaySlot1);
            return !IsPopupOpen() && chest->Type == ChestType::Bronze && !chest->Started;
        }
        case TutorialType::FirstPlay:
            return !IsPopupOpen() && me->HasPrice(ArenaData::GetData(ArenaType::Arena1)->EntryPrice) &&
                   !me->GetSelectedVehicle()->IsRefilling(serverTime) &&
                   me->GetBestArenaForUserActualProgress() == ArenaType::Arena1;
        case TutorialType::CarUpgrade: {
            const auto car = me->GetSelectedVehicle();
            return !IsPopupOpen() && car->Type == GeneralData::GetData()->FirstVehicle && car->RankIdx == 0 &&
                   car->IsUpgradeable();
        }
        case TutorialType::BattlePass:
            return !IsPopupOpen() && me->GetClaimableBattlePassRewardCount(serverTime) > 0 &&
                   me->GetBattlePassSaveData(serverTime)->IsLevelUnlocked(serverTime, 1);
        default: return true;
    }
}

bool TutorialManager::IsTutorialStepShowable(TutorialType type, int step) const {
    if (type != TutorialType::OpenChest) return true;
    if (step == 1) {
        const auto mainMenu = UIController::Instance()->GetPanel<MainMenuRole>();
        // The main menu can veto the step only while it is there.
        return !IsPopupOpen() && IsTutorialCheckEnabled() && (!mainMenu || mainMenu->IsTutorialChestEnabled());
    }
    // Step 3 waits until no popup is open; step 2 may be pointed at while one is.
    return step != 3 || !IsPopupOpen();
}

void TutorialManager::AddTutorialComponent(const Ref<TutorialComponent>& target) {
    if (std::ranges::none_of(actualComponents, [&](const auto& other) { return other.Lock() == target; }))
        actualComponents.emplace_back(target);
}

void TutorialManager::RemoveTutorialComponent(const TutorialComponent* target) {
    // Sweeps out entries whose component has died as well.
    std::erase_if(actualComponents, [&](const auto& other) { return !other.IsAlive() || other.Lock() == target; });
}

void TutorialManager::RemoveTutorialComponent(const Ref<SceneObject>& object, TutorialType type, int step) {
    if (!IsActualTutorial(type)) return;
    for (const auto& component : object->Components()) {
        const auto target = component.As<TutorialComponent>();
        if (!target || target->Type != type || target->Step != step) continue;
        // Takes the target out of ShowActualTutorialStep's choice at once, whenever Remove itself
        // takes effect.
        target->SetAllowed(false);
        return target->Remove();
    }
}

Task<> TutorialManager::UpdateTutorialAsync() {
    if (!IsTutorialCheckEnabled()) co_return;
    co_await EndOfFrame();
    // The choice must come before the search for a target. The position is updated last, for an
    // overlay that has stayed up.
    co_await UpdateActualTutorial();
    co_await ShowActualTutorialStep();
    UpdateTutorialPanelPosition();
}

Task<> TutorialManager::UpdateActualTutorial() {
    // True when there is nothing to choose: tutorials are off, there is no user, or the current
    // one is not completed on the server. It is asked twice, because another update may have
    // chosen while the overlay was being hidden.
    const auto keepsActual = [this] {
        return !IS_TUTORIAL_ALLOWED || !IsTutorialCheckEnabled() || !UserManager::Me() ||
               (actualTutorial && !IsCompletedOnServer(actualTutorial->Type()));
    };
    if (keepsActual()) co_return;
    co_await HideTutorialPanel();
    if (!keepsActual()) ChooseTutorial();
}

void TutorialManager::ChooseTutorial() {
    const DateTime serverTime = ServerManager::Now();
    const TutorialData* chosen = nullptr;
    // Begins as true when a tutorial was running, so that listeners hear of its end even if none
    // follows.
    bool changed = static_cast<bool>(actualTutorial);
    for (const TutorialData* data : datas) {
        if (IsCompletedOnServer(data->Type)) continue;
        if (IsTutorialShowable(data->Type, serverTime)) {
            // The lowest number wins, and the earlier entry among equals: of 10, 5 and 5 the
            // second is chosen.
            if (!chosen || data->Priority < chosen->Priority) chosen = data;
        } else if (data->NeedToSaveDatabase && data->AutoCompleteIfConditionsDoesntMatch &&
                   !IsCompletedLocally(data->Type)) {
            // Its moment has passed, so it is marked as done. The mark reaches the server with the
            // next SetTutorialCompleted that saves, which sends the whole list.
            localCompletedTutorials.Items.push_back(ToInt(data->Type));
            changed = true;
        }
    }
    actualTutorial = chosen ? MakeRef<Tutorial>(chosen) : nullptr;
    if (chosen || changed) OnTutorialChanged.Raise();
    if (chosen) Log::Info("new tutorial = {}", chosen->Type);
}

Task<> TutorialManager::ShowActualTutorialStep() {
    // A step that has been pointed at is not shown again until LastShowedStep is reset.
    if (!actualTutorial || actualTutorial->LastShowedStep == actualTutorial->ActualStep) return {};
    for (const auto& registered : actualComponents) {
        const auto target = registered.Lock();
        if (!target || !target->IsAllowed() || !target->Owner()->IsActive()) continue;
        if (target->Type != actualTutorial->Type() || target->Step != actualTutorial->ActualStep) continue;
        if (!IsTutorialStepShowable(target->Type, target->Step)) continue;
        // Set before the delay in ShowTutorialPanel, so that an update in the meantime does not
        // start a second overlay. An attempt that fails sets it back to 0.
        actualTutorial->LastShowedStep = target->Step;
        return target->ShowTutorialArrow();
    }
    return {};
}

Task<> TutorialManager::ShowTutorialPanel(int step, Ref<UIButton> target, Vec3 offset, float fxScale) {
    // Held to find out after the delay whether the same tutorial is still running.
    const Ref<Tutorial> tutorial = actualTutorial;
    co_await Delay(WaitForEnabled);
    if (!tutorial || tutorial != actualTutorial || tutorial->ActualStep != step) co_return;
    if (!IsOnScreen(target) || IsUnderPopup(target) || !IsTutorialCheckEnabled()) {
        // The player has moved on meanwhile; the step is pointed at when its target is back.
        tutorial->LastShowedStep = 0;
        co_return;
    }
    const auto controller = UIController::Instance();
    // HideTutorialPanel gives the input back.
    controller->SetInputEnabled(false);
    controller->ShowPanel<UITutorialPanel>({tutorial, step, target, offset, fxScale});
    // Not awaited: it watches the target for as long as the overlay points at it.
    WithdrawIfTargetLeaves(tutorial, target);
}

// A change of screen that was already under way may take the target off, and leave nothing to press.
Task<> TutorialManager::WithdrawIfTargetLeaves(Ref<Tutorial> tutorial, Ref<UIButton> target) {
    const int step = tutorial->ActualStep;
    const auto overlay = UIController::Instance()->FindPanel<UITutorialPanel>();
    const auto isPointing = [&] { return overlay.IsAlive() && overlay->IsShown() && tutorial->ActualStep == step; };
    while (isPointing() && IsOnScreen(target)) co_await Delay(WaitForEnabled);
    // The overlay has gone or the step has moved on by another way, which sees to the rest.
    if (!isPointing()) co_return;
    tutorial->LastShowedStep = 0;
    co_await HideTutorialPanel();
}

Task<> TutorialManager::HideTutorialPanel() {
    const auto controller = UIController::Instance();
    // Without an overlay the input is left alone, as it may be off for the wait after a step.
    if (!controller->FindPanel<UITutorialPanel>()) co_return;
    // A count and not the flag, which could not tell an older wait, ended by this overlay, from
    // one that began meanwhile. If it goes from 0 to 1 during the hiding, the input stays off; if
    // it is 1 before and after, the input comes back.
    const int holdsBefore = inputHolds;
    co_await controller->HidePanelAsync<UITutorialPanel>();
    // A wait that began while the overlay left keeps the input off: the overlay of its next step gives it back.
    if (inputHolds != holdsBefore) co_return;
    controller->SetInputEnabled(true);
    holdsInput = false;
}

void TutorialManager::ReleaseHeldInput() {
    // The exchange makes a second call do nothing.
    if (!std::exchange(holdsInput, false)) return;
    const auto controller = UIController::Instance();
    controller->SetInputEnabled(true);
    if (const auto mainMenu = controller->GetPanel<MainMenuRole>()) mainMenu->ShowChestTutorialWait(false);
}

void TutorialManager::UpdateTutorialPanelPosition() {
    if (const auto overlay = UIController::Instance()->GetPanel<UITutorialPanel>()) overlay->UpdatePosition();
}

Task<> TutorialManager::RemoveActualTutorial() {
    // Without its tutorial, nothing would switch it on again.
    ReleaseHeldInput();
    actualTutorial = nullptr;
    return UpdateTutorialAsync();
}

Task<> TutorialManager::SetTutorialStepCompleted(TutorialType type, int step) {
    // Clicks and contacts on targets whose turn it is not end here.
    if (!IsActualTutorial(type) || actualTutorial->ActualStep != step) co_return;
    const Ref<Tutorial> tutorial = actualTutorial;
    tutorial->AddStep();
    co_await HideTutorialPanel();
    // Between steps 2 and 3 of the chest there is nothing to press, so the input stays off until
    // the next overlay. This must follow HideTutorialPanel, which would switch it on again.
    if (type == TutorialType::OpenChest && step == 2) {
        UIController::Instance()->SetInputEnabled(false);
        holdsInput = true;
        ++inputHolds;
        if (const auto mainMenu = UIController::Instance()->GetPanel<MainMenuRole>())
            mainMenu->ShowChestTutorialWait(true);
    }
    co_await ShowActualTutorialStep();
}

Task<bool> TutorialManager::SetTutorialCompleted(TutorialType type) {
    if (!IsActualTutorial(type)) co_return false;
    // The server's answer below raises an update that may replace actualTutorial, so the finished
    // one is held for comparison.
    const Ref<Tutorial> tutorial = actualTutorial;
    co_await HideTutorialPanel();
    Service::Instance()->SendEvent_TutorialCompleted(ToString(type));
    Log::Info("Complete = {}", type);
    if (tutorial->Data->NeedToSaveDatabase) {
        if (!IsCompletedLocally(type)) localCompletedTutorials.Items.push_back(ToInt(type));
        // Sends the whole list, and with it the tutorials that ChooseTutorial marked on its own.
        const auto response =
            co_await ServerManager::Instance()->RunCommand(ServerCmd::user_completeTutorial, {localCompletedTutorials});
        if (response->HasError()) {
            Log::Error("COMPLETE_TUTORIAL server fail! {}", response->error);
            // The tutorial remains the actual one, and the caller learns that it was not
            // completed.
            co_return false;
        }
    }
    ReleaseHeldInput();
    // The server's answer may have chosen the next tutorial already.
    if (actualTutorial == tutorial) actualTutorial = nullptr;
    // Looks for the next tutorial, or for the first step of one that is already chosen.
    co_await UpdateTutorialAsync();
    co_return true;
}

}  // namespace vx
