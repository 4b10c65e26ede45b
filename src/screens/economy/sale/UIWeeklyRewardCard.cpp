/*
 * Fills one card of the ladder and moves it between its three looks. Set stores the new slot
 * before ChangeLook's body runs, then fills in the rewards, price and buttons of the step it was
 * given. The first look is shown at once, as there is no old slot to leave; later changes are
 * blended.
 */
#include "screens/economy/sale/UIWeeklyRewardCard.h"

#include <array>

#include "base/Scheduler.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"

namespace vx {

VX_COMPONENT(UIWeeklyRewardCard);

namespace {

constexpr float FadeSeconds = 5;
constexpr auto OldLookTime = 1s;

}  // namespace

void UIWeeklyRewardCard::Set(int newSlot, const WeeklyRewardInfo* step) {
    goValid->SetActive(step != nullptr);
    goInvalid->SetActive(step == nullptr);
    if (newSlot != slot) ChangeLook(std::exchange(slot, newSlot));
    goLocked->SetActive(slot > 0);
    if (!step) return;

    FillUIRewards(step->GetReward(UserManager::Me()->GetUserInfoForReward()), nullptr, {reward1, reward2});
    const bool isVideo = step->Price.IsVideo();
    btnVideo->SetActive(isVideo);
    btnBuy->SetActive(!isVideo);
    if (!isVideo) ShowPrice(btnBuy, step->Price);
    for (const auto& button : {btnBuy, btnVideo}) {
        button->Click = {this, [this, step] { OnPurchased(step); }};
        button->Enable(slot == 0);
    }
}

void UIWeeklyRewardCard::DisableButtons() {
    btnBuy->Disable();
    btnVideo->Disable();
}

Task<> UIWeeklyRewardCard::ChangeLook(int oldSlot) {
    const std::array looks{goCurrent, goNext, goLater};
    if (oldSlot != NoSlot) {
        looks[slot]->SetActive(true);
        looks[slot]->SetAlpha(0);
        looks[oldSlot]->SetAlpha(1);
        Tween::Fade(looks[slot], 1, FadeSeconds);
        Tween::Fade(looks[oldSlot], 0, FadeSeconds);
        co_await Delay(OldLookTime);
    }
    // The slot is read again after the wait, so if Set has moved the card once more meanwhile, its
    // newest look is the one that stays.
    for (int i = 0; i < std::ssize(looks); ++i) looks[i]->SetActive(i == slot);
}

}  // namespace vx
