/*
 * Opens a bubble on a click of its button, closing the one opened before, and for a chest also
 * opens the panel that tells its contents.
 */
#include "ui/widgets/UITooltip.h"

#include "engine/scene/ComponentType.h"
#include "player/rows/ChestSaveData.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UITooltipBase);
VX_COMPONENT(UITooltipChest);

void UITooltipBase::OnWake() {
    Extensions::SetActiveFast(goContent, false);
    btnShow->Click = {this, &UITooltipBase::OnBtnShow};
    if (btnHide) btnHide->Click = {this, [this] { Show(false); }};
}

void UITooltipBase::OnBtnShow() {
    // Shared by all tooltips, and weak, so one that was destroyed with its panel is skipped.
    static WeakRef<UITooltipBase> open;
    if (const auto other = std::exchange(open, this).Lock()) other->Show(false);
    Show(true);
}

void UITooltipChest::Show(bool show) {
    UITooltipBase::Show(show);
    // Hiding ends here; otherwise closing the bubble would open the chest's panel.
    if (!show || !chestReward) return;
    const auto chest = MakeRef<ChestSaveData>(0, ChestSlot::None, chestReward->ChestType, false, chestReward->Arena);
    constexpr bool HideAllButtons = true;
    UIController::Instance()->ShowPanel<UIChestInfoPopup>({chest, nullptr, HideAllButtons});
}

}  // namespace vx
