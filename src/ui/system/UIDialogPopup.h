/// The mentor, who speaks to a new player at a few moments, page by page and once a device. Parameter: the dialog's
/// index.
#pragma once

#include "ui/UIPanelBase.h"

namespace vx {

class UIDialogPopup : public UIPanelBase {
public:
    /// Shows the first dialog that is due, if any, and ends when it is closed. The rank is the player's place in the
    /// last race since the game started, or 0.
    static Task<> CheckDialogInMainMenu(int lastRaceRank);
    static Task<> CheckDialogInCarSelectMenu();

private:
    void InitComponents() override;
    Task<> Next();
    void EnableButtons(bool enable);

    Ref<Text> txt;
    Ref<UIButton> btnContinue, btnContinue2;
    size_t dialogIdx = 0;
    size_t pageIdx = 0;

    BOOST_DESCRIBE_CLASS(UIDialogPopup, (UIPanelBase), (), (), (txt, btnContinue, btnContinue2))
};

}  // namespace vx
