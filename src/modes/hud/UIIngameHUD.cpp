/*
 * Sends the player's controls to the car and paints what the race mode pushes in. Ahead of the
 * race's step, ReadInput lets the chosen layout run its callbacks, which go on to the controller.
 * The setters update texts, bars and tags, and several remember their last value, so that repeated
 * calls with the same number cost nothing. The crash timer and the nitro shake run on by
 * themselves in the update methods. A layout must be chosen before input or nitro state arrives,
 * since both go through currentInputType.
 */
#include "modes/hud/UIIngameHUD.h"

#include "audio/SoundManager.h"
#include "base/RandomPoints.h"
#include "base/Scheduler.h"
#include "base/Text.h"
#include "core/plain/ConversionUtils.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"
#include "modes/GameModeManager.h"
#include "modes/hud/RaceProjection.h"
#include "modes/results/IngameResult.h"
#include "player/UserManager.h"
#include "race/GameLogicManager.h"
#include "race/camera/CameraManager.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIIngameHUD);

using Extensions::SetText;

namespace {

constexpr auto GoLingerTime = 500ms;
constexpr auto ComboHideTime = 100ms;
constexpr auto QuitConfirmTime = 5s;
constexpr float NitroScale = 1.07f;
constexpr float NitroScaleSeconds = 0.5f;
constexpr float NitroShake = 5;

}  // namespace

void UIIngameHUD::InitComponents() {
    btnQuit->Click = {this, &UIIngameHUD::OnBtnQuit};
    btnQuitConfirmYes->Click = &GameModeManager::DestroyGame;
    btnQuitConfirmNo->Click = {this, [this] { goQuitConfirm->SetActive(false); }};
    btnCamera->Click = [] { GameLogicManager::CameraModeChange.Raise(); };
    btnControls->Click = [] { UIController::Instance()->ShowPanel<UIIngameSelectControlPopup>(); };

    // The tag setting is read once, here, so changing it later doesn't reach a panel that is
    // already open.
    UserSaveData& user = *UserManager::Me()->UserSaveData;
    isTagEnabled = user.IsTagEnabled();
    SetInputType(!user.IsTilt(), user.IsAutoAcceleration());
    InitController();
    // Ahead of the race's step, so that a press counts in its own frame.
    Loop::On(Loop::Phase::Interface).Add({this, &UIIngameHUD::ReadInput});
}

void UIIngameHUD::OnPanelDestroyed() {
    // The input handlers test for an empty controller, so one that still runs after this leaves
    // the car alone.
    controller = nullptr;
    UIPanelBase::OnPanelDestroyed();
}

void UIIngameHUD::ShowGroups(bool race, bool countdown, bool gameIntro) {
    goRaceStarted->SetActive(race);
    goNameTags->SetActive(race && isTagEnabled);
    goRaceCountdown->SetActive(countdown);
    goGameIntro->SetActive(gameIntro);
}

void UIIngameHUD::ShowBeforeRaceGUI() {
    ShowGroups(false, true, false);
}

void UIIngameHUD::ShowGameIntroGUI() {
    ShowGroups(false, false, true);
}

// Doesn't go through ShowGroups, because the countdown has to stay over the running HUD for
// another half second, or its last sign would vanish at the moment it appears.
Task<> UIIngameHUD::ShowRaceGUI() {
    goRaceStarted->SetActive(true);
    goNameTags->SetActive(isTagEnabled);
    co_await Delay(GoLingerTime);
    goRaceCountdown->SetActive(false);
    goGameIntro->SetActive(false);
}

void UIIngameHUD::ShowRaceEndedGUI() {
    ShowGroups(false, false, false);
    // The control picker is a panel of its own, so hiding the groups here would leave it open over
    // the finish.
    if (const auto picker = UIController::Instance()->FindPanel<UIIngameSelectControlPopup>()) picker->Close();
}

void UIIngameHUD::InitRacerInfos(const std::vector<Ref<UserData>>& users) {
    for (const auto& user : users) {
        // The index is one past the end, so each user gets a new row. Call this once for a panel,
        // as a second call would add to the rows and to the racer count.
        const auto row = UIController::GetOrCreateListElement(uiRacerInfos, uiRacerInfos.size(), uiRacerInfoTemplate);
        row->SetActive(true);
        row->Init(user);
    }
    SetText(txtRacerCount, fmt::format("/{}", uiRacerInfos.size()));
    goRacerInfos->SetActive(users.size() > 1);
}

