/*
 * Switches the bar between its main menu state and its state under another screen, and carries out
 * the way back. Panels call ShowBackButton, which swaps the main menu's parts for the back button
 * and stores an optional action for it. A press on back runs that action, or else closes the known
 * screens and brings the main menu forward. The figures are rewritten by Refresh, which also runs
 * on each database change.
 */
#include "screens/lobby/hub/UITopBar.h"

#include "base/ProcessWide.h"
#include "base/Scheduler.h"
#include "core/plain/FormatUtil.h"
#include "engine/gui/widgets/Entrance.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/lobby/hub/LeaveMainMenu.h"
#include "screens/lobby/race/UISearchOpponentMenu.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"
#include "ui/cards/UIPlayerInfo.h"

namespace vx {

VX_COMPONENT(UITopBar);

using Extensions::SetActiveFast;

namespace {

// Hiding and showing wait equally long; with different delays an earlier request could end after a
// later one.
constexpr auto BackButtonDelay = 100ms;

/// The rewards of the messages are fetched once in the whole process, over restarts of the client.
bool isGotMessageReward = false;
// Exists for its initialiser, which hands the flag to ProcessWide; the value itself is not read.
[[maybe_unused]] const bool isKept = ProcessWide::Kept(isGotMessageReward);

// Calls ClosePanel once for each listed type, from left to right.
template <class... Panels>
void CloseEach(UIController& controller) {
    (controller.ClosePanel<Panels>(), ...);
}

}  // namespace

void UITopBar::InitComponents() {
    btnBack->Click = {this, &UITopBar::OnBtnBack};
    btnShop->Click = {this, &UITopBar::OnBtnShop};
    btnHC->Click = {this, &UITopBar::OnBtnHC};
    btnSC->Click = {this, &UITopBar::OnBtnSC};
    btnFreeCoins->Click = {this, &UITopBar::OnBtnFreeCoins};
    btnSettings->Click = {this, &UITopBar::OnBtnSettings};
    btnMessages->Click = {this, &UITopBar::OnBtnMessage};
    btnPlayerInfo->Click = {this, &UITopBar::OnBtnPlayerInfo};
    ShowBackButton(false, true, {});
    ShowSecondaryMenus(true);
    Refresh();
}

void UITopBar::Refresh() {
    const auto me = UserManager::Me();
    // InitComponents refreshes as well, so a missing user must be tolerated here; the texts then
    // stay as they are.
    if (!me) return;
    txtHC->SetText(FormatUtil::FormatNumber(me->GetCurrency(CurrencyType::Hard)->Amount, false));
    txtSC->SetText(FormatUtil::FormatNumber(me->GetCurrency(CurrencyType::Soft)->Amount, false));
    btnMessages->SetBadge(me->GetMessagesBadgeCount());
    uiPlayerInfo->Set(me, 0);
}

Task<> UITopBar::OnDatabaseChanged(Ref<ServerResponse>) {
    Refresh();
    return {};
}

// The two flags are independent: show swaps goMainMenuComp for the back button, showAll switches
// goAll. The stored action is replaced on each call, so passing {} drops the one left by an
// earlier panel.
void UITopBar::ShowBackButton(bool show, bool showAll, Action backAction) {
    for (const auto& part : goMainMenuComp) SetActiveFast(part, !show);
    SetActiveFast(goAll, showAll);
    OnCustomBackAction = std::move(backAction);
    MoveBackButton(show);
}

// Requests that overlap end in the order in which they began, so the last one decides.
Task<> UITopBar::MoveBackButton(bool show) {
    if (!show) Entrance::LeaveAll(goBack);
    co_await Delay(BackButtonDelay);
    if (!IsAlive()) co_return;
    SetActiveFast(goBack, show);
}

// Takes effect at once and leaves the stored back action and the main menu's parts alone. A
// MoveBackButton that is still waiting sets the button again when its delay ends.
void UITopBar::ShowBackButtonPatch(bool show) {
    SetActiveFast(goBack, show);
}

void UITopBar::ShowSecondaryMenus(bool show) {
    SetActiveFast(btnMessages, show);
    SetActiveFast(btnSettings, show);
}

// The back button's own active flag is what tells another screen from the main menu here.
void UITopBar::Close() {
    if (goBack->IsActiveSelf())
        OnBtnBack();
    else
        UIController::Instance()->ShowPanel<UIQuitConfirmPopup>();
}

void UITopBar::OnBtnBack() {
    // A custom action replaces the whole default path, so it has to close its own panel and show
    // the next one itself.
    if (OnCustomBackAction) return OnCustomBackAction();

    Refresh();
    const auto controller = UIController::Instance();
    // A full-screen menu that relies on the default way back has to be in this list, or it stays
    // open when the main menu returns. The two panels below are only hidden, and a running
    // opponent search is told to end its game.
    CloseEach<UICarSeriesCarNotOwnedPopup, UIArenaMenu, UICarMenu, UIShopMenu, UILeagueMenu, UILeagueViewAllMenu,
              UIWeeklyRewardMenu, UICarCustomizeMenu, UIClanMenu, UIClanLeagueViewAllMenu, UICarSelectMenu,
              UIEventSelectMenu, UIImportCarsMenu>(*controller);
    controller->HidePanel<UIBattlePassMenu>();
    controller->HidePanel<UICarSeriesMenu>();
    if (const auto search = controller->GetPanel<UISearchOpponentMenu>()) search->TerminateGame();

    ShowBackButton(false, true, {});
    // The main menu may never have been left, as after the car show-off, which merely hides its
    // buttons; then it is activated instead of shown anew.
    if (const auto mainMenu = controller->FindPanel<UIMainMenu>(); mainMenu && mainMenu->IsShown())
        mainMenu->Activate();
    else
        controller->ShowPanel<UIMainMenu>();
}

// Used by the shop, hard and soft currency buttons, which differ only in the tab.
Task<> UITopBar::OpenShop(ShopOpenType tab) {
    co_await LeaveMainMenu();
    if (IsAlive()) UIController::Instance()->JumpToShop(tab);
}

void UITopBar::OnBtnFreeCoins() {
    UIController::Instance()->ShowPanel<UIFreeGoldPopup>();
}

void UITopBar::OnBtnSettings() {
    UIController::Instance()->ShowPanel<UISettingsPopup>();
}

Task<> UITopBar::OnBtnMessage() {
    const auto ids = LocalUserData::GetMessageRewardIds(UserManager::Me()->GetMessages());
    // The flag is set only after a reply without error, so a failed request is tried again at the
    // next press. The popup opens in either case.
    if (!isGotMessageReward && ids) {
        const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_getMessageReward, {*ids});
        if (!response->HasError()) isGotMessageReward = true;
    }
    if (IsAlive()) UIController::Instance()->ShowPanel<UIMessagesPopup>();
}

Task<> UITopBar::OnBtnPlayerInfo() {
    const auto me = UserManager::Me();
    const auto profile = co_await LocalUserData::GetUserData(me->Id(), me->UserSaveData->ClanId, ServerManager::Now());
    // The request takes time, in which the bar or the user object may have gone; both are needed
    // for the popup.
    if (IsAlive() && me.IsAlive()) UIController::Instance()->ShowPanel<UIPlayerInfoPopup>({profile});
}

}  // namespace vx
