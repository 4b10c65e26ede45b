/// The button of every panel: turns pointer events into clicks, shows its states, and carries a title, a badge and a
/// price. Every node that it refers to is optional.
#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "data/client/SoundType.h"
#include "engine/anim/Animator.h"
#include "engine/gui/input/PointerHandler.h"
#include "engine/gui/widgets/Plate.h"
#include "ui/Extensions.h"

namespace vx {

struct CurrencyData;
struct CurrencyReward;
struct Price;

/// The plate on its own object follows its hover, press, selection and disabling.
class UIButton : public Component, public PointerHandler {
public:
    /// An accepted click raises these three in this order, in the next frame if the button flashes first.
    Action Click;
    Delegate<bool()> ClickClose;
    Event<const Ref<UIButton>&> ClickExt;
    /// On a click within half a second of the one before, which is a `Click` too.
    Action DoubleClick;
    Action PointerDown, PointerUp, PointerMove;
    /// The event is null for a simulated click.
    Delegate<void(const Ref<UIButton>&, const PointerEvent*)> PointerDownExt, PointerUpExt;
    Action ClickDisabled, ClickTaskDisabled;

    /// It stays selected after a click, as a tab does.
    bool KeepSelectedOnClick = false;
    bool NeedPriceText = false;
    SoundType sfxClick = SoundType::UIBtnClick;
    SoundType sfxClickDisabled = SoundType::UIBtnClickDisabled;

    /// Read it freely; change it with `Enable`. What is set before the button first shows is kept.
    bool Enabled = true;

    void Enable(bool enable);
    void Enable();
    void Disable();
    void Select(bool animate);
    void UnSelect();
    bool IsSelected() const { return isSelected; }
    bool IsPointerDown() const { return isPointerDown; }
    /// Stays true when the pointer has slid off, until it is released.
    bool IsPointerDownOrMoved() const { return isPointerDownOrMoved; }

    void SetTitle(std::string title);
    /// Fills the placeholders of the title's text.
    template <class... Values>
    void SetLocalizedTitle(const Values&... values) {
        Extensions::SetText(txtTitle, values...);
    }
    /// Shows the badge, with the number, when that is above 0.
    void SetBadge(int number);
    /// An empty price reads "FREE".
    void SetPrice(const Price& price, bool colorizeNotEnoughCurrency = true, bool shorten = false);

    void SimulateClick();

    void OnWake() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent& event) override { Press(&event); }
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { Release(&event); }
    void OnPointerClick(const PointerEvent&) override { Clicked(); }

private:
    void Press(const PointerEvent* event);
    void Release(const PointerEvent* event);
    void Clicked();
    Task<> RunClick();
    Task<> SelectAnim();
    void SelectForFeedback(bool animate);
    void EndFeedback();
    void ShowStateObjects();
    void ShowLook();
    void ShowDisabledPress(bool pressed);
    void ShowCurrencyPrice(const CurrencyReward& needed, bool colorize, bool shorten);
    void ShowPriceText(const std::string& price, bool isShort);

    OptionalRef<SceneObject> enabledState, disabledState, disabledState2, selectedState, disabledSelectedState;
    OptionalRef<Text> txtTitle;
    OptionalRef<Animator> animSelected;
    OptionalRef<SceneObject> goBadge;
    bool doSelectFXOnClick = true;
    bool doSelectOnPressDown = true;
    /// Otherwise only a press shorter than 0.2 s is a click.
    bool allowLongClick = true;
    std::vector<Ref<Image>> imgPrice;
    OptionalRef<Text> txtPrice, txtPrice2, txtPrice3;
    OptionalRef<SceneObject> goPriceOK, goPriceNotOK;
    OptionalRef<SceneObject> goPriceCurrencyHasText, goPriceCurrencyNoText, goPriceRealMoney, goPriceVideo;

    bool isPointerDown = false;
    bool isPointerDownOrMoved = false;
    bool isHovered = false;
    /// The next click event is swallowed.
    bool areWeAfterPointerMove = true;
    bool isSelected = false;
    /// Selected by its screen, and not just for the moment of a press.
    bool isChosen = false;
    bool looksSelected = false;
    int badgeNumber = 0;
    double timePointerDown = 0;
    double timeLastClick = -Infinity;
    int64_t frameNum = -1;
    const CurrencyData* lastCurrencyData = nullptr;

    BOOST_DESCRIBE_CLASS(UIButton, (Component), (KeepSelectedOnClick, NeedPriceText, sfxClick, sfxClickDisabled), (),
                         (enabledState, disabledState, disabledState2, selectedState, disabledSelectedState, txtTitle,
                          animSelected, goBadge, doSelectFXOnClick, doSelectOnPressDown, allowLongClick, imgPrice,
                          txtPrice, txtPrice2, txtPrice3, goPriceOK, goPriceNotOK, goPriceCurrencyHasText,
                          goPriceCurrencyNoText, goPriceRealMoney, goPriceVideo))
};

/// A button for a video, with the number or the time that remains. Its badge stays as the template has it.
class UIButtonWatch : public UIButton {
public:
    void SetRemaining(int amount);
    void SetRemaining(std::string remaining);

    void OnWake() override { Enabled ? Enable() : Disable(); }

private:
    OptionalRef<Text> txtRemaining;

    BOOST_DESCRIBE_CLASS(UIButtonWatch, (UIButton), (), (), (txtRemaining))
};

}  // namespace vx