void UIIngameHUD::ShowPlayerOnIntro(const Ref<UserData>& user, const Ref<VehicleLogic>& car, int plusTrophies) {
    if (auto* camera = GameLogicManager::GetModule<CameraManager>()) camera->ShowVehicle(car->Owner());
    goRaceCountdown->Present(user, plusTrophies);
}

void UIIngameHUD::SetTime(float seconds) {
    txtTime->SetText(ConversionUtils::GetFormattedTimeMillisec(seconds));
}

void UIIngameHUD::SetSpeed(int kmPerHour) {
    if (std::exchange(lastSpeed, kmPerHour) == kmPerHour) return;
    // One digit for each text, with leading zeros: 207 gives 2, 0 and 7, and 85 gives 0, 8 and 5.
    // From 1000 on, the first text would get two digits.
    SetText(txtSpeedDigits.at(0), kmPerHour / 100);
    SetText(txtSpeedDigits.at(1), kmPerHour % 100 / 10);
    SetText(txtSpeedDigits.at(2), kmPerHour % 10);
}

void UIIngameHUD::SetNitro(float tankSize, float fill, bool isActive, bool isBoosted, bool isHasted) {
    // Compared before uiNitro takes the new state, so the tweens start at a change and aren't
    // begun anew by each call while nitro burns.
    if (isActive != uiNitro->IsActive()) {
        Tween::Scale(goRaceStarted, isActive ? NitroScale : 1, NitroScaleSeconds);
        // The controls swell over the tags at the bottom edge.
        Tween::Fade(goNameTags, isActive ? 0 : 1, NitroScaleSeconds);
    }
    uiNitro->Set(tankSize, fill, isActive, isBoosted, isHasted);
    currentInputType->SetNitro(isActive);
}

void UIIngameHUD::OnLateUpdate(float /*deltaTime*/) {
    if (uiNitro->IsActive()) goRaceStarted->SetOffset(CosmeticRandom::InsideUnitCircle() * NitroShake);
    // Checked every frame, because the tween changes the scale little by little and the inset has
    // to follow it.
    KeepSwellOnScreen();
}

void UIIngameHUD::KeepSwellOnScreen() {
    // Scaled about the screen's centre, a rectangle as large as the screen would push the plates at its edges off it.
    // Shrunk by as much as it is scaled, it covers the screen exactly, and the plates grow toward the middle instead.
    const float scale = goRaceStarted->Owner()->LocalScale().x;
    const Vec2 screen = goRaceStarted->Owner()->Parent()->GetComponent<GuiRect>()->Size();
    // At scale 1.07, a screen 1070 wide gives an inset of 35 on each side: the rectangle becomes
    // 1000 wide and is scaled back to 1070. At scale 1 the inset is 0.
    const Vec2 inset = screen * (1 - 1 / scale) / 2.f;
    // Once the scale rests, the inset repeats exactly and the layout isn't invalidated again.
    if (std::exchange(swellInset, inset) == inset) return;
    goRaceStarted->left = goRaceStarted->right = Length::Units(inset.x);
    goRaceStarted->top = goRaceStarted->bottom = Length::Units(inset.y);
    goRaceStarted->Invalidate();
}

void UIIngameHUD::SetRacePositions(const std::vector<HUDCarInfo>& infos) {
    // The list must hold at least the player, as at(0) throws on an empty one.
    const HUDCarInfo& player = infos.at(0);
    if (std::exchange(lastPos, player.position) != player.position) SetText(txtPosition, player.position);
    // Rounded, not cut off, so 0.996 already reads 100% shortly before the finish.
    if (const int percent = RoundToInt(player.progress * 100); std::exchange(lastProgress, percent) != percent)
        SetText(txtProgress, fmt::format("{}%", percent));
    // A marker without a racer is set to 0 and not switched off.
    for (size_t index = 0; index < pbMinimapCars.size(); ++index)
        pbMinimapCars[index]->Set(index < infos.size() ? infos[index].progress : 0);
    for (size_t index = 0; index < std::min(infos.size(), uiRacerInfos.size()); ++index) {
        // Racers who are level, as on the grid, share a position but not a row.
        const auto level =
            std::ranges::count(std::span(infos).first(index), infos[index].position, &HUDCarInfo::position);
        // If three racers all hold position 1, the entries before them at that position number 0,
        // 1 and 2, so they take rows 1, 2 and 3.
        uiRacerInfos[index]->Set(infos[index], infos[index].position + static_cast<int>(level));
    }
    if (goNameTags->IsActiveSelf()) SetNameTags(infos);
}

