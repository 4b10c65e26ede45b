/*
 * Shows the next steps of the ladder, sells the first of them and moves the rest up after a
 * purchase. InitComponents takes the sale of the current seed and makes a card for each parent,
 * and StepIn ties a slot to a step through ActualIndex. A click on a card leads to OnPurchase,
 * which pays, presents the rewards and then awaits SlideCards. The cards stay in slot order, with
 * the one on sale at the front.
 */
#include "screens/economy/sale/UIWeeklyRewardMenu.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "core/plain/ConversionUtils.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"

namespace vx {

VX_COMPONENT(UIWeeklyRewardMenu);

namespace {

constexpr float SlideSeconds = 1.25f;
/// Distances from a slot's centre.
constexpr float ExitOffset = -1500;
constexpr float EntryOffset = 760;

// The setter holds a bare pointer to the card's rect, so the card has to outlive its tween. The
// card is put at the start at once, before the tween's first step.
Tween Slide(const Ref<UIWeeklyRewardCard>& card, float from, float to) {
    const auto moveTo = [rect = &*card->GetComponent<GuiRect>()](float x) { rect->SetOffset({x, 0}); };
    moveTo(from);
    return Tween::Value(card, from, to, SlideSeconds, moveTo, "slide");
}

float PlaceOf(const Ref<SceneObject>& slot) {
    return slot->GetComponent<GuiRect>()->WorldPosition().x;
}

}  // namespace

void UIWeeklyRewardMenu::InitComponents() {
    const DateTime serverTime = ServerManager::Now();
    weeklyRewardSaveData =
        UserManager::Me()->GetWeeklyRewardSaveData(WeeklyRewardData::GetActualSeed(serverTime), serverTime);
    for (int slot = 0; slot < std::ssize(cardParents); ++slot) cards.push_back(MakeCard(slot));
    const DateTime end = WeeklyRewardData::GetActualEndDate(serverTime);
    Extensions::SetText(txtRemainingTime, ConversionUtils::GetFormattedRemainingTime3(end, serverTime));
}

// With ten steps and an ActualIndex of 8, slots 0 and 1 give steps 8 and 9, while slot 2 asks for
// index 10 and gets null.
const WeeklyRewardInfo* UIWeeklyRewardMenu::StepIn(int slot) const {
    const WeeklyRewardData* ladder = weeklyRewardSaveData->GetWeeklyRewardData();
    const int index = weeklyRewardSaveData->ActualIndex + slot;
    return ladder && index >= 0 && index < std::ssize(ladder->Infos) ? &ladder->Infos[index] : nullptr;
}

Ref<UIWeeklyRewardCard> UIWeeklyRewardMenu::MakeCard(int slot) {
    const auto card = Instantiate(cardTemplate, cardParents[slot]);
    card->SetActive(true);
    card->Set(slot, StepIn(slot));
    card->OnPurchased = {this, &UIWeeklyRewardMenu::OnPurchase};
    return card;
}

Task<> UIWeeklyRewardMenu::OnPurchase(const WeeklyRewardInfo* step) {
    if (isPurchaseInProgress) co_return;
    const auto sale = weeklyRewardSaveData;
    // The ladder was taken when the menu opened. Once the seed has changed, its steps are no
    // longer on sale.
    if (sale->Seed != WeeklyRewardData::GetActualSeed(ServerManager::Now())) {
        Log::Error("EXPIRED!");
        co_return;
    }
    isPurchaseInProgress = true;
    // Cleared on every way out from here on. As the slide is awaited below, no second purchase can
    // start while the cards are still moving.
    const ScopeExit finish = [this] { isPurchaseInProgress = false; };

    const Action retry{this, [this, step] { OnPurchase(step); }};
    const auto response = co_await UserManager::Me()->PayAndRun(step->Price, ServerCmd::user_buyWeeklyReward,
                                                                {sale->Id, sale->ActualIndex}, OfferMoreMoney(retry),
                                                                AdPlacement::WEEKLY_REWARD);
    if (!Succeeded(response)) co_return;
    co_await PresentRewards(response, ServerRewardReason::WeeklyReward);
    if (IsAlive()) co_await SlideCards();
}

Task<> UIWeeklyRewardMenu::SlideCards() {
    const auto bought = cards.front();
    bought->DisableButtons();
    cards.erase(cards.begin());
    for (int slot = 0; slot < std::ssize(cards); ++slot) {
        cards[slot]->Owner()->SetParent(cardParents[slot]);
        // StepIn reads ActualIndex afresh, so the index must have moved on by one for a card to
        // keep its step in the lower slot.
        cards[slot]->Set(slot, StepIn(slot));
        // The offset is relative to the new parent: with parents at 100 and 500, the card starts
        // at 400, its old place, and ends at 0.
        Slide(cards[slot], PlaceOf(cardParents[slot + 1]) - PlaceOf(cardParents[slot]), 0);
    }
    cards.push_back(MakeCard(static_cast<int>(cards.size())));
    Slide(cards.back(), EntryOffset, 0);

    // In a wide window neither end of the way is out of sight.
    cards.back()->GetComponent<GuiRect>()->SetAlpha(0);
    Tween::Fade(cards.back(), 1, SlideSeconds);
    Tween::Fade(bought, 0, SlideSeconds / 2);
    co_await Slide(bought, 0, ExitOffset);
    bought->Owner()->Destroy();
}

}  // namespace vx
