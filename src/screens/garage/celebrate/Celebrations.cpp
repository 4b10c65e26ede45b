/// The celebrations of a new level and of a new car.

#include "audio/SoundManager.h"
#include "base/Scheduler.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/showroom/Showroom.h"
#include "ui/UIController.h"
#include "ui/cards/RevealCards.h"
#include "ui/cards/UICarBlueprint.h"
#include "ui/effects/EasedAnimations.h"

namespace vx {

using Extensions::SetActiveFast;

/// A show around one car in the showroom, which the player may leave at any time. Parameters: the car's row.
class CarCelebration : public UIPanelBase {
protected:
    void InitComponents() override;
    void Activate() override;
    void Deactivate() override;
    Task<> AnimOut() override;
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;

    /// False when the show was left meanwhile, and so must not go on.
    Task<bool> Wait(std::chrono::milliseconds time);
    void CutTo(CameraTargetType place);
    void ShowBadge();
    void ShowContinue();

    Ref<UIButton> btnClose, btnSkip;
    Ref<Animator> goFlash;
    Ref<SceneObject> goBadge, goContinue;
    Ref<VehicleSaveData> vehicleSaveData;

    BOOST_DESCRIBE_CLASS(CarCelebration, (UIPanelBase), (), (btnClose, btnSkip, goFlash, goBadge, goContinue), ())
};

void CarCelebration::InitComponents() {
    vehicleSaveData = paramList.Get<Ref<VehicleSaveData>>(0);
    // Skipping ends the whole show; it does not jump to its last picture.
    btnClose->Click = btnSkip->Click = {this, &CarCelebration::Close};
    Showroom::Show(vehicleSaveData);
}

// Unlike other popups, it needs the showroom and an empty top bar, whatever the screen under it had.
void CarCelebration::Activate() {
    UIPanelBase::Activate();
    const auto controller = UIController::Instance();
    controller->SetCarRendering(true);
    controller->ShowBackgroundCarBlueprint(false);
    if (const auto topBar = controller->GetPanel<TopBarRole>()) topBar->ShowBackButton(false, false, {});
}

void CarCelebration::Deactivate() {
    UIPanelBase::Deactivate();
    // The show may have been left before its own script turned the rotation off.
    if (const auto showroom = UICar3D::Instance()) showroom->AllowAutoRotation(false, 10);
    // Puts the selected car back, as the celebrated one need not be that car. Without a player
    // there is none to show.
    if (const auto me = UserManager::Me()) Showroom::Show(me->GetSelectedVehicle());
}

Task<> CarCelebration::AnimOut() {
    co_await UIPanelBase::AnimOut();
    // Deactivates once the closing animation is over, unless the popup has been shown again in the
    // meantime.
    if (IsAlive() && !IsShown()) Deactivate();
}

// Every answer of the server puts the selected car into the showroom.
Task<> CarCelebration::OnDatabaseChanged(Ref<ServerResponse>) {
    // A popup that is no longer shown must leave the showroom to the screen that follows.
    if (IsShown()) Showroom::Show(vehicleSaveData);
    return {};
}

// The scripts pause only through this, and return at once when it gives false, so that they don't
// change the showroom or play sounds for a show that has ended.
Task<bool> CarCelebration::Wait(std::chrono::milliseconds time) {
    co_await Delay(time);
    co_return IsAlive() && IsShown();
}

void CarCelebration::CutTo(CameraTargetType place) {
    Showroom::LookFrom(place);
    goFlash->Play();
}

void CarCelebration::ShowBadge() {
    SetActiveFast(goBadge, true);
    SoundManager::PlaySound(SoundType::UIMenuShow);
}

// The player can now leave by `goContinue` in place of `btnSkip`; called at the end of both
// scripts.
void CarCelebration::ShowContinue() {
    SetActiveFast(btnSkip, false);
    SetActiveFast(goContinue, true);
}

/// The blueprints are spent, four cards hammer into the car, and it comes out a level higher.
class UICarLevelUpAnimPopup : public CarCelebration {
    void InitComponents() override;
    Task<> Animate();

    Ref<SceneObject> goBlueprint, goBlueprintFX, golevelUp, goInfo, trFXBlueprintHighlight;
    Ref<UIChestOpenRewardBlueprint> carBlueprint;
    std::vector<Ref<UICarBlueprint>> carBlueprintFX;
    Ref<UICarBlueprint> uiCarName;
    Ref<UICarRank> uiCarRank;
    Ref<Text> txtNewLevel, txtStatLimit;

