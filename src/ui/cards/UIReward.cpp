/*
 * Turns grants of currency, cars, items and chests into cards. Each typed `Set` first calls
 * `ShowVariant`, which picks the visible part and resets the amount, and then fills that part. The
 * list functions walk a reward through `ForEachGrant`, whose fixed order decides which card gets
 * which grant. Extra amounts and trophy colours are put on after a card is set, since setting it
 * clears them.
 */
#include "ui/cards/UIReward.h"

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/plain/FormatUtil.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/ChestData.h"
#include "data/economy/CurrencyData.h"
#include "data/texts/LocalizationData.h"
#include "engine/gui/Theme.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIReward);
VX_COMPONENT(UIRewardList);

using Extensions::SetText;
using FormatUtil::FormatNumber;

namespace {

/// Calls `fill` for each grant, in the order in which cards show them.
template <class Fill>
void ForEachGrant(const ServerReward& reward, Fill fill) {
    // Currencies must stay first: `FillUIRewardsWithInstantiate` takes card i to be the card of
    // currency i.
    if (reward.Reward) {
        for (const auto& grant : reward.Reward->Currencies) fill(grant);
        for (const auto& grant : reward.Reward->Vehicles) fill(grant);
        for (const auto& grant : reward.Reward->VehicleItemBlueprints) fill(grant);
    }
    for (const auto& grant : reward.ConvertToChestReward()) fill(grant);
}

}  // namespace

// Starts the card afresh for a new grant, so that a reused card carries over no extra amount, sign
// or colour.
void UIReward::ShowVariant(const Ref<SceneObject>& variant, int newAmount) {
    for (const auto& each : {goBlueprint, goCarCustomizationItem, goChest, goOthers})
        Extensions::SetActiveFast(each, each == variant);
    amount = newAmount;
    extraAmount = 0;
    // `showsSign` is set only after `txtOthersAmount` was found to exist, so the text needs no
    // check here.
    if (std::exchange(showsSign, false)) txtOthersAmount->ResetColor();
}

void UIReward::Set(const CurrencyReward& reward) {
    ShowVariant(goOthers, reward.Amount);
    ShowCount(amount);
    const CurrencyData* currency = reward.GetCurrencyData();
    if (!currency) return;
    SetText(txtOthersName, currency->GetName());
    // The icon chosen by amount brings its own scale; the plain currency sprite uses the default
    // scale of `RewardIconData`.
    const RewardIconData icon = needRewardCurrencyIcon ? currency->GetRewardIconData(reward.Amount)
                                                       : RewardIconData{.Icon = currency->SpriteAsset};
    Extensions::SetSprite(txtOthersIcon, icon.Icon);
    if (txtOthersIcon) txtOthersIcon->Owner()->SetLocalScale({icon.Scale, icon.Scale, 1});
}

void UIReward::Set(const VehicleReward& reward, const IAPData* offer) {
    ShowVariant(goBlueprint, reward.BlueprintAmount);
    // The blueprint card takes save data, so a temporary row is made with the car's type and the
    // granted amount.
    if (uiBlueprint) uiBlueprint->Set(MakeRef<VehicleSaveData>(0, reward.VehicleType, 0, amount), offer, true);
    SetText(txtBlueprintAmount, "x" + FormatNumber(amount, false));
}

void UIReward::Set(const VehicleItemBlueprintReward& reward) {
    ShowVariant(goCarCustomizationItem, reward.Amount);
    // No select action is passed, which leaves the item card's own button disabled.
    if (uiCarCustomizationItem) uiCarCustomizationItem->Set(0, reward.GetItemData(), false, amount);
}

void UIReward::Set(const ChestReward& reward) {
    ShowVariant(goChest, reward.Amount);
    const ChestData* chest = reward.GetChestData();
    if (!chest) return;
    // The arena is filled in on a copy, so the grant itself keeps its open arena while the label
    // and the tooltip show the resolved one.
    ChestReward shown = reward;
    // A chest of "the highest arena" names none until it is granted.
    if (const auto me = UserManager::Me(); me && shown.Arena == ArenaType::None)
        shown.Arena = me->GetHighestArenaData()->Type;
    SetText(txtChestType, chest->GetName() + (amount > 1 ? fmt::format(" x{}", amount) : ""));
    Extensions::SetSprite(txtChestIcon, chest->Icon);
    if (txtChestArena) txtChestArena->SetTextId("Arena_number"_id, {std::to_string(ToInt(shown.Arena))});
    if (uiTooltipChest) uiTooltipChest->chestReward = shown;
}

void UIReward::Set(const Reward& reward, const IAPData* offer) {
    SetActive(true);
    if (!reward.Vehicles.empty())
        Set(reward.Vehicles.front(), offer);
    else if (!reward.Currencies.empty())
        Set(reward.Currencies.front());
    else if (!reward.VehicleItemBlueprints.empty())
        Set(reward.VehicleItemBlueprints.front());
}

void UIReward::Set(const ServerReward& reward) {
    FillUIRewards(reward, nullptr, {this});
}

void UIReward::AddExtraCurrencyAmount(const CurrencyReward& reward, int extra) {
    // `amount` becomes the total and `extraAmount` its last part, which `PlayCounting` needs to
    // place its pause. A grant of 100 with 20 extra gives 120, with the pause at 100.
    amount = reward.Amount + extra;
    extraAmount = extra;
    ShowCount(amount);
}