void UIIngameHUD::SetNameTags(const std::vector<HUDCarInfo>& infos) {
    for (size_t index = 0; index < nameTags.size(); ++index) {
        // The player has no tag, so tag 0 belongs to entry 1, and tags beyond the last opponent
        // are switched off.
        const bool hasOpponent = index + 1 < infos.size();
        nameTags[index]->SetActive(hasOpponent);
        if (!hasOpponent) continue;
        nameTags[index]->Set(infos[index + 1], infos[0]);
        // Must follow Set, which moves the tag and makes its label visible again. Earlier tags win
        // an overlap, and one that has itself given way no longer hides others.
        for (const auto& earlier : std::span(nameTags).first(index)) nameTags[index]->GiveWayTo(*earlier);
    }
}

void UIIngameHUD::OnNitroAdded(Vec3 worldPos, int percent, bool fromNearMiss) {
    SetText(txtNitoAdded, fmt::format("+{}%", percent));
    goNitoAddedNearMiss->SetActive(fromNearMiss);
    goNitoAddedPowerup->SetActive(!fromNearMiss);
    goNitoAdded->SetActive(true);
    goNitoAdded->Play();
    // The pop-up lands 300 to 400 units above the spot and up to 150 to either side, so gains in
    // quick succession don't all appear in one place.
    const Vec2 scatter{CosmeticRandom::Range(-150.f, 150.f), CosmeticRandom::Range(300.f, 400.f)};
    goNitoAdded->GetComponent<GuiRect>()->SetWorldPosition(Vec2(ProjectToCanvas(worldPos)) + scatter);
}

void UIIngameHUD::OnNearMissCombo(int count, float timeLeft) {
    pbNearMissCombo->Set(timeLeft);
    // The bar moves with every call, but the text and the animations wait for a new count. Going
    // from 0 to 1 plays the entrance, 1 to 2 changes the text alone, and a return to 0 plays the
    // exit.
    const int before = std::exchange(lastComboCount, count);
    if (count == before) return;
    txtNearMissCombo->SetText(count > 0 ? fmt::format("x{}", count) : "");
    if (count == 0) {
        HideNearMissCombo();
    } else if (before == 0) {
        goNearMissCombo->SetActive(true);
        goNearMissCombo->Play("UIIngameHUD_NearMissShow");
    }
}

Task<> UIIngameHUD::HideNearMissCombo() {
    goNearMissCombo->Play("UIIngameHUD_NearMissHide");
    co_await Delay(ComboHideTime);
    // A new combo may have begun during the wait. Its count is no longer 0, and switching the
    // object off would hide it.
    if (lastComboCount == 0) goNearMissCombo->SetActive(false);
}

// One call starts the countdown, which OnUpdate then carries on; a further call sets the time
// anew.
void UIIngameHUD::SetCrash(float seconds) {
    crashTimeLeft = seconds;
    txtCrashTimer->SetText(text::Fixed(seconds, 2));
    goCrashed->SetActive(true);
}

void UIIngameHUD::OnUpdate(float deltaTime) {
    if (!goCrashed->IsActiveSelf()) return;
    // The frame that reaches 0.00 still shows it; the next one hides it.
    if (crashTimeLeft <= 0) return goCrashed->SetActive(false);
    crashTimeLeft = std::max(crashTimeLeft - deltaTime, 0.f);
    txtCrashTimer->SetText(text::Fixed(crashTimeLeft, 2));
}

void UIIngameHUD::ShowFinished(const VehicleResult& result, bool isTutorial) {
    goRaceStarted->SetActive(false);
    goRaceEnded->SetActive(true);
    txtRaceEndedTutorial->SetActive(isTutorial);
    txtRaceEndedPosition->SetActive(!isTutorial);
    txtRaceEndedPositionPostFix->SetActive(!isTutorial);
    SetText(txtRaceEndedPosition, result.Rank);
    SetText(txtRaceEndedPositionPostFix, GetRankSuffix(result.Rank));
    // The plate sits on the parent of the position text, so moving that text in the scene breaks
    // this lookup. It is highlighted for a win and for a finished tutorial.
    txtRaceEndedPosition->Owner()->Parent()->GetComponent<Plate>()->SetSelected(isTutorial || result.Rank == 1);
    SoundManager::PlaySound(SoundType::UIAnimIn);
}

