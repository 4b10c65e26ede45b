/// Where the main menu's buttons lead.
#include "base/Scheduler.h"
#include "base/Settings.h"
#include "data/texts/LocalizationData.h"
#include "engine/platform/Device.h"
#include "player/UserManager.h"
#include "screens/lobby/fuel/UIFuelPlay.h"
#include "screens/lobby/hub/UICarMenuShowOffComponent.h"
#include "screens/lobby/hub/UIMainMenu.h"
#include "screens/showroom/Showroom.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {

namespace {

// How long the clan logo popup plays alone before OnBtnClanYes asks for the clan menu.
constexpr auto ClanLogoLead = 500ms;

void ExplainLock(std::string reason) {
    UIController::Instance()->ShowPanel<UIGeneralInfoPopup>({LocalizationData::GetText("LOCKED"), std::move(reason)});
}

}  // namespace

// Click handles a press on an enabled button, ClickDisabled a press on a locked one, so a locked
// button can say why it does nothing.
void UIMainMenu::BindButtons() {
    uiFuelPlay->Set({this, &UIMainMenu::OnBtnRace});
    btnCars->Click = {this, &UIMainMenu::OnBtnCars};
    btnPaint->Click = {this, &UIMainMenu::OnBtnPaint};
    btnImportCars->Click = {this, &UIMainMenu::OnBtnImportCars};
    btnShowCar->Click = {this, &UIMainMenu::OnBtnShowCar};
    btnWeeklySale->Click = {this, &UIMainMenu::OnBtnWeeklySale};
    btnEvents->Click = {this, &UIMainMenu::OnBtnEvents};
    btnShop->Click = {this, &UIMainMenu::OnBtnShop};
    btnClanYes->Click = {this, &UIMainMenu::OnBtnClanYes};
    btnClanNo->Click = {this, &UIMainMenu::OnBtnClanNo};
    btnBattlePass->Click = {this, &UIMainMenu::OnBtnBattlePass};
    btnMissions->Click = {this, &UIMainMenu::OnBtnMissions};
    btnDownloading->Click = {this, &UIMainMenu::OnBtnDownloading};
    btnPlayKestrava->Click = {this, &UIMainMenu::OnButtonPlayKestrava};

    // Silent while isReady is false, so that a press during the menu's movement opens no popup
    // over it.
    const auto askForMoreRaces = [this] {
        if (isReady) ExplainLock(LocalizationData::GetText("LOCKED_PLAY_MORE"));
    };
    btnWeeklySale->ClickDisabled = btnClanNo->ClickDisabled = {this, askForMoreRaces};
    // The 3 is only put into the message; changing it here does not change when the button is
    // locked.
    btnPaint->ClickDisabled = [] { ExplainLock(text::Fill(LocalizationData::GetText("CAR_LEVEL_LOCKED"), {"3"})); };
}

// The common way out of the menu. ShowGUI starts the hiding without being waited for, so the delay
// gives the animation its time, and the menu may be destroyed meanwhile, hence the check at the
// end. On false the caller must do nothing more, neither open a panel nor touch a member.
Task<bool> UIMainMenu::Leave() {
    if (!isReady) co_return false;
    ShowGUI(false);
    co_await Delay(HIDE_ANIM_DURATION);
    co_return IsAlive();
}

// Opens nothing when Leave gives false, so a second press during the hiding cannot open a second
// screen. The body stands in this source file, so new uses of the template belong here too.
template <class Screen>
Task<> UIMainMenu::LeaveFor() {
    if (co_await Leave()) UIController::Instance()->ShowPanel<Screen>();
}

// Also refused while a chest is flying to its slot, which the other buttons do not check.
Task<> UIMainMenu::OnBtnRace() {
    if (!isReady || chestsInFlight > 0) co_return;
    const auto car = UserManager::Me()->GetSelectedVehicle();
    const DateTime now = ServerManager::Now();
    // Both conditions must hold: a car that is refilling gets the refill popup even if it still
    // has fuel. That popup is shown without Leave, so the buttons stay in place under it.
    if (!car->IsRefilling(now) && car->HasFuel(now))
        co_await LeaveFor<UIArenaMenu>();
    else
        co_await UIController::Instance()->ShowPanelAndWait<UIRefillFuelStartPopup>({car});
}

Task<> UIMainMenu::OnBtnCars() {
    return LeaveFor<UICarSelectMenu>();
}

// The download comes before Leave, so the buttons remain until the assets are there. isReady is
// tested here to avoid a needless download, and again in Leave because it may have changed during
// the wait.
Task<> UIMainMenu::OnBtnPaint() {
    if (!isReady) co_return;
    co_await UserManager::Me()->DownloadNeededAssets(true);
    if (IsAlive()) co_await LeaveFor<UICarCustomizeMenu>();
}

Task<> UIMainMenu::OnBtnImportCars() {
    return LeaveFor<UIImportCarsMenu>();
}

// No panel opens here: the show-off component is part of this menu, which stays shown with its
// buttons hidden. The empty back action leaves the top bar on its default path, which finds the
// menu still shown and activates it again.
Task<> UIMainMenu::OnBtnShowCar() {
    if (!co_await Leave()) co_return;
    uiCarShowOffComp->SetActive(true);
    Showroom::LookFrom(CameraTargetType::showfullscreen);
    if (const auto topBar = UIController::Instance()->GetPanel<TopBarRole>()) topBar->ShowBackButton(true, false, {});
}

Task<> UIMainMenu::OnBtnWeeklySale() {
    return LeaveFor<UIWeeklyRewardMenu>();
}

Task<> UIMainMenu::OnBtnEvents() {
    return LeaveFor<UIEventSelectMenu>();
}

Task<> UIMainMenu::OnBtnShop() {
    if (co_await Leave()) UIController::Instance()->JumpToShop(ShopOpenType::None);
}

// Does not use Leave, because the logo popup has to start together with the hiding of the buttons.
// The clan menu follows after ClanLogoLead and is placed behind the popup, which covers its
// appearance.
Task<> UIMainMenu::OnBtnClanYes() {
    if (!isReady) co_return;
    ShowGUI(false);
    UIController::Instance()->ShowPanel<UIClanEnterLogoAnimPopup>();
    co_await Delay(ClanLogoLead);
    if (IsAlive()) UIController::Instance()->ShowPanelAndSendBehind<UIClanMenu, UIClanEnterLogoAnimPopup>();
}

void UIMainMenu::OnBtnClanNo() {
    if (isReady) UIController::Instance()->ShowPanel<UIClanCreateOrJoinPopup>();
}

// The tutorial counts as completed only after the panel was requested, so a press that Leave
// refuses does not use it up.
Task<> UIMainMenu::OnBtnBattlePass() {
    if (!co_await Leave()) co_return;
    UIController::Instance()->ShowPanel<UIBattlePassMenu>();
    co_await TutorialManager::Instance()->SetTutorialCompleted(TutorialType::BattlePass);
}

// The missions open on top of the menu, so the buttons are not hidden and only isReady is checked.
void UIMainMenu::OnBtnMissions() {
    if (isReady) UIController::Instance()->ShowPanel<UIMissionsMenu>();
}

void UIMainMenu::OnBtnDownloading() {
    UIController::Instance()->ShowPanel<UIDownloadAssetsPopup>({std::vector<std::string>(), false, true});
}

void UIMainMenu::OnButtonPlayKestrava() {
    Device::OpenAddress(Settings::Get("CrossPromotionAddress"));
}

}  // namespace vx
