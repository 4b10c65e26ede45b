/*
 * Animates the cards that reveal a reward. A Set method fills the card and, on the counting cards,
 * starts CountUp, which waits, then raises the shown number frame by frame through the ShowCount
 * of the derived card. JumpToEndAnim may cut in at any point; it and a newer CountUp stop the
 * older coroutine by changing run.
 */
#include "ui/cards/RevealCards.h"

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/plain/FormatUtil.h"
#include "data/economy/CurrencyData.h"
#include "data/texts/LocalizationData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"
#include "engine/gui/Theme.h"
#include "engine/scene/ComponentType.h"
#include "player/rows/VehicleSaveData.h"

namespace vx {

VX_COMPONENT(UIChestOpenReward);
VX_COMPONENT(UIChestOpenRewardBlueprint);
VX_COMPONENT(UIChestOpenRewardCustomizationItem);

using FormatUtil::FormatNumber;

namespace {

constexpr auto FlightTime = 1500ms;
constexpr float DrainSpeed = 0.75f;

}  // namespace

void RevealCard::JumpToEndAnim() {
    // Moves to the end of the clip before stopping, so that the card rests in its final pose and
    // not halfway.
    if (const AnimationClip* clip = anim->DefaultClip()) anim->SetTime(clip->Length());
    anim->Stop();
}

void RevealCard::SetGlow(std::string_view color) {
    if (imgGlow) imgGlow->SetColor(Theme::Instance().GetColor(color));
}

Task<> CountingRevealCard::CountUp(int oldAmount, int amount) {
    const int ownRun = ++run;
    // IsAlive comes first, because run is a member and must not be read once the card is gone.
    const auto goesOn = [&] { return IsAlive() && run == ownRun; };
    newAmount = amount;
    // Set before the wait, so that IsAnimPlaying also covers the time before the first tick.
    isCounting = true;
    ShowCount(oldAmount);
    co_await Delay(FlightTime);
    if (goesOn()) OnCountStarted();

    int shown = oldAmount;
    // The wait for the next frame is in the loop's step, so the continue below still waits, and
    // goesOn is asked again after it.
    for (float t = 0; t < 1 && goesOn(); co_await NextFrame()) {
        // Capped at 1, so that the last pass lands exactly on the new amount. From 100 to 150, t =
        // 0.5 shows 125.
        t = std::min(1.0f, t + Clock::DeltaTime());
        const int value = oldAmount + RoundToInt(t * static_cast<float>(amount - oldAmount));
        // Ticks only when the rounded number changes: from 10 to 13 there are at most three ticks,
        // however many frames pass.
        if (std::exchange(shown, value) == value) continue;
        ShowCount(value);
        pbAnim->Play();
        SoundManager::PlaySound(SoundType::UITick);
    }
    // A run that was overtaken leaves the flag alone, since it now belongs to whoever changed run.
    if (goesOn()) isCounting = false;
}

void CountingRevealCard::JumpToEndAnim() {
    RevealCard::JumpToEndAnim();
    ++run;
    isCounting = false;
    // The skipped coroutine may not have got this far, so its start event is raised here; an
    // override must therefore bear being called twice.
    OnCountStarted();
    ShowCount(newAmount);
}

// Both amounts are totals. From 200 to 250 the card announces 50 while the bar's label counts from
// 200 to 250. A currency without data keeps the old icon and name but still counts.
Task<> UIChestOpenReward::Set(CurrencyType type, int oldAmount, int amount) {
    if (const CurrencyData* currency = CurrencyData::GetData(type)) {
        const RewardIconData icon = currency->GetRewardIconData(amount - oldAmount);
        txtName->SetText(currency->GetName());
        Extensions::SetSprite(imgIcon, icon.Icon);
        imgIcon->Owner()->SetLocalScale({icon.Scale, icon.Scale, 1});
        Extensions::SetSprite(imgIcon2, currency->SpriteAsset);
    }
    txtAmount->SetText(FormatNumber(amount - oldAmount, false));
    return CountUp(oldAmount, amount);
}

void UIChestOpenReward::ShowCount(int value) {
    pb->Set(0, FormatNumber(value, false));
}

void UIChestOpenRewardBlueprint::ShowCar(const Ref<VehicleSaveData>& car, int blueprints) {
    uiBlueprint->Set(car);
    txtAmount->SetText(fmt::format("x{}", blueprints));
    goNewVehicle->SetActive(false);
    goUpgradable->SetActive(false);
    const VehicleClassType carClass = car->GetVehicleData()->GetVehicleClassData()->Type;
    SetGlow("class-" + ThemeSuffix(carClass));
}

Task<> UIChestOpenRewardBlueprint::Set(Ref<VehicleSaveData> car, int oldAmount, int amount, bool isNewVehicleUnlocked) {
    ShowCar(car, amount - oldAmount);
    isNewVehicle = isNewVehicleUnlocked;
    const VehicleLevelData* nextRank = car->GetVehicleData()->GetLevelData(car->RankIdx + 1);
    // Must be set before CountUp, whose first ShowCount reads it. Zero stands for a car with no
    // further rank.
    maxAmount = nextRank && !car->IsMaxed() ? nextRank->BluePrintAmount : 0;
    return CountUp(oldAmount, amount);
}

void UIChestOpenRewardBlueprint::OnCountStarted() {
    // The flag is used up here, so the new-car mark appears once, whether the count or a jump gets
    // here first.
    if (!std::exchange(isNewVehicle, false)) return;
    goNewVehicle->SetActive(true);
    animNewVehicle->Play();
}

void UIChestOpenRewardBlueprint::ShowCount(int value) {
    // With a next rank at 40, a value of 30 fills the bar to 0.75 and reads "30/40"; from 40 on it
    // takes the ready look.
    const bool isUpgradable = maxAmount > 0 && value >= maxAmount;
    goUpgradable->SetActive(isUpgradable);
    pb->SetFillLook(isUpgradable ? "bar-ready" : "bar-fill");
    if (maxAmount > 0)
        pb->Set(static_cast<float>(value) / static_cast<float>(maxAmount), fmt::format("{}/{}", value, maxAmount));
    else
        pb->Set(1, LocalizationData::GetText("MAXED"));
}

Task<> UIChestOpenRewardBlueprint::SetForLevelUp(Ref<VehicleSaveData> car) {
    // Reads the cost of the present rank, not the next, so the car must already have its new rank.
    // With a cost of 40, t = 0.25 leaves the bar at 0.75 and "30".
    const VehicleLevelData* rank = car->GetVehicleData()->GetLevelData(car->RankIdx);
    const int spent = rank ? rank->BluePrintAmount : 0;
    ShowCar(car, spent);
    int shown = spent;
    for (float t = 0; t < 1 && IsAlive(); co_await NextFrame()) {
        t = std::min(1.0f, t + Clock::DeltaTime() * DrainSpeed);
        const int value = RoundToInt((1 - t) * static_cast<float>(spent));
        pb->Set(1 - t, std::to_string(value));
        if (std::exchange(shown, value) != value) pbAnim->Play();
    }
}

void UIChestOpenRewardCustomizationItem::Set(const VehicleItemBlueprintReward& reward) {
    const ItemData* item = reward.GetItemData();
    itemCard->Set(0, item, false, reward.Amount);
    txtAmount->SetText(fmt::format("x{}", reward.Amount));
    // Without item data the amount is still shown, but the name and glow stay as they were.
    if (!item) return;
    txtName->SetText(item->GetGeneralName());
    SetGlow(item->Rarity == ItemRarity::Epic ? "epic" : item->Rarity == ItemRarity::Rare ? "rare" : "common");
}

}  // namespace vx
