/*
 * Turns held buttons and keys into callbacks that the HUD sets. ReadInput polls the held controls
 * and the nitro key, while clicks on the nitro buttons arrive as events of their own.
 */
#include "modes/hud/UIIngameHUD_InputType.h"

#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"

namespace vx {

VX_COMPONENT(UIIngameHUD_InputType);

namespace {

void Mirror(const Ref<Component>& element) {
    if (!element) return;
    const auto rect = element->GetComponent<GuiRect>();
    // Swapping the distances to both edges moves the element to the other side: left 40 and right
    // 900 become left 900 and right 40.
    std::swap(rect->left, rect->right);
    rect->Invalidate();
}

}  // namespace

void UIIngameHUD_InputType::OnWake() {
    for (const Ref<UIButton>& button : {btnNitro, Ref<UIButton>(btnNitro2)}) {
        if (!button) continue;
        // The lambda looks the callback up at the click, so the HUD may set it after this has run.
        button->Click = {this, [this] { OnNitro(); }};
        button->DoubleClick = {this, [this] { OnNitroDoubleTap(); }};
    }
    if (const auto me = UserManager::Me(); me && me->UserSaveData->IsLeftHanded()) MirrorForLeftHand();
}

void UIIngameHUD_InputType::MirrorForLeftHand() {
    if (swapSteeringForLeftHanded) Mirror(goSteering);
    if (swapAccForLeftHanded) Mirror(btnAcc);
    if (swapBrakeForLeftHanded) Mirror(btnBrake);
    // A layout with two nitro buttons keeps both in place.
    if (swapNitroForLeftHanded && !btnNitro2) Mirror(btnNitro);
}

bool UIIngameHUD_InputType::IsHeld(const Ref<UIButton>& button, Key key) {
    // Touched only when the key changes, so that an idle key doesn't overwrite the look that a
    // finger gives the button.
    if (button && (Input::WasKeyPressed(key) || Input::WasKeyReleased(key)))
        button->GetComponent<Plate>()->SetState(Input::IsKeyHeld(key) ? LookState::Pressed : LookState::Normal);
    // A tap may begin and end within one frame.
    return Input::IsKeyHeld(key) || Input::WasKeyPressed(key) || (button && button->IsPointerDownOrMoved());
}

void UIIngameHUD_InputType::ReadInput() {
    if (IsHeld(btnLeft, Key::Left)) OnSteerLeft();
    if (IsHeld(btnRight, Key::Right)) OnSteerRight();
    if (IsHeld(btnAcc, Key::Up)) OnAccelerate();
    if (IsHeld(btnBrake, Key::Down)) OnBrake();
    // Hiding the nitro button thus disables its key too.
    if (Input::WasKeyPressed(Key::Space) && btnNitro->Owner()->IsActiveSelf()) OnNitro();
}

void UIIngameHUD_InputType::SetNitro(bool on) {
    if (std::exchange(isNitroOn, on) == on) return;
    for (const Ref<UIButton>& button : {btnNitro, Ref<UIButton>(btnNitro2)})
        if (button) on ? button->Select(true) : button->UnSelect();
}

void UIIngameHUD_InputType::ShowNitroButtons(bool shown) {
    Extensions::SetActiveFast(btnNitro, shown);
    Extensions::SetActiveFast(btnNitro2, shown);
}

}  // namespace vx
