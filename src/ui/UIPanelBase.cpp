/*
 * Runs a panel through its life. Init subscribes it to the shared managers, Show and HideAsync
 * switch it on and off around their animations, and OnPanelDestroyed undoes the subscriptions.
 * Show and HideAsync may overlap, because both suspend, so isShown holds the latest wish and
 * isLeaving marks a hide that has not finished. Activate passes the panel's flags to the
 * UIController.
 */
#include "ui/UIPanelBase.h"

#include "audio/SoundManager.h"
#include "base/Scheduler.h"
#include "data/texts/LocalizationData.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/widgets/Entrance.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {
namespace {

// Added to the length of the hide clip, so that the panel is not switched off before the clip's
// last frame: a clip of 0.5 s gives 500 + 100 = 600 ms.
constexpr int HideClipMarginMilliseconds = 100;

}  // namespace

void UIPanelBase::Init(ParamList parameters) {
    if (isInitialized) return;
    isInitialized = isActive = true;
    ServerManager::Instance()->OnDatabaseChanged.AddListener({this, &UIPanelBase::OnDatabaseChanged});
    ServerManager::Instance()->OnServerError.AddListener({this, &UIPanelBase::OnServerError});
    TutorialManager::Instance()->OnTutorialChanged.Add({this, &UIPanelBase::OnTutorialChanged});
    LocalizationData::OnLocalizationChanged.Add({this, &UIPanelBase::OnLocalizationChanged});

    paramList = std::move(parameters);
    // Bound before InitComponents, so that a panel can put its own handler in its place there.
    if (closeButton) closeButton->Click = {this, &UIPanelBase::Close};
    InitComponents();
    UpdateSeconds(ServerManager::Now());
}

// Keeps the subscriptions and the close handler from Init and replaces only the parameters, which
// must be in place before ReInitComponents reads them.
void UIPanelBase::ReInit(ParamList parameters) {
    isInitialized = isActive = true;
    Owner()->SetAsLastSibling();
    paramList = std::move(parameters);
    ReInitComponents();
}

void UIPanelBase::OnPanelDestroyed() {
    ServerManager::Instance()->OnDatabaseChanged.RemoveListener({this, &UIPanelBase::OnDatabaseChanged});
    ServerManager::Instance()->OnServerError.RemoveListener({this, &UIPanelBase::OnServerError});
    TutorialManager::Instance()->OnTutorialChanged.RemoveAllOf(this);
    LocalizationData::OnLocalizationChanged.RemoveAllOf(this);
    // The parameters are gone after this, so an override that needs them must read them before it
    // calls this method.
    paramList = {};
}

Task<> UIPanelBase::Show() {
    if (isShown) co_return;
    isShown = true;
    // The panel is shown again while its hide still waits: the hide clip is replaced and the
    // elements that were leaving come in again.
    if (std::exchange(isLeaving, false)) {
        if (anim && anim->IsPlaying(animHide)) anim->Play();
        Entrance::PlayAll(Owner());
    }
    SetTakesPointer(true);
    SetActive(true);
    if (NeedToAlignToSafeArea) AlignToSafeArea();
    Activate();
    co_await AnimIn();
}

Task<> UIPanelBase::HideAsync() {
    if (!isShown) co_return;
    isShown = false;
    isLeaving = true;
    // A second click must not reach a button of a panel that is on its way out.
    SetTakesPointer(false);
    co_await AnimOut();
    // Much can happen during the wait. A destroyed panel must not be touched, and one that was
    // shown again must not be switched off.
    if (!IsAlive() || isShown) co_return;
    isLeaving = false;
    SetActive(false);
}

// The base only plays the sound and has nothing to wait for, so Show finishes at once unless a
// panel overrides this.
Task<> UIPanelBase::AnimIn() {
    SoundManager::PlaySound(sfxAnimIn);
    return {};
}

Task<> UIPanelBase::AnimOut() {
    SoundManager::PlaySound(sfxAnimOut);
    if (!IsAlive()) co_return;
    if (const AnimationClip* clip = anim && !animHide.empty() ? anim->FindClip(animHide) : nullptr) {
        anim->Play(animHide);
        co_await Delay(static_cast<int>(clip->Length() * 1000) + HideClipMarginMilliseconds);
    } else {
        // Without a hide clip, LeaveAll starts the exit of the elements and returns the seconds to
        // wait for it.
        co_await Delay(std::chrono::duration<float>(Entrance::LeaveAll(Owner())));
    }
}

void UIPanelBase::Activate() {
    isActive = true;
    SetActive(true);
    // The top bar is a panel too, and must not apply background or top-bar flags on its own
    // behalf.
    if (dynamic_cast<TopBarRole*>(this)) return;
    if (!IsPopup) ApplyBackgroundFlags();
    if (ControlsTopbar()) ApplyTopbarFlags();
}

void UIPanelBase::ApplyBackgroundFlags() {
    const auto controller = UIController::Instance();
    controller->ShowBackgroundCarBlueprint(NeedMenuCarBlueprint);
    if (ShowMenuBackground)
        controller->ShowMenuBackground(IsMenuBackgroundDark);
    else
        controller->HideMenuBackground();
    controller->SetCarRendering(NeedCarRendering);
}

void UIPanelBase::ApplyTopbarFlags() {
    const auto controller = UIController::Instance();
    controller->ShowTopBarOnTop(ShowTopbarOnTop);
    if (HideTopbar) controller->HideTopBar();
    if (IsPopup) return;
    if (const auto topBar = controller->GetPanel<TopBarRole>()) {
        topBar->ShowBackButton(ShowTopbarBackButton, ShowTopbarAll, GetCustomTopbarBackAction());
        topBar->ShowSecondaryMenus(ShowTopbarSecondaryMenus);
    }
}

void UIPanelBase::Deactivate() {
    isActive = false;
    SetActive(false);
}

void UIPanelBase::Close() {
    UIController::Instance()->HidePanel(this);
}

void UIPanelBase::FakeHide() {
    ++fakeHides;
    if (const auto rect = GetComponent<GuiRect>()) rect->SetAlpha(0);
    SetTakesPointer(false);
}

void UIPanelBase::FakeShow() {
    // Stops at zero, so that a surplus FakeShow does not cancel a later FakeHide. After two hides,
    // the first show leaves 1 and the panel stays invisible; the second leaves 0 and brings it
    // back.
    fakeHides = std::max(0, fakeHides - 1);
    if (fakeHides > 0) return;
    if (const auto rect = GetComponent<GuiRect>()) rect->SetAlpha(1);
    // A panel that is on its way out stays closed to the pointer, and its elements are not brought
    // in again.
    SetTakesPointer(!isLeaving);
    if (!isLeaving) Entrance::PlayAll(Owner());
}

void UIPanelBase::SetTakesPointer(bool takes) {
    if (const auto rect = GetComponent<GuiRect>()) rect->SetHit(takes ? std::nullopt : std::optional(false));
}

// A window has no notches or rounded corners: its safe area is the whole canvas.
void UIPanelBase::AlignToSafeArea() {
    const auto rect = GetComponent<GuiRect>();
    rect->left = rect->right = rect->top = rect->bottom = Length::Units(0);
    rect->Invalidate();
}

Task<> UIPanelBase::OnDatabaseChanged(Ref<ServerResponse>) {
    return {};
}

Task<> UIPanelBase::OnServerError(ServerError, std::string) {
    return {};
}

}  // namespace vx