void UIReward::SetTrophyAmountColor(const CurrencyReward& reward) {
    // A change of 0 is neither gain nor loss and keeps the plain look.
    if (reward.Type != CurrencyType::Trophies || reward.Amount == 0 || !txtOthersAmount) return;
    // Must be set before `ShowCount`, which reads it to add the plus. The number shown is
    // `amount`, so an extra added earlier stays included.
    showsSign = true;
    txtOthersAmount->SetColor(Theme::Instance().GetColor(reward.Amount > 0 ? "wisp" : "ember"));
    ShowCount(amount);
}

void UIReward::ShowCount(int value) {
    SetText(txtOthersAmount, (showsSign && value > 0 ? "+" : "") + FormatNumber(value, false));
}

void UIReward::ShowAnim() {
    if (anim) anim->Play("UIRewardShow");
}

// `t` runs from 0 to 1 at 1.2 a second, so the count takes about 0.83 seconds plus the pause. With
// 120 in all and 20 extra, the first frame that reaches 100 or more shows exactly 100, waits 300
// ms, and the count then goes on to 120.
Task<> UIReward::PlayCounting() {
    constexpr float Speed = 1.2f;
    constexpr double TickGap = 0.05;
    // With no extra amount the pause counts as already done.
    bool hasPaused = extraAmount <= 0;
    int shown = 0;
    for (float t = 0; t < 1 && IsAlive(); co_await NextFrame()) {
        t = std::min(1.0f, t + Clock::DeltaTime() * Speed);
        int value = RoundToInt(t * static_cast<float>(amount));
        const bool pauses = !hasPaused && value >= amount - extraAmount;
        if (pauses) value = amount - extraAmount;
        // A tick sounds only when the number has changed and more than 0.05 seconds have passed
        // since the last one, which keeps large amounts from ticking at every frame.
        if (std::exchange(shown, value) != value && Clock::GameTime() - sfxPlayTime > TickGap) {
            sfxPlayTime = Clock::GameTime();
            SoundManager::PlaySound(SoundType::UITick);
        }
        ShowCount(value);
        hasPaused |= pauses;
        if (pauses) co_await Delay(300ms);
    }
    // If the pause falls in the frame in which `t` reaches 1, the loop ends with the number still
    // short of the extra amount; this brings it to the full total.
    if (IsAlive()) ShowCount(amount);
}

void FillUIRewards(const ServerReward& reward, const IAPData* offer, const std::vector<Ref<UIReward>>& cards) {
    size_t used = 0;
    ForEachGrant(reward, [&]<class Grant>(const Grant& grant) {
        // The walk cannot be stopped from here, so grants without a card are passed over one by
        // one.
        if (used == cards.size()) return;
        UIReward& card = *cards[used++];
        card.SetActive(true);
        // Only the car overload takes an offer.
        if constexpr (std::is_same_v<Grant, VehicleReward>)
            card.Set(grant, offer);
        else
            card.Set(grant);
    });
    for (; used < cards.size(); ++used) cards[used]->SetActive(false);
}

void FillUIRewardsWithInstantiate(const ServerReward& reward, const IAPData* offer, std::vector<Ref<UIReward>>& cards,
                                  const Ref<UIReward>& original, const std::map<CurrencyType, int>& extraCurrencies,
                                  bool needToColorizeTrophy) {
    size_t needed = 0;
    // This first walk only counts the grants and makes sure that there is a card for each; the
    // content comes in the second walk, inside `FillUIRewards`.
    ForEachGrant(reward, [&](const auto&) { UIController::GetOrCreateListElement(cards, needed++, original); });
    FillUIRewards(reward, offer, cards);
    // Runs after the filling, because `Set` would wipe the extra amounts and the colours. A reward
    // without a `Reward` part has no currencies to adjust.
    for (size_t i = 0; reward.Reward && i < reward.Reward->Currencies.size(); ++i) {
        const CurrencyReward& grant = reward.Reward->Currencies[i];
        if (const auto extra = extraCurrencies.find(grant.Type); extra != extraCurrencies.end())
            cards[i]->AddExtraCurrencyAmount(grant, extra->second);
        if (needToColorizeTrophy) cards[i]->SetTrophyAmountColor(grant);
    }
}

Task<> UIRewardList::Set(std::optional<ServerReward> reward, bool animate) {
    rewardTemplate->SetActive(false);
    // The old cards go even when no reward follows, so an empty optional clears the strip.
    UIController::DestroyList(uiRewards);
    if (!reward) co_return;
    FillUIRewardsWithInstantiate(*reward, nullptr, uiRewards, rewardTemplate);
    if (!animate) co_return;
    // All take their room at once, so that the first do not slide aside as the others come.
    const auto cards = uiRewards;
    // The loops use their own copy of the list, since another `Set` may rebuild `uiRewards` during
    // the delays below.
    for (const auto& card : cards) card->GetComponent<GuiRect>()->SetAlpha(0);
    for (const auto& card : cards) {
        // A card that is gone means that the strip was refilled or removed, so this run stops
        // dealing.
        if (!card.IsAlive()) co_return;
        card->GetComponent<GuiRect>()->SetAlpha(1);
        card->ShowAnim();
        co_await Delay(100ms);
    }
}

}  // namespace vx
