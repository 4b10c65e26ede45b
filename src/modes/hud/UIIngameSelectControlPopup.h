/// Picks one of the four control schemes. The choice counts at once in a running race, and is saved on closing.
#pragma once

#include <deque>

#include "ui/UIPanelBase.h"

namespace vx {

class UIIngameSelectControlPopup : public UIPanelBase {
public:
    Task<> SelectControl(bool isTilt, bool isAutoAcc);
    void Close() override { SaveAndClose(); }

private:
    struct Choice {
        bool IsTilt, IsAutoAcc;
    };

    void InitComponents() override;
    Ref<UIButton> ButtonOf(Choice choice) const;
    void ApplyNextChoice();
    Task<> SaveAndClose();

    Ref<UIButton> btnTouchAuto, btnTouchManual, btnTiltAuto, btnTiltManual, btnClose;
    int64_t startSettings = 0;
    std::deque<Choice> pendingChoices;
    bool isClosing = false;

    BOOST_DESCRIBE_CLASS(UIIngameSelectControlPopup, (UIPanelBase), (), (),
                         (btnTouchAuto, btnTouchManual, btnTiltAuto, btnTiltManual, btnClose))
};

}  // namespace vx
