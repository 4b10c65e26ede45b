/// The controller's pieces of screen that belong to no panel.

#include "base/Scheduler.h"
#include "base/ScopeExit.h"
#include "engine/anim/Tween.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/widgets/Plate.h"
#include "player/rows/VehicleSaveData.h"
#include "ui/UIController.h"
#include "ui/cards/UICarBlueprint.h"
#include "ui/effects/UICurrencyReceivedEffect.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {
namespace {

// The factor on the car's colour for the dark background: a channel of 1.0 becomes 0.7.
constexpr float DarkBackgroundShare = 0.7f;
constexpr float BackgroundBlendSeconds = 0.5f;
/// Behind a cover at least this opaque, too little of the showroom shows for anyone to see it move.
constexpr float HidingOpacity = 0.8f;

/// How much of what lies behind a popup its cover hides, from 0 to 1, as it is drawn now.
float CoverOpacity(const UIPanelBase& popup) {
    const Ref<SceneObject> cover = popup.Owner()->Find("cover");
    const Ref<Plate> plate = cover ? cover->GetComponent<Plate>() : nullptr;
    // Without a plate, or with the cover switched off, nothing is hidden.
    if (!plate || !cover->IsActive()) return 0;
    float opacity = plate->GetColor().a;
    // Multiplies in the alpha of the cover and of every parent, so a popup that is still fading
    // counts as partly clear: a plate at 0.9 in a popup at 0.5 gives 0.45, and the showroom keeps
    // moving.
    for (const SceneObject* at = cover.Get(); at; at = at->Parent())
        if (const auto rect = at->GetComponent<GuiRect>()) opacity *= rect->Alpha();
    return opacity;
}

}  // namespace

Task<> UIController::ShowMenu() {
    ShowMenuBackground(false);
    PreLoadPanels();
    co_await ShowOffersAndNews();
    // Comes after the offers, whose suspension of the tutorials has ended by now.
    co_await TutorialManager::Instance()->UpdateTutorialAsync();
}

Task<> UIController::ShowOffersAndNews() {
    const TutorialManager::Suspension noTutorials;
    // Gives input back on every way out, including an exception, since the steps below block it.
    const ScopeExit releaseInput = [this] { SetInputEnabled(true); };
    RemoveAllStuckedPanels();
    co_await ClosePanelAsync<UIIngameResults>();

    ShowPanel<UIMainMenu>();
    const auto mainMenu = FindPanel<UIMainMenu>();
    mainMenu->Activate();
    SetInputEnabled(false);
    co_await EndOfFrame();
    ShowTopBarOnTop(true);
    // Blocks once more, because the top bar was not yet covered by the first call and has just
    // moved in front of the input eater.
    SetInputEnabled(false);
    co_await ClosePanelAsync<UISplashMenu>();
    // The menu may have been destroyed during the waits above.
    if (mainMenu.IsAlive()) co_await mainMenu.As<MainMenuRole>()->ShowOffersAndNews();
}

void UIController::SetInputEnabled(bool inputEnabled) {
    if (isShut && inputEnabled) return;
    for (const auto& panel : std::vector(panels))
        if (panel.IsAlive()) panel->SetInputEnabled(inputEnabled);
    // While blocking, the eater lies in front of its siblings and catches the pointer; otherwise
    // it is off and waits behind them.
    inputEater->SetActive(!inputEnabled);
    if (inputEnabled)
        inputEater->SetAsFirstSibling();
    else
        inputEater->SetAsLastSibling();
}

void UIController::ShowMenuBackground(bool isDark) {
    wantsBackground = true;
    RefreshBackground();
    // Black until a car has been chosen. A car set later changes the colour only at the next call.
    const Color color = saveData ? Color(saveData->GetBackgroundColor()) : Color::Black;
    Tween::Tint(guiBackground, (color * (isDark ? DarkBackgroundShare : 1)).WithAlpha(1), BackgroundBlendSeconds);
}

void UIController::HideMenuBackground() {
    wantsBackground = false;
    RefreshBackground();
}

void UIController::SetShowroom(const Ref<ShowroomRole>& value) {
    showroom = value;
    RefreshBackground();
}

void UIController::SetCarRendering(bool needed) {
    // Remembered even without a showroom, as RefreshBackground needs it once one appears.
    wantsCarRendering = needed;
    if (const auto current = showroom.Lock()) current->NeedRendering(needed);
    RefreshBackground();
}

void UIController::HoldShowroomStill() {
    const auto current = showroom.Lock();
    if (!current) return;
    // Told anew at each update, so the showroom moves again as soon as no cover is opaque enough.
    current->HoldStill(std::ranges::any_of(panels, [](const auto& panel) {
        return panel.IsAlive() && panel->IsPopup && panel->IsShown() && CoverOpacity(*panel) >= HidingOpacity;
    }));
}

void UIController::RefreshBackground() {
    // With both wanted, the flat background shows until a showroom is set, and then gives way to
    // it.
    guiBackgroundCanvas->SetActive(wantsBackground && !(wantsCarRendering && showroom.Lock()));
}

void UIController::ShowBackgroundCarBlueprint(bool show) {
    guiCarBlueprint->SetActive(show);
}

void UIController::SetBackgroundCarBlueprint(Ref<VehicleSaveData> car) {
    saveData = std::move(car);
    // Without a car there is no name to show, so the strip goes. Setting a car does not switch it
    // back on.
    if (!saveData) return ShowBackgroundCarBlueprint(false);
    guiCarBlueprint->Set(saveData);
    guiCarBlueprint->ShowOnlyCarName();
}

void UIController::ShowTopBarOnTop(bool top) {
    if (!top) return;
    ShowPanel<UITopBar>();
    // Needed for a bar that was already open, too, as panels shown since then may lie in front of
    // it.
    if (const auto topBar = FindPanel<UITopBar>()) topBar->Owner()->SetAsLastSibling();
}

void UIController::RefreshTopbar() {
    if (const auto topBar = GetPanel<TopBarRole>()) topBar->RefreshTopbar();
}

void UIController::PlayTouchFeedback(Vec2 canvasPosition) {
    // Moved before playing, so the effect starts at the point of the press.
    animTouchFeedback->GetComponent<GuiRect>()->SetWorldPosition(canvasPosition);
    animTouchFeedback->Play();
}

Ref<UICurrencyReceivedEffect> UIController::GetCurrencyReceivedEffect() {
    return Instantiate(currencyReceivedEffectTemplate, Owner())->GetComponent<UICurrencyReceivedEffect>();
}

}  // namespace vx
