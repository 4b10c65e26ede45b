/// The reward sale: a ladder of priced rewards that are bought in turn. Despite the name, each day has its own.
#pragma once

#include "player/rows/ShopSaveData.h"
#include "screens/economy/sale/UIWeeklyRewardCard.h"
#include "ui/UIPanelBase.h"

namespace vx {

class UIWeeklyRewardMenu : public UIPanelBase {
    void InitComponents() override;

    /// Null past the ladder's end.
    const WeeklyRewardInfo* StepIn(int slot) const;
    Ref<UIWeeklyRewardCard> MakeCard(int slot);
    Task<> OnPurchase(const WeeklyRewardInfo* step);
    Task<> SlideCards();

    /// One for each slot.
    std::vector<Ref<SceneObject>> cardParents;
    Ref<UIWeeklyRewardCard> cardTemplate;
    Ref<Text> txtRemainingTime;

    Ref<WeeklyRewardSaveData> weeklyRewardSaveData;
    std::vector<Ref<UIWeeklyRewardCard>> cards;
    bool isPurchaseInProgress = false;

    BOOST_DESCRIBE_CLASS(UIWeeklyRewardMenu, (UIPanelBase), (), (), (cardParents, cardTemplate, txtRemainingTime))
};

}  // namespace vx
