/*
 * Plays the opening of a chest as a sequence driven by taps. The first tap bursts the chest and
 * leads to the first grant; each later one cuts a running reveal short, moves on to the next grant
 * or, when none is left, closes the menu. OpenNext clears the last reveal before it shows the
 * next, and actualRewardIndex walks through the grants while rewardsRemaining counts down. The
 * flying icons belong to an effect shared through UIController, so the menu stops them itself.
 */
#include "screens/economy/chests/UIChestOpenMenu.h"

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/content/AssetManager.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/ChestData.h"
#include "data/economy/CurrencyData.h"
#include "data/social/LeagueTierData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/gui/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIChestOpenMenu);

namespace {

constexpr auto BuildUpTime = 400ms;
// A tap sooner than this after the last one that counted opens nothing.
constexpr double SecondsBetweenReveals = 0.4;
// Serves twice: as the least time before a tap may close the menu, and as the delay before goClose
// appears.
constexpr double SecondsBeforeClosing = 1;

}  // namespace

// Keeps large amounts from flooding the screen: 15 gives 15 icons, 60 gives 20 + 40 / 5 = 28, 500
// gives 20 + 25 = 45, and from 800 on it stays at 60.
int UIChestOpenMenu::FlyingIconCount(int amount) {
    if (amount < 20) return amount;
    return 20 + (amount < 100 ? (amount - 20) / 5 : std::min(amount / 20, 40));
}

void UIChestOpenMenu::InitComponents() {
    reward = paramList.Get<ServerChestReward>(0);
    btnTap->Click = {this, &UIChestOpenMenu::OnTap};
    if (const ChestData* chest = ChestData::GetData(reward.Type)) {
        Extensions::SetSprite(imgChest, chest->Icon);
        Extensions::SetSprite(imgChestOpened, chest->IconOpened);
        txtChestName->SetText(chest->GetName());
    }
    const ArenaData* arena = ArenaData::GetData(reward.Arena);
    txtArena->SetActive(arena != nullptr);
    if (arena) Extensions::SetText(txtArena, arena->GetArenaNameForChest());
    // The lowest tier adds nothing, and a bonus of +0% would only puzzle.
    const LeagueTierData* tier = UserManager::Me()->GetLeagueSaveData()->GetLeagueTierData();
    if (tier && tier->CardDropPercent > 0) {
        Extensions::SetSprite(imgLeague, tier->Icon);
        txtLeaguePerk->SetText(fmt::format("+{}%", tier->CardDropPercent));
        hasLeaguePerk = true;
    }

    SetRewardsRemaining(reward.ChestReward.GetRewardCount());
    HideReveals();
    goClose->SetActive(false);
    anim->Play("UIOpenChestStartStart");
    SoundManager::PlaySound(SoundType::UIChestOpen);
}

Task<> UIChestOpenMenu::AnimOut() {
    // The effect is not part of this menu, so its icons would fly on after the menu has gone.
    StopFlight();
    return UIPanelBase::AnimOut();
}

void UIChestOpenMenu::OnTap() {
    // Without this, a tap during the build-up would count as a later one and open a grant before
    // the burst.
    if (isBursting) return;
    const double sinceLastTap = Clock::GameTime() - skipTime;
    if (!std::exchange(isTapped, true)) {
        BurstOpen();
    } else if (!FinishReveal()) {
        if (rewardsRemaining <= 0 && sinceLastTap > SecondsBeforeClosing) Close();
        // A refused tap leaves skipTime alone, so quick tapping does not push the next grant away:
        // after one that counted, a tap at 0.2 seconds is dropped and one at 0.5 seconds opens the
        // next.
        if (rewardsRemaining <= 0 || sinceLastTap <= SecondsBetweenReveals) return;
        OpenNext();
    }
    // Cutting a reveal short counts too, so the same double click cannot also skip to the next
    // grant.
    skipTime = Clock::GameTime();
}

Task<> UIChestOpenMenu::BurstOpen() {
    isBursting = true;
    anim->Play("UIOpenChestStartOpen");
    SoundManager::PlaySound(SoundType::UIWhoosh1);
    co_await Delay(BuildUpTime);
    isBursting = false;
    // The menu may have been closed or hidden during the build-up, and must then neither sound nor
    // reveal.
    if (!IsAlive() || !IsShown()) co_return;
    SoundManager::PlaySound(SoundType::UIBoom);
    OpenNext();
}