    BOOST_DESCRIBE_CLASS(UICarLevelUpAnimPopup, (CarCelebration), (), (),
                         (goBlueprint, goBlueprintFX, golevelUp, goInfo, trFXBlueprintHighlight, carBlueprint,
                          carBlueprintFX, uiCarName, uiCarRank, txtNewLevel, txtStatLimit))
};

VX_COMPONENT(UICarLevelUpAnimPopup);

void UICarLevelUpAnimPopup::InitComponents() {
    // Has to come first, since it reads `vehicleSaveData`, which the lines below use.
    CarCelebration::InitComponents();
    for (const auto& card : carBlueprintFX) card->Set(vehicleSaveData);
    uiCarName->Set(vehicleSaveData);
    uiCarRank->Set(*vehicleSaveData);
    // The rank is shown as it stands, with nothing added, so the car must have risen before this
    // popup opens.
    Extensions::SetText(txtNewLevel, vehicleSaveData->GetRank());
    Extensions::SetText(txtStatLimit, vehicleSaveData->GetRankLimit());
    // Not awaited: the script runs on by itself while the popup finishes opening.
    Animate();
}

// Left alone, it runs for 8.5 seconds: 2000 ms of blueprints, 400 ms before the blows, 4 × 400 ms
// of blows, then 3000, 500 and 1000 ms up to the way out.
Task<> UICarLevelUpAnimPopup::Animate() {
    // A fixed number, not taken from the size of `carBlueprintFX`; the two have to be kept in step
    // by hand.
    constexpr int Blows = 4;
    constexpr auto BlowTime = 400ms;

    Showroom::LookFrom(CameraTargetType::carupgradefx_start);
    carBlueprint->SetForLevelUp(vehicleSaveData);
    // The starting place is set first, so that the highlight travels up from -300 to 100 wherever
    // it stood before.
    Extensions::SetPlace(*trFXBlueprintHighlight, {0, -300, 0});
    Extensions::AnimPosition(trFXBlueprintHighlight, {0, 100, 0}, 1);
    SoundManager::PlaySound(SoundType::UIProgressLoadingEpic);
    if (!co_await Wait(2000ms)) co_return;

    SetActiveFast(goBlueprint, false);
    SetActiveFast(goBlueprintFX, true);
    if (!co_await Wait(BlowTime)) co_return;
    for (int blow = 0; blow < Blows; ++blow) {
        SoundManager::PlaySound(SoundType::UIBoom);
        // The showroom is looked up anew for each blow, as it may be gone after a wait.
        if (const auto showroom = UICar3D::Instance()) showroom->ShakeIt();
        if (!co_await Wait(BlowTime)) co_return;
    }

    // The cards disappear at the same moment as the camera jumps to its end place and the flash
    // plays.
    SetActiveFast(goBlueprintFX, false);
    CutTo(CameraTargetType::carupgradefx_end);
    SetActiveFast(golevelUp, true);
    SoundManager::PlaySound(SoundType::UILevelUp);
    if (!co_await Wait(3000ms)) co_return;

    SetActiveFast(golevelUp, false);
    ShowBadge();
    if (!co_await Wait(500ms)) co_return;
    SetActiveFast(goInfo, true);
    // If the show was left during this last wait, the buttons stay as they are.
    if (co_await Wait(1000ms)) ShowContinue();
}

/// Three close looks at a new car, and then all of it with its name.
class UICarUnlockedAnimPopup : public CarCelebration {
    void InitComponents() override;
    Task<> AnimIn() override;
    Task<> Animate();

    Ref<UICarBlueprint> carBlueprint;

    BOOST_DESCRIBE_CLASS(UICarUnlockedAnimPopup, (CarCelebration), (), (), (carBlueprint))
};

VX_COMPONENT(UICarUnlockedAnimPopup);

void UICarUnlockedAnimPopup::InitComponents() {
    CarCelebration::InitComponents();
    carBlueprint->Set(vehicleSaveData);
}

// The script starts only when the opening animation is over, and this task ends with the script,
// not with the opening.
Task<> UICarUnlockedAnimPopup::AnimIn() {
    co_await UIPanelBase::AnimIn();
    co_await Animate();
}

// Left alone, it takes 7.2 seconds after the opening: 200 ms, three looks of 2000 ms, then 500 ms
// before the badge and 500 ms after it.
Task<> UICarUnlockedAnimPopup::Animate() {
    using enum CameraTargetType;
    // The car turns during the close looks and stops for the last view, where the badge appears.
    if (const auto showroom = UICar3D::Instance()) showroom->AllowAutoRotation(true, 1);
    SoundManager::PlaySound(SoundType::UILevelUp);
    if (!co_await Wait(200ms)) co_return;

    for (const CameraTargetType place : {carunlockfx_1, carunlockfx_2, carunlockfx_3}) {
        CutTo(place);
        // A show left during one look does not cut to the next.
        if (!co_await Wait(2000ms)) co_return;
    }

    CutTo(carunlockfx_4);
    if (const auto showroom = UICar3D::Instance()) showroom->AllowAutoRotation(false, 10);
    if (!co_await Wait(500ms)) co_return;
    ShowBadge();
    if (co_await Wait(500ms)) ShowContinue();
}

}  // namespace vx
