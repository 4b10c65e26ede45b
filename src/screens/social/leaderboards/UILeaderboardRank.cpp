/*
 * Turns three kinds of server data into the same row. Each Set overload makes a UserData from its
 * entry and hands it to SetPlayer, which fills the shared parts, and then writes rank and score
 * with ShowStanding. They differ in the score's currency and in their extras: a league row adds
 * the chest for its rank, a clan row the member's title.
 */
#include "screens/social/leaderboards/UILeaderboardRank.h"

#include "data/economy/ChestData.h"
#include "data/social/LeagueTierData.h"
#include "data/texts/LocalizationData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UILeaderboardRank);

namespace {

// Fetches the profile first and opens the popup only if the player is still there after the wait.
Task<> ShowProfile(int64_t userId, int64_t clanId) {
    const auto me = UserManager::Me();
    const auto profile = co_await LocalUserData::GetUserData(userId, clanId, ServerManager::Now());
    // After a failed fetch the profile is blank.
    if (me.IsAlive() && profile->Id() == userId) UIController::Instance()->ShowPanel<UIPlayerInfoPopup>({profile});
}

}  // namespace

void UILeaderboardRank::SetPlayer(const Ref<UserData>& player, int64_t userId, int64_t clanId,
                                  CurrencyType scoreCurrency) {
    // RankList::MyRow finds the player's row by this flag.
    isMe = userId == UserManager::Me()->Id();
    uiPlayerInfo->Set(player);
    // Captures the two ids by value and not the row, so the click needs nothing from the row's
    // data.
    SetRow(isMe, scoreCurrency, [userId, clanId] { ShowProfile(userId, clanId); });
}

void UILeaderboardRank::Set(const Ref<LeaderboardSaveData>& entry, DateTime serverTime) {
    SetPlayer(CreateUserData(*entry, serverTime), entry->UserId, entry->ClanId, CurrencyType::Trophies);
    ShowStanding(entry->Rank, entry->Amount, entry->IsInited);
}

void UILeaderboardRank::Set(const Ref<LeagueSaveData>& entry, DateTime serverTime) {
    SetPlayer(CreateUserData(*entry, serverTime), entry->UserId, entry->ClanId, CurrencyType::Soft);
    ShowStanding(entry->Rank, entry->Score);
    ShowReward(*entry);
}

void UILeaderboardRank::Set(const Ref<ClanSaveData>& clan, const Ref<ClanMemberSaveData>& member,
                            const std::string& clanSeed) {
    SetPlayer(CreateUserData(*member), member->UserId, member->ClanId, CurrencyType::ClanScore);
    uiPlayerInfo->SetClanTitle(
        LocalizationData::GetText(member->UserId == clan->OwnerId ? "Clan_owner"_id : "Clan_member"_id));
    // The rank comes from the member, but the score from the activity in the clan's present league
    // under the given seed.
    const auto activity =
        UserManager::Me()->GetClanLeagueActivitySaveData(clan->ClanId, member->UserId, clan->ActualLeagueId, clanSeed);
    ShowStanding(member->Rank, activity->Score, member->IsInited);
}

void UILeaderboardRank::ShowReward(const LeagueSaveData& entry) {
    const LeagueTierData* tier = entry.GetLeagueTierData();
    // A missing tier, a rank without a reward and a reward without chests all end in a null chest,
    // which hides the icon.
    const ComplexReward* reward = tier ? tier->GetReward(entry.Rank) : nullptr;
    const bool hasChest = reward && !reward->ChestRewards.empty();
    const ChestData* chest = hasChest ? ChestData::GetData(reward->ChestRewards.front().ChestType) : nullptr;
    imgRewardIcon->SetActive(chest != nullptr);
    if (!chest) return;
    Extensions::SetSprite(imgRewardIcon, chest->Icon);
    // Only the first chest is shown, and the tooltip describes the same one as the icon.
    uiTooltipChest->chestReward = reward->ChestRewards.front();
}

}  // namespace vx