bool UIChestOpenMenu::FinishReveal() {
    const auto finish = [](RevealCard& card) {
        const bool isUnderWay = card.Owner()->IsActiveSelf() && card.IsAnimPlaying();
        if (isUnderWay) card.JumpToEndAnim();
        return isUnderWay;
    };
    // The currency and car cards can be cut short only while their icon flight exists, and the
    // flight stops with them. The item card starts no flight, so it is judged by its animation
    // alone.
    if (currencyFX.IsAlive() && (finish(*uiChestReward) || finish(*uiChestRewardBlueprint))) {
        StopFlight();
        return true;
    }
    return finish(*uiCustomizationItem);
}

void UIChestOpenMenu::OpenNext() {
    // Lowered before the reveal, so the number shown is what is left after this grant.
    SetRewardsRemaining(std::max(rewardsRemaining - 1, 0));
    HideReveals();
    StopFlight();
    anim->Play("UIOpenChestOpenNextReward");
    SoundManager::PlaySound(SoundType::UIChestNextReward);

    const Reward& contents = reward.ChestReward;
    const int index = actualRewardIndex++;
    if (const auto* currency = contents.GetCurrencyRewardByIndex(index)) Reveal(*currency);
    if (const auto* car = contents.GetVehicleRewardByIndex(index)) Reveal(*car);
    if (const auto* item = contents.GetVehicleItemBlueprintRewardByIndex(index)) Reveal(*item);
    if (rewardsRemaining == 0) ShowCloseComp();
}

void UIChestOpenMenu::Reveal(const CurrencyReward& grant) {
    // The grant is already in the player's tables, so the amount before it is worked back: 500
    // held after a grant of 120 gives 380 and 500.
    const int held = UserManager::Me()->GetCurrency(grant.Type)->Amount;
    uiChestReward->SetActive(true);
    uiChestReward->Set(grant.Type, held - grant.Amount, held);
    uiChestReward->PlayShowAnim();
    if (const CurrencyData* currency = grant.GetCurrencyData())
        StartFlight(currency->SpriteAsset, FlyingIconCount(grant.Amount));
}

void UIChestOpenMenu::Reveal(const VehicleReward& grant) {
    if (!grant.GetVehicleData()) return;
    const auto car = UserManager::Me()->GetVehicle(grant.VehicleType);
    uiChestRewardBlueprint->SetActive(true);
    uiChestRewardBlueprint->Set(car, car->BlueprintAmount - grant.BlueprintAmount, car->BlueprintAmount,
                                car->IsJustUnlocked(grant.BlueprintAmount));
    uiChestRewardBlueprint->PlayShowAnim();
    StartFlight(grant.GetVehicleData()->GetVehicleClassData()->BlueprintCardBG, grant.BlueprintAmount);
    goLeaguePerk->SetActive(hasLeaguePerk);
}

void UIChestOpenMenu::Reveal(const VehicleItemBlueprintReward& grant) {
    uiCustomizationItem->SetActive(true);
    uiCustomizationItem->Set(grant);
    uiCustomizationItem->PlayShowAnim();
}

void UIChestOpenMenu::StartFlight(const AssetData& icon, int count) {
    const auto flight = UIController::Instance()->GetCurrencyReceivedEffect();
    // Held weakly, since UIController's effect may go away before this menu does.
    currencyFX = flight;
    flight->Play(AssetManager::LoadAsset<Sprite>(icon), trCurrencyFXStart->WorldPosition(),
                 trCurrencyFXEnd->WorldPosition(), count);
}

void UIChestOpenMenu::StopFlight() {
    // Empties the member first, so a second call does nothing; an effect that is already gone
    // locks to null.
    if (const auto flight = std::exchange(currencyFX, {}).Lock()) flight->Stop();
}

void UIChestOpenMenu::HideReveals() {
    uiChestReward->SetActive(false);
    uiChestRewardBlueprint->SetActive(false);
    uiCustomizationItem->SetActive(false);
    goLeaguePerk->SetActive(false);
}

void UIChestOpenMenu::SetRewardsRemaining(int count) {
    rewardsRemaining = count;
    txtRemainingCount->SetText(fmt::format("x{}", count));
}

Task<> UIChestOpenMenu::ShowCloseComp() {
    co_await Delay(std::chrono::duration<double>(SecondsBeforeClosing));
    // The delay can outlast the menu, which a tap may have closed by then.
    if (IsAlive()) goClose->SetActive(true);
}

}  // namespace vx
