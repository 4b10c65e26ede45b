/// Info buttons that open a bubble, of which only one is open at a time.
#pragma once

#include "data/rewards/ServerReward.h"
#include "ui/widgets/UIButton.h"

namespace vx {

class UITooltipBase : public Component {
public:
    virtual void Show(bool show) { Extensions::SetActiveFast(goContent, show); }

    void OnWake() override;

private:
    void OnBtnShow();

    Ref<UIButton> btnShow;
    OptionalRef<UIButton> btnHide;
    OptionalRef<SceneObject> goContent;

    BOOST_DESCRIBE_CLASS(UITooltipBase, (Component), (), (), (btnShow, btnHide, goContent))
};

/// Also tells what is in a promised chest.
class UITooltipChest : public UITooltipBase {
public:
    std::optional<ChestReward> chestReward;

    void Show(bool show) override;

    BOOST_DESCRIBE_CLASS(UITooltipChest, (UITooltipBase), (), (), ())
};

}  // namespace vx
