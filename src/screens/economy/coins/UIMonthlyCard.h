/// Sells the monthly card, and tells for how long the player's own still runs.
#pragma once

#include "data/rewards/Price.h"
#include "player/rows/ShopSaveData.h"
#include "server/protocol/ServerCmd.h"
#include "ui/cards/UIReward.h"

namespace vx {

class UIMonthlyCard : public Component {
public:
    void Set(DateTime serverTime);
    /// Its panel calls this after every change of the tables.
    void Refresh(DateTime serverTime);

private:
    Task<> OnBtnMonthlyCard() { return Buy(btnMonthlyCard, ServerCmd::user_buyMonthlyCard); }
    Task<> OnBtnRenewMonthlyCard() { return Buy(btnRenewMonthlyCard, ServerCmd::user_renewMonthlyCard); }
    Task<> Buy(Ref<UIButton> button, ServerCmd command);

    Ref<UIButton> btnMonthlyCard, btnRenewMonthlyCard;
    Ref<UIReward> uiInstantReward, uiDailyReward, uiTotalReward;
    Ref<SceneObject> goActive, goInactive;
    Ref<Text> txtValidUntil;
    Ref<MonthlyCardSaveData> saveData;

    BOOST_DESCRIBE_CLASS(UIMonthlyCard, (Component), (), (),
                         (btnMonthlyCard, btnRenewMonthlyCard, uiInstantReward, uiDailyReward, uiTotalReward, goActive,
                          goInactive, txtValidUntil))
};

}  // namespace vx
