/*
 * Turns button presses into control settings that a running race picks up. `SelectControl` queues
 * a press, and after a short delay `ApplyNextChoice` writes it and refreshes the buttons, the
 * player's controller and the HUD. Closing applies what is still queued before it compares the
 * settings with those at opening, so a press just before closing is not lost.
 */
#include "modes/hud/UIIngameSelectControlPopup.h"

#include "base/Scheduler.h"
#include "engine/scene/ComponentType.h"
#include "modes/hud/UIIngameHUD.h"
#include "player/UserManager.h"
#include "race/GameLogicManager.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleManager.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIIngameSelectControlPopup);

namespace {

/// Lets the button show its press first.
constexpr auto ChoiceDelay = 100ms;

}  // namespace

void UIIngameSelectControlPopup::InitComponents() {
    for (const bool isTilt : {false, true})
        for (const bool isAutoAcc : {false, true})
            ButtonOf({isTilt, isAutoAcc})->Click = {this, [=, this] { SelectControl(isTilt, isAutoAcc); }};
    btnClose->Click = {this, &UIIngameSelectControlPopup::Close};
    UserSaveData& user = *UserManager::Me()->UserSaveData;
    startSettings = user.GetSettings();
    // Sends the current settings through the normal path to mark their button. The values stay the
    // same, so this alone causes no save.
    SelectControl(user.IsTilt(), user.IsAutoAcceleration());
}

Ref<UIButton> UIIngameSelectControlPopup::ButtonOf(Choice choice) const {
    if (choice.IsTilt) return choice.IsAutoAcc ? btnTiltAuto : btnTiltManual;
    return choice.IsAutoAcc ? btnTouchAuto : btnTouchManual;
}

Task<> UIIngameSelectControlPopup::SelectControl(bool isTilt, bool isAutoAcc) {
    if (isClosing) co_return;
    pendingChoices.push_back({isTilt, isAutoAcc});
    co_await Delay(ChoiceDelay);
    // Each wake-up applies the oldest choice, so quick presses take effect in order. The queue may
    // already have been drained by `SaveAndClose`.
    if (IsAlive() && UserManager::Me() && !pendingChoices.empty()) ApplyNextChoice();
}

void UIIngameSelectControlPopup::ApplyNextChoice() {
    const Choice choice = pendingChoices.front();
    pendingChoices.pop_front();
    UserSaveData& user = *UserManager::Me()->UserSaveData;
    user.SetIsTilt(choice.IsTilt);
    user.SetIsAutoAcceleration(choice.IsAutoAcc);
    for (const auto& button : {btnTouchAuto, btnTouchManual, btnTiltAuto, btnTiltManual}) button->UnSelect();
    ButtonOf(choice)->Select(true);

    if (const auto* vehicles = GameLogicManager::GetModule<VehicleManager>())
        vehicles->GetPlayerController()->InitController();
    if (const auto hud = UIController::Instance()->GetPanel<UIIngameHUD>()) {
        hud->SetInputType(!choice.IsTilt, choice.IsAutoAcc);
        hud->InitController();
    }
}

Task<> UIIngameSelectControlPopup::SaveAndClose() {
    // A second close while the command is running ends here, so the settings are not sent twice.
    if (std::exchange(isClosing, true)) co_return;
    while (!pendingChoices.empty()) ApplyNextChoice();
    // Switching to another scheme and back leaves the value unchanged and sends nothing.
    if (const int64_t settings = UserManager::Me()->UserSaveData->GetSettings(); settings != startSettings)
        co_await ServerManager::Instance()->RunCommand(ServerCmd::user_setUserSettings, {settings});
    // The base version is named because this class's own `Close` would lead back to the guard
    // above and do nothing.
    if (IsAlive()) UIPanelBase::Close();
}

}  // namespace vx
