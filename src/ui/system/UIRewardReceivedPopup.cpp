/*
 * Hands the reward from the parameters to the list that shows it, and lets the button close the
 * popup.
 */
#include "ui/system/UIRewardReceivedPopup.h"

#include "data/rewards/ServerReward.h"
#include "engine/scene/ComponentType.h"
#include "ui/cards/UIReward.h"

namespace vx {

VX_COMPONENT(UIRewardReceivedPopup);

void UIRewardReceivedPopup::InitComponents() {
    btnClose->Click = {this, &UIPanelBase::Close};
    rewardList->Set(paramList.Get<ServerReward>(0), true);
}

}  // namespace vx