// The button only asks. Yes does the leaving, and a question without an answer closes after five
// seconds.
Task<> UIIngameHUD::OnBtnQuit() {
    goQuitConfirm->SetActive(true);
    co_await Delay(QuitConfirmTime);
    goQuitConfirm->SetActive(false);
}

// Steer calls the handler in every frame in which a side is held, not once for a press, so it must
// bear repeats.
void UIIngameHUD::ShowTutorialSteer(bool shown, Action onSteer) {
    goTutorialSteer->SetActive(shown);
    OnTutorialSteerClicked = std::move(onSteer);
}

void UIIngameHUD::ShowTutorialNitro(bool shown, Action onNitro) {
    goTutorialNitro->SetActive(shown);
    OnTutorialNitroClicked = std::move(onNitro);
}

// Stages add up: stage 2 keeps the controls of stage 1, and stage 0 shows none of these groups.
// The quit, camera and control buttons go at every stage, 3 included.
void UIIngameHUD::HideRaceHUDForTutorial(int stage) {
    for (const auto& button : {btnQuit, btnCamera, btnControls}) button->SetActive(false);
    goInput->SetActive(stage >= 1);
    goRacerInfos->SetActive(stage >= 2);
    goMinimap->SetActive(stage >= 2);
    goNameTags->SetActive(stage >= 2 && isTagEnabled);
    goNitro->SetActive(stage >= 3);
    currentInputType->ShowNitroButtons(stage >= 3);
}

// May be called again during a race. The layout that was left is switched off and no longer read,
// and the new one learns whether nitro burns with the next SetNitro.
void UIIngameHUD::SetInputType(bool isTouch, bool isAutoAcceleration) {
    autoAcc = isAutoAcceleration;
    currentInputType = isTouch ? (autoAcc ? touchAuto : touchManual) : (autoAcc ? tiltAuto : tiltManual);
    currentInputType->OnSteerLeft = {this, [this] { Steer(-1); }};
    currentInputType->OnSteerRight = {this, [this] { Steer(1); }};
    currentInputType->OnAccelerate = {this, &UIIngameHUD::OnAccelerate};
    currentInputType->OnBrake = {this, &UIIngameHUD::OnBrake};
    currentInputType->OnNitro = {this, &UIIngameHUD::OnNitro};
    currentInputType->OnNitroDoubleTap = {this, &UIIngameHUD::OnNitroDoubleTap};
    for (const auto& layout : {touchAuto, touchManual, tiltAuto, tiltManual})
        layout->SetActive(layout == currentInputType);
}

// Without a vehicle module the controller stays as it was. Call this again once the player's car
// exists, or input goes nowhere.
void UIIngameHUD::InitController() {
    if (const auto* vehicles = GameLogicManager::GetModule<VehicleManager>())
        controller = vehicles->GetPlayerController();
}

void UIIngameHUD::ReadInput() {
    // Cleared before the layout is read, as OnBrake sets it during that read. Automatic gas comes
    // last, so that a held brake suppresses it in the same frame. It is also given while the race
    // HUD is hidden and the layout isn't read.
    braking = false;
    if (goRaceStarted->Owner()->IsActiveSelf()) currentInputType->ReadInput();
    if (autoAcc && !braking) OnAccelerate();
}

void UIIngameHUD::Steer(float side) {
    // With both sides held, the controller gets -1 and then 1 within one frame.
    if (controller) controller->GetController().SetSide(side);
    OnTutorialSteerClicked();
}

void UIIngameHUD::OnAccelerate() {
    if (controller) controller->GetController().SetGas();
}

void UIIngameHUD::OnBrake() {
    braking = true;
    if (controller) controller->GetController().SetBrake();
}

void UIIngameHUD::OnNitro() {
    if (controller) controller->GetController().ChangeNitro();
    OnTutorialNitroClicked();
}

void UIIngameHUD::OnNitroDoubleTap() {
    if (controller) controller->GetController().SetDoubleNitro();
}

}  // namespace vx
