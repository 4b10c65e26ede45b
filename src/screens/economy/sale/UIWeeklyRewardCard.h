/// One step of the sale's ladder, in one of its three slots. Only the first slot's can be bought.
#pragma once

#include "data/economy/WeeklyRewardData.h"
#include "engine/gui/GuiRect.h"
#include "ui/cards/UIReward.h"

namespace vx {

class UIWeeklyRewardCard : public Component {
public:
    Delegate<void(const WeeklyRewardInfo*)> OnPurchased;

    /// With no step it shows that the ladder has ended.
    void Set(int newSlot, const WeeklyRewardInfo* step);
    void DisableButtons();

private:
    Task<> ChangeLook(int oldSlot);

    Ref<UIReward> reward1, reward2;
    Ref<UIButton> btnBuy, btnVideo;
    Ref<SceneObject> goValid, goInvalid, goLocked;
    Ref<GuiRect> goCurrent, goNext, goLater;

    static constexpr int NoSlot = -1;
    int slot = NoSlot;

    BOOST_DESCRIBE_CLASS(UIWeeklyRewardCard, (Component), (), (),
                         (reward1, reward2, btnBuy, btnVideo, goValid, goInvalid, goLocked, goCurrent, goNext, goLater))
};

}  // namespace vx
