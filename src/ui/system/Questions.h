/// The popups that ask the player for consent, for a rating, or whether to quit. None has parameters.
#pragma once

#include "ui/UIPanelBase.h"

namespace vx {

/// Closes only once the server has recorded a choice.
class UIGDPRPopup : public UIPanelBase {
public:
    bool IsHideClose() override { return true; }

private:
    void InitComponents() override;
    Task<> Continue(bool allowPersonalizedAds);

    Ref<UIButton> btnTOS, btnPP, btnContinue, btnContinueNoAds;

    BOOST_DESCRIBE_CLASS(UIGDPRPopup, (UIPanelBase), (), (), (btnTOS, btnPP, btnContinue, btnContinueNoAds))
};

class UIRateNowPopup : public UIPanelBase {
    void InitComponents() override;
    Task<> OnBtnRate();

    Ref<UIButton> btnClose, btnRate;

    BOOST_DESCRIBE_CLASS(UIRateNowPopup, (UIPanelBase), (), (), (btnClose, btnRate))
};

class UIQuitConfirmPopup : public UIPanelBase {
    void InitComponents() override;

    Ref<UIButton> btnYes, btnNo;

    BOOST_DESCRIBE_CLASS(UIQuitConfirmPopup, (UIPanelBase), (), (), (btnYes, btnNo))
};

}  // namespace vx
