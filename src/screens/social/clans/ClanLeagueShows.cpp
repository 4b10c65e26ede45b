/*
 * Fills the clan league's panels from their parameters and the user's own data. The activity panel
 * also runs a timed show, in which one coroutine starts a flight per member and the flights run on
 * by themselves. These coroutines wait across frames, so they check `IsAlive` before going on. In
 * the list of all tiers, InitComponents works out the player's place and OnStart scrolls to it.
 */
#include "screens/social/clans/ClanLeagueShows.h"

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/content/AssetManager.h"
#include "data/economy/CurrencyData.h"
#include "data/social/ClanData.h"
#include "data/social/LeagueTierData.h"
#include "engine/scene/ComponentType.h"
#include "player/ClanLeagueActivityClientSaveDataList.h"
#include "player/UserManager.h"
#include "screens/social/clans/ClanActions.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"
#include "ui/effects/UICurrencyReceivedEffect.h"

namespace vx {

VX_COMPONENT(UIClanLeagueActivity);
VX_COMPONENT(UIClanLeagueLastSeasonResult);
VX_COMPONENT(UIClanLeagueInfoComponent);
VX_COMPONENT(UIClanLeagueViewAllMenu);
VX_COMPONENT(UIClanMedalInfoPopup);

namespace {

constexpr auto FirstFlightDelay = 1s;
constexpr auto FlightInterval = 500ms;
// A gain of 40 makes 10 icons, one of 3 still makes 1, and 200 or more makes 50.
constexpr int64_t PointsPerIcon = 4;
constexpr int64_t MostIcons = 50;
constexpr float IconScale = 0.7f;
constexpr Vec2 FlightStartOffset{-100, 0};
constexpr float BackgroundTravel = 500;

}  // namespace

void UIClanLeagueActivity::InitComponents() {
    const std::string seed = LocalUserData::GetClanLeagueActualSeed();
    league->Set(UserManager::Me()->GetClanLeagueSaveData(seed));
    league->Refresh();

    clanMembers = paramList.Get<std::vector<Ref<ClanMemberSaveData>>>(0);
    for (const auto& member : clanMembers) {
        const auto player = UIController::GetOrCreateListElement(players, players.size(), playerTemplate);
        player->SetActive(true);
        player->Set(CreateUserData(*member));
        player->SetTrophies(member->TempScore);
    }
    ClanLeagueActivityClientSaveDataList::Save(seed);
    PlayScoreShow();
}

Task<> UIClanLeagueActivity::PlayScoreShow() {
    // Each look at who has scored, such as the main menu's, overwrites the members' `TempScore`.
    std::vector<int64_t> gains;
    for (const auto& member : clanMembers) gains.push_back(member->TempScore);

    co_await Delay(FirstFlightDelay);
    for (size_t i = 0; IsAlive() && i < gains.size(); ++i) {
        // Not awaited, so flights can overlap: the first starts after 1 s, the next after about
        // 1.5 s, then 2 s. `players` was filled in the order of the members, so one index serves
        // both lists.
        PlayScoreFlight(players[i], gains[i]);
        co_await Delay(FlightInterval);
    }
}

// Waits for the clan's row, whose score icon is the target, then sends the icons off and ticks
// while the gain is counted up. If the panel has closed or is hidden by then, nothing flies.
Task<> UIClanLeagueActivity::PlayScoreFlight(Ref<UIPlayerInfo> player, int64_t gain) {
    while (IsAlive() && !league->MyClanUI()) co_await NextFrame();
    if (!IsAlive() || !IsShown()) co_return;

    scrollerPlayers->ScrollTo(*player->GetComponent<GuiRect>());
    const auto icon = AssetManager::LoadAsset<Sprite>(CurrencyData::GetData(CurrencyType::ClanScore)->SpriteAsset);
    const Vec2 from = Extensions::Find(player->Owner(), "txtTrophies", -1)->GetComponent<GuiRect>()->WorldPosition();
    const int icons = static_cast<int>(std::clamp<int64_t>(gain / PointsPerIcon, 1, MostIcons));
    UIController::Instance()->GetCurrencyReceivedEffect()->Play(
        icon, from + FlightStartOffset, league->MyClanUI()->ScoreIconPosition(), icons, 1, IconScale);

    double progress = 0;
    double counted = 0;
    while (progress < 1 && IsAlive()) {
        progress = std::min(progress + Clock::DeltaTime(), 1.0);
        const double points = std::trunc(progress * static_cast<double>(gain));
        // Ticks only when the whole number of points moves on, so at most once a frame. With a
        // gain of 10, progress 0.25 counts 2 and progress 0.31 counts 3, which ticks.
        if (std::exchange(counted, points) != points) SoundManager::PlaySound(SoundType::UITick);
        co_await NextFrame();
    }
}

void UIClanLeagueLastSeasonResult::InitComponents() {
    const auto result = paramList.Get(0, MakeRef<ClanLeagueResultSaveData>());
    uiSeasonMedal->Set(result->GetMedalData(UserManager::Me()->GetMyClan()));
    Extensions::SetText(txtFinalRank, result->Rank);
    // The season shown is the one before the current: during season 12 this gives 11.
    Extensions::SetText(txtSeason, ClanData::GetData()->GetClanSeason(ServerManager::Now()) - 1);
    league->Set(result->GetClanLeagueSaveData());
    RefreshLeague();
    btnBadgeClose->Click = {this, &UIClanLeagueLastSeasonResult::OnBtnBadgeClose};
}

void UIClanLeagueLastSeasonResult::OnBtnBadgeClose() {
    goBadge->SetActive(false);
    anim->Play("UIClanLeagueLastSeasonResult2");
}

void UIClanLeagueInfoComponent::Set(const ClanLeagueTierData& tier) {
    const bool hasPerk = tier.GemDropPercent > 0 || tier.ExtraTrophy > 0;
    ShowTier(imgTier, txtTier, &tier);
    goHasPerk->SetActive(hasPerk);
    goNoPerk->SetActive(!hasPerk);
    uiPerks->Set(&tier);
}

// Moves the one logo rather than copying it, so only the last card to call this shows it.
void UIClanLeagueInfoComponent::Hold(const Ref<UIClanLogo>& logo) {
    logo->Owner()->SetParent(logoSlot);
    logo->SetActive(true);
    GetComponent<Plate>()->SetSelected(true);
}

void UIClanLeagueViewAllMenu::InitComponents() {
    const auto me = UserManager::Me();
    uiClanLogo->Set(me->GetMyClan());
    const auto& tiers = ClanLeagueTierData::GetSortedDatas();
    const Ref<SceneObject> strip(cardTemplate->Owner()->Parent());
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (i > 0) Instantiate(arrowTemplate, strip)->SetActive(true);
        const auto card = Instantiate(cardTemplate, strip);
        card->SetActive(true);
        card->Set(*tiers[i]);
        if (tiers[i]->Type != me->GetClanLeagueTier()) continue;
        card->Hold(uiClanLogo);
        // The third of five tiers gives 2 / 4 = 0.5. For the first the value stays 0, which also
        // avoids 0 / 0 when there is a single tier.
        if (i > 0) ownTierPlace = static_cast<float>(i) / static_cast<float>(tiers.size() - 1);
    }
}

void UIClanLeagueViewAllMenu::OnUpdate(float /*deltaTime*/) {
    // A scroll value of 0.5 shifts the background by -250. The clamp keeps it from moving further
    // when the scroll runs past an end.
    trBG->SetOffset({-BackgroundTravel * std::clamp(scroller->ScrollValue(), 0.f, 1.f), 0});
}

void UIClanMedalInfoPopup::InitComponents() {
    const auto medal = paramList.Get(0, MakeRef<ClanMedalData>());
    uiMedal->Set(medal);
    Extensions::SetText(txtRank, medal->Rank);
    Extensions::SetText(txtHeader, medal->Season);
    uiClanLogo->Set(medal->ClanSaveData);
    ShowTier(imgDivision, txtDivision, ClanLeagueTierData::GetData(medal->LeagueId));
}

}  // namespace vx
