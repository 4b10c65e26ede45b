/*
 * Turns pointer events into clicks and shows the button's state. Press and Release keep the held
 * state and its feedback, a move too far cancels the press, and Clicked sorts out disabled,
 * dropped, long and double clicks before RunClick raises the handlers. ShowStateObjects and
 * ShowLook work out the look from the flags, so the flags must be set before they are called.
 * isSelected covers passing feedback as well as a lasting choice, while isChosen marks only the
 * choice made by Select.
 */
#include "ui/widgets/UIButton.h"

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/plain/FormatUtil.h"
#include "data/economy/CurrencyData.h"
#include "data/rewards/Price.h"
#include "data/texts/LocalizationData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "services/store/IAPManager.h"
#include "ui/widgets/UIBadge.h"

namespace vx {

VX_COMPONENT(UIButton);
VX_COMPONENT(UIButtonWatch);

using Extensions::SetActiveFast;

namespace {

constexpr float CancelDistance = 75;
constexpr double ShortClickSeconds = 0.2;
constexpr double DoubleClickSeconds = 0.5;
constexpr auto FlashTime = 200ms;

}  // namespace

void UIButton::OnWake() {
    SetActiveFast(disabledSelectedState, false);
    // Applies again the number kept by SetBadge, which also hides the badge when that is 0 or
    // less.
    SetBadge(badgeNumber);
    ShowStateObjects();
}

void UIButton::OnDisable() {
    // Forgets hover and press, so that the button does not come back looking held.
    isHovered = isPointerDown = isPointerDownOrMoved = false;
    ShowLook();
}

void UIButton::Enable(bool enable) {
    if (enable != Enabled) enable ? Enable() : Disable();
}

void UIButton::Enable() {
    Enabled = true;
    ShowStateObjects();
}

void UIButton::Disable() {
    Enabled = isPointerDown = isPointerDownOrMoved = false;
    // This also drops a choice made with Select, and Enable does not bring it back.
    UnSelect();
}

void UIButton::Select(bool animate) {
    // A disabled button cannot be chosen: this clears isChosen, and SelectForFeedback then returns
    // at once.
    isChosen = Enabled;
    SelectForFeedback(animate);
    ShowLook();
}

void UIButton::SelectForFeedback(bool animate) {
    // Selecting twice does not restart the animation, unless the button keeps its selection on a
    // click.
    if (!Enabled || (isSelected && !KeepSelectedOnClick)) return;
    isSelected = true;
    ShowStateObjects();
    SetActiveFast(animSelected, animate);
    if (animate && animSelected) animSelected->Play();
}

void UIButton::UnSelect() {
    isSelected = isChosen = false;
    ShowStateObjects();
    SetActiveFast(animSelected, false);
}

void UIButton::ShowStateObjects() {
    // Without a selectedState object the enabled one stays on, as a selected button would
    // otherwise show neither.
    const bool showsSelected = isSelected && selectedState;
    SetActiveFast(enabledState, Enabled && !showsSelected);
    SetActiveFast(disabledState, !Enabled);
    SetActiveFast(disabledState2, !Enabled);
    SetActiveFast(selectedState, showsSelected);
    ShowLook();
}

void UIButton::ShowLook() {
    const auto plate = GetComponent<Plate>();
    if (!plate) return;
    using enum LookState;
    plate->SetState(!Enabled ? Disabled : isPointerDown ? Pressed : isHovered ? Hover : Normal);
    // A screen may also mark a card through its plate; a button that has no say in that leaves the mark alone.
    if (const bool selected = isChosen || (isSelected && KeepSelectedOnClick);
        selected != std::exchange(looksSelected, selected))
        plate->SetSelected(selected);
}

void UIButton::ShowDisabledPress(bool pressed) {
    // A press on a disabled button shows only if some handler listens for it.
    if (ClickDisabled || ClickTaskDisabled) SetActiveFast(disabledSelectedState, pressed);
}

void UIButton::OnPointerEnter(const PointerEvent&) {
    isHovered = true;
    ShowLook();
}

void UIButton::OnPointerExit(const PointerEvent&) {
    isHovered = false;
    ShowLook();
}

void UIButton::Press(const PointerEvent* event) {
    // Taken before the checks, since Clicked measures from here how long the press lasted.
    timePointerDown = Clock::RealTime();
    areWeAfterPointerMove = false;
    if (!Enabled) return ShowDisabledPress(true);
    if (isPointerDown) return;
    isPointerDown = isPointerDownOrMoved = true;
    PointerDownExt(this, event);
    PointerDown();
    // The animation plays only if a handler listens for the press; doSelectOnPressDown alone
    // selects without it.
    const bool isHeard = PointerDownExt || PointerDown;
    if (doSelectOnPressDown || isHeard) SelectForFeedback(isHeard);
    ShowLook();
}

void UIButton::OnPointerMove(const PointerEvent& event) {
    // The distance is measured from where the press began, so slow movement adds up: 80 away
    // cancels, 75 does not. The flag set here makes Clicked drop the click that may still follow.
    if (isPointerDown && glm::distance(event.PressPosition, event.Position) > CancelDistance) {
        isPointerDown = false;
        areWeAfterPointerMove = true;
        EndFeedback();
    }
    PointerMove();
}

void UIButton::Release(const PointerEvent* event) {
    if (!Enabled) return ShowDisabledPress(false);
    // Cleared before the next check, because after a cancelled press isPointerDown is already
    // false while this one is still set.
    isPointerDownOrMoved = false;
    if (!isPointerDown) return;
    isPointerDown = false;
    PointerUpExt(this, event);
    PointerUp();
    if (!KeepSelectedOnClick && (doSelectOnPressDown || doSelectFXOnClick)) EndFeedback();
    ShowLook();
}

void UIButton::EndFeedback() {
    // A choice made with Select outlives the feedback of a press; without one the selection is
    // taken off.
    isChosen ? ShowLook() : UnSelect();
}

void UIButton::Clicked() {
    if (!Enabled) {
        SoundManager::PlaySound(sfxClickDisabled);
        ClickDisabled();
        ClickTaskDisabled();
        return;
    }
    // Reading the flag also clears it, so a cancelled press costs one click at most.
    if (std::exchange(areWeAfterPointerMove, false)) return;
    // The exchange returns the frame of the previous click, so a second click within one frame is
    // dropped.
    if (std::exchange(frameNum, Clock::FrameCount()) == Clock::FrameCount()) return;

    const double now = Clock::RealTime();
    // Without allowLongClick a press held for 0.2 seconds or more runs no click, yet it still
    // counts towards a double click below.
    if (allowLongClick || now - timePointerDown < ShortClickSeconds) RunClick();
    // Clicks at 10.0 and 10.4 seconds make a double click, and one at 10.8 makes another, since
    // the time is renewed with each.
    if (now - std::exchange(timeLastClick, now) < DoubleClickSeconds) DoubleClick();
}

Task<> UIButton::RunClick() {
    if (doSelectFXOnClick) {
        SelectAnim();
        // The handlers run a frame later, so the selected look can appear before their work
        // begins.
        co_await NextFrame();
    }
    Click();
    ClickClose();
    ClickExt.Raise(this);
    SoundManager::PlaySound(sfxClick);
}

Task<> UIButton::SelectAnim() {
    // Cleared first, because SelectForFeedback passes over a button that is already selected and
    // the flash would not play.
    isSelected = false;
    SelectForFeedback(true);
    if (KeepSelectedOnClick) co_return;
    co_await Delay(FlashTime);
    // A press begun during the wait has taken over the feedback, and its release or cancelling
    // ends it.
    if (!isPointerDown) EndFeedback();
}

void UIButton::SimulateClick() {
    areWeAfterPointerMove = false;
    Clicked();
    // Handlers of PointerDownExt and PointerUpExt get a null event from here and must cope without
    // one.
    Press(nullptr);
    Release(nullptr);
}

void UIButton::SetTitle(std::string title) {
    if (txtTitle) txtTitle->SetText(std::move(title));
}

void UIButton::SetBadge(int number) {
    badgeNumber = number;
    SetActiveFast(goBadge, number > 0);
    if (const auto badge = goBadge ? goBadge->GetComponent<UIBadge>() : nullptr) badge->SetText(std::to_string(number));
}

// Only the first currency of a price is shown. A price that is neither real money nor game
// currency reads as the text for FREE.
void UIButton::SetPrice(const Price& price, bool colorizeNotEnoughCurrency, bool shorten) {
    SetActiveFast(goPriceCurrencyHasText, price.IsGameCurrency() && NeedPriceText);
    SetActiveFast(goPriceCurrencyNoText, price.IsGameCurrency() && !NeedPriceText);
    SetActiveFast(goPriceRealMoney, price.IsIAP());
    SetActiveFast(goPriceVideo, price.IsVideo());
    if (price.IsIAP())
        ShowPriceText(IAPManager::Instance()->GetFormattedPrice(price.Product), false);
    else if (price.IsGameCurrency())
        ShowCurrencyPrice(price.Currencies.front(), colorizeNotEnoughCurrency, shorten);
    else
        ShowPriceText(LocalizationData::GetText("FREE"), false);
}

void UIButton::ShowCurrencyPrice(const CurrencyReward& needed, bool colorize, bool shorten) {
    const CurrencyData* currency = needed.GetCurrencyData();
    if (!currency) return;
    // The sprites are set again only when the currency differs from the one shown last.
    if (std::exchange(lastCurrencyData, currency) != currency)
        for (const auto& image : imgPrice) Extensions::SetSprite(image, currency->SpriteAsset);

    using FormatUtil::FormatNumber;
    const auto me = UserManager::Me();
    // With no user the amount owned counts as 0.
    const int owned = me ? me->GetCurrency(needed.Type)->Amount : 0;
    // A general currency shows the price alone, others what is owned against what is needed: 3 of
    // 5 reads "3/5" and, if colorize is set, counts as short.
    ShowPriceText(currency->InventoryCategory == InventoryCategory::General
                      ? FormatNumber(needed.Amount, shorten)
                      : FormatNumber(owned, false) + "/" + FormatNumber(needed.Amount, false),
                  colorize && owned < needed.Amount);
}

// Real-money and free prices pass false for isShort, so they show goPriceOK.
void UIButton::ShowPriceText(const std::string& price, bool isShort) {
    for (const auto& text : {txtPrice, txtPrice2, txtPrice3})
        if (text) text->SetText(price);
    SetActiveFast(goPriceOK, !isShort);
    SetActiveFast(goPriceNotOK, isShort);
}

// Writes the number unshortened, while the overload below shows its text as given.
void UIButtonWatch::SetRemaining(int amount) {
    Extensions::SetText(txtRemaining, FormatUtil::FormatNumber(amount, false));
}

void UIButtonWatch::SetRemaining(std::string remaining) {
    if (txtRemaining) txtRemaining->SetText(std::move(remaining));
}

}  // namespace vx
