/*
 * Loads three kinds of ranked list on a shared base. A load empties the rows and takes a number
 * from BeginLoad, waits for the entries, gives up if IsCurrent says the list is gone or a newer
 * load has begun, and then adds a row per entry and scrolls to the player's own. UIMyLeague needs
 * Set before Load, because the entry it holds chooses the table.
 */
#include "screens/social/leaderboards/Leaderboards.h"

#include "base/Scheduler.h"
#include "base/Text.h"
#include "core/plain/ConversionUtils.h"
#include "data/social/LeagueTierData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/social/clans/ClanActions.h"
#include "screens/social/profile/SocialConnect.h"
#include "server/ServerManager.h"
#include "services/social/FacebookManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIMyLeague);
VX_COMPONENT(UIGlobalLeaderboard);
VX_COMPONENT(UIFriendsLeaderboard);

// Goes by the flag that a row gets when it is filled, so rows that are added but not yet set don't
// count.
Ref<UILeaderboardRank> RankList::MyRow() const {
    const auto mine = std::ranges::find_if(rows, [](const auto& row) { return row->IsMe(); });
    return mine == rows.end() ? nullptr : *mine;
}

int RankList::BeginLoad() {
    UIController::DestroyList(rows);
    // If load 1 is still waiting when load 2 begins, the counter stands at 2, so IsCurrent(1) is
    // false and the late entries of load 1 don't mix with those of load 2.
    return ++loads;
}

Ref<UILeaderboardRank> RankList::AddRow() {
    const auto row = UIController::GetOrCreateListElement(rows, rows.size(), rowTemplate);
    row->SetActive(true);
    return row;
}

Task<> RankList::ScrollToMyPosition() {
    constexpr float OffsetPercent = 45;
    co_await EndOfFrame();
    // The list may be destroyed during the wait. The row is looked up only now, and is null for a
    // player who isn't listed.
    if (IsAlive()) Extensions::ScrollTo(scroller, MyRow(), OffsetPercent, 0);
}

void UIMyLeague::Set(Ref<LeagueSaveData> entry) {
    myLeagueSaveData = std::move(entry);
    ShowTier(imgTierIcon, txtLeagueName, myLeagueSaveData->GetLeagueTierData());
    if (btnViewAllLeague) btnViewAllLeague->Click = &UIGlobalLeaderboard::OnBtnViewAll;
}

void UIMyLeague::UpdateSeconds(DateTime serverTime) {
    const DateTime end = LeagueTierData::GetLeagueEndDate(serverTime);
    Extensions::SetText(txtLeagueTimer, text::ToUpper(ConversionUtils::GetFormattedRemainingTime2(end, serverTime)));
}

Task<> UIMyLeague::Load() {
    const int load = BeginLoad();
    goPromoteDivider->SetActive(false);
    goDemoteDivider->SetActive(false);
    // Stands in for the table during the wait. A load that is overtaken leaves it on, and the
    // newer load then switches it off.
    goNoData->SetActive(true);
    const auto me = UserManager::Me();
    auto group = co_await me->GetLeagueLeaderboard(myLeagueSaveData->Seed);
    if (!IsCurrent(load) || !me.IsAlive()) co_return;

    goNoData->SetActive(false);
    // The request names only the week's seed, so the entries are narrowed here to the player's own
    // tier and group.
    std::erase_if(group, [&mine = *myLeagueSaveData](const auto& entry) {
        return entry->ActualTier != mine.ActualTier || entry->Seed != mine.Seed || entry->Group != mine.Group;
    });
    const LeagueTierData* tier = myLeagueSaveData->GetLeagueTierData();
    // Counts the group after the filter above, as promotion depends on how many members are really
    // in it. Without tier data there are no zones.
    const bool hasZones = tier && tier->IsPromotionEnabled(static_cast<int>(group.size()));
    for (const auto& entry : group) {
        const auto row = AddRow();
        row->Set(entry, ServerManager::Now());
        // Has to follow each AddRow directly, because a divider goes behind the row that is last
        // at that moment.
        if (hasZones) row->ShowZone(*tier, entry->Rank, *goPromoteDivider, *goDemoteDivider);
    }
    co_await ScrollToMyPosition();
}

Task<> UIMyLeague::Refresh() {
    co_await Load();
    const auto me = UserManager::Me();
    // A past week's table leaves the stored rank alone. That rank is where UILeagueRankUpAnimPopup
    // begins its climb, so it must belong to the running week.
    if (IsAlive() && me && myLeagueSaveData->Seed == LocalUserData::GetLeagueActualSeed())
        LocalUserData::LastLeaderboardRank.Set(me->GetLeagueSaveData()->Rank);
}

void UIGlobalLeaderboard::Set() {
    if (btnViewAll) btnViewAll->Click = &UIGlobalLeaderboard::OnBtnViewAll;
}

void UIGlobalLeaderboard::OnBtnViewAll() {
    UIController::Instance()->ShowPanel<UILeagueViewAllMenu>();
}

Task<> UIGlobalLeaderboard::Refresh() {
    const int load = BeginLoad();
    goGap->SetActive(false);
    const auto me = UserManager::Me();
    const auto entries = co_await me->GetGlobalLeaderboard();
    if (!IsCurrent(load) || !me.IsAlive()) co_return;

    int64_t previous = 0;
    for (const auto& entry : entries) {
        // For ranks 1, 2, 3, 57, 58 the jumps are 1, 1, 1, 54, 1, so the separator goes in before
        // 57 and shows 54. The exchange updates the previous rank even for an entry that isn't
        // inited, which itself never gets a separator.
        if (const int64_t jump = entry->Rank - std::exchange(previous, entry->Rank); jump > 1 && entry->IsInited) {
            goGap->SetActive(true);
            // Moved to the end before the entry's row is added, so that it stands between the two
            // ranks. A later jump moves the same object again.
            goGap->SetAsLastSibling();
            Extensions::SetText(txtGap, jump);
        }
        AddRow()->Set(Ref<LeaderboardSaveData>(entry), ServerManager::Now());
    }
    co_await ScrollToMyPosition();
}

void UIFriendsLeaderboard::Set() {
    goConnected->SetActive(FacebookManager::IsLoggedIn());
    goNotConnected->SetActive(!FacebookManager::IsLoggedIn());
    goFBReward->SetActive(!UserManager::Me()->UserSaveData->FBRewarded);
    btnFBConnect->Click = {this, &UIFriendsLeaderboard::OnBtnConnectFB};
}

Task<> UIFriendsLeaderboard::Refresh() {
    const int load = BeginLoad();
    const auto me = UserManager::Me();
    const auto entries = co_await me->GetFriendLeaderboard();
    if (!IsCurrent(load) || !me.IsAlive()) co_return;
    for (const auto& entry : entries) AddRow()->Set(Ref<LeaderboardSaveData>(entry), ServerManager::Now());
    co_await ScrollToMyPosition();
}

Task<> UIFriendsLeaderboard::OnBtnConnectFB() {
    btnFBConnect->Disable();
    co_await ConnectSocialNetwork();
    if (!IsAlive() || !UserManager::Me()) co_return;
    btnFBConnect->Enable();
    // The login state may have changed during the wait, so the choice between list and offer is
    // made again before the list is loaded.
    Set();
    if (FacebookManager::IsLoggedIn()) Refresh();
}

}  // namespace vx
