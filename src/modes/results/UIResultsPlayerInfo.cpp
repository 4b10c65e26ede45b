/*
 * Fills a racer's row with place, profile and rewards, and animates it. Set has to come first: it
 * keeps the result that the car picture and the profile button read, and makes the cards that
 * HideRewards and PlayRewardAnim work on. The rewards are worked out here for display, from the
 * arena and the place. Parts that a layout may lack are optional.
 */
#include "modes/results/UIResultsPlayerInfo.h"

#include "audio/SoundManager.h"
#include "base/Scheduler.h"
#include "core/plain/SeededRandom.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/social/LeagueTierData.h"
#include "engine/anim/Tween.h"
#include "engine/gui/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "race/visual/VehicleShots.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIResultsPlayerInfo);

using Extensions::SetActiveFast;

namespace {

// Set starts a new generator from this seed, so the player's row in the list and their own card
// draw the same numbers.
constexpr int32_t PreviewSeed = 1;
constexpr float CountingScale = 1.4f;
constexpr auto CardPause = 300ms;
constexpr auto NoChestPause = 600ms;

/// An opponent's chest is only for show.
void AddShowChest(ServerReward& reward, ArenaType arena, SeededRandom& random) {
    // About one opponent in five gets no chest.
    if (random.NextDouble() >= 0.8) return;
    const double luck = random.NextDouble();
    // A luck of 0.05 gives bronze, 0.5 silver and 0.95 gold, so about eight in ten of these chests
    // are silver.
    reward.AddServerChestReward(luck < 0.1   ? ChestType::Bronze
                                : luck < 0.9 ? ChestType::Silver
                                             : ChestType::Gold,
                                arena, std::nullopt);
}

/// Gives the trophies that the clan's league adds.
int AddClanReward(ServerReward& reward, const ArenaData& arena, LocalUserData& me) {
    // A place that wins no trophies earns the clan nothing either. The extra trophies are returned
    // and not added to the reward, so that the cards receive them separately.
    if (!me.GetMyClan() || !reward.Reward || reward.Reward->GetCurrency(CurrencyType::Trophies) <= 0) return 0;
    reward.AddCurrencyReward({CurrencyType::ClanScore, arena.ClanScorePerMatch});
    const auto league = me.GetClanLeagueSaveData();
    const auto* tier = league ? league->GetLeagueTierData() : nullptr;
    return tier ? tier->ExtraTrophy : 0;
}

}  // namespace

void UIResultsPlayerInfo::Set(const VehicleResult& result, const ArenaData& arena, DateTime serverTime,
                              const IngameResult& race) {
    vehicleResult = result;
    const auto me = UserManager::Me();
    const bool isMe = result.SaveData->UserId == me->Id();
    Extensions::SetText(txtRank, result.Rank);
    playerInfo->Set(isMe ? Ref<UserData>(me) : CreateUserData(*result.SaveData, serverTime));
    SetActiveFast(goIsMe, isMe);
    // The row stays hidden until PlayShowAnim.
    anim->SetActive(false);
    if (btnPlayerInfo) {
        // The player's own row and those of fake users have no profile to open.
        const bool hasProfile = !isMe && !result.SaveData->IsFakeUser;
        if (hasProfile) btnPlayerInfo->Click = {this, &UIResultsPlayerInfo::OnBtnPlayerInfo};
        btnPlayerInfo->SetActive(hasProfile);
    }
    // Leaves before any card is made, so on a new row PlayRewardAnim finds nothing to deal and
    // ends at once.
    if (isMe && !race.IsRewarded) return SetActiveFast(goNotRewarded, true);

    SeededRandom random(PreviewSeed);
    // Rewards count places from 0, so rank 1 asks for place 0. A place without a reward gives an
    // empty one.
    ServerReward reward = arena.GetReward(result.Rank - 1, random, me->GetUserInfoForReward()).value_or(ServerReward());
    std::map<CurrencyType, int> extraCurrencies;
    if (isMe) {
        // The cycle also counts from 0: a count of 1 asks for position 0.
        const ChestType chest = GeneralData::GetData()->GetChestRewardCycle(me->UserSaveData->RaceRewardCount - 1);
        if (race.HasFreeChestSlot) reward.AddServerChestReward(chest, arena.Type, std::nullopt);
        if (const int extra = AddClanReward(reward, arena, *me)) extraCurrencies[CurrencyType::Trophies] = extra;
    } else {
        AddShowChest(reward, arena.Type, random);
    }
    // Sorted after the clan score was added, so that it too lands in its proper place.
    if (reward.Reward) std::ranges::stable_sort(reward.Reward->Currencies, {}, &CurrencyReward::GetSortIndex);
    ShowRewards(reward, extraCurrencies);
}

void UIResultsPlayerInfo::ShowRewards(const ServerReward& reward, const std::map<CurrencyType, int>& extraCurrencies) {
    FillUIRewardsWithInstantiate(reward, nullptr, uiRewards, rewardTemplate, extraCurrencies, true);
    if (!noChest) return;
    // Remembered because HideRewards hides the sign, and PlayRewardAnim must know whether to bring
    // it back.
    isNoChestActive = reward.ChestRewards.empty();
    noChest->SetAsLastSibling();
    noChest->SetActive(isNoChestActive);
}

void UIResultsPlayerInfo::SetCarTexture() {
    const auto picture = VehicleShots::Instance()->GetCarTexture(*vehicleResult.SaveData->GetVehicleSaveData());
    if (picture && imgCar) imgCar->SetSprite(MakeRef<Sprite>(picture));
}

void UIResultsPlayerInfo::PlayShowAnim() {
    anim->SetActive(true);
    anim->Play("UIResultsPlayerInfoShow");
    SoundManager::PlaySound(SoundType::UIWhoosh1);
}

void UIResultsPlayerInfo::HideRewards() {
    for (const auto& card : uiRewards) card->SetActive(false);
    SetActiveFast(noChest, false);
}

Task<> UIResultsPlayerInfo::PlayRewardAnim() {
    // Walks over a copy, since the member vector could change or vanish during the waits. The
    // cards themselves can be destroyed meanwhile, hence the checks.
    for (const auto& card : std::vector(uiRewards)) {
        if (!card.IsAlive()) co_return;
        card->SetActive(true);
        card->ShowAnim();
        // The card stands at 1.4 times its size while it counts, then shrinks back to 1 in a tenth
        // of a second.
        card->Owner()->SetLocalScale(Vec3(CountingScale));
        co_await card->PlayCounting();
        if (!card.IsAlive()) co_return;
        Tween::Scale(card, 1, 0.1f);
        SoundManager::PlaySound(SoundType::UIRewardPopupShow);
        co_await Delay(CardPause);
    }
    if (!isNoChestActive || !IsAlive()) co_return;
    noChest->SetActive(true);
    Tween::PunchScale(TweenTarget(noChest), Vec3(0.2f), 0.5f, 2, 0.2f);
    SoundManager::PlaySound(SoundType::UIError);
    co_await Delay(NoChestPause);
}

Task<> UIResultsPlayerInfo::OnBtnPlayerInfo() {
    const RaceInfoSaveData& racer = *vehicleResult.SaveData;
    const Ref<UserData> player = co_await LocalUserData::GetUserData(racer.UserId, racer.ClanId, ServerManager::Now());
    // The row may be gone when the answer arrives, and a user with id 0 opens no popup.
    if (IsAlive() && player->Id() != 0) UIController::Instance()->ShowPanel<UIPlayerInfoPopup>({player});
}

}  // namespace vx
