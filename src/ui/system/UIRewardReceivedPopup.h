/// Shows what the player has just been given. Parameter: the `ServerReward`.
#pragma once

#include "ui/UIPanelBase.h"

namespace vx {

class UIRewardList;

class UIRewardReceivedPopup : public UIPanelBase {
    void InitComponents() override;

    Ref<UIRewardList> rewardList;
    Ref<UIButton> btnClose;

    BOOST_DESCRIBE_CLASS(UIRewardReceivedPopup, (UIPanelBase), (), (), (rewardList, btnClose))
};

}  // namespace vx
