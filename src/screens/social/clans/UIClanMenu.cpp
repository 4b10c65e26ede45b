/*
 * Runs the timed logo show and the clan's home. The home draws its header in Refresh, while the
 * league table is loaded when its tab is first chosen. Each server answer then goes through
 * OnDatabaseChanged, which redraws the home as long as the player is still in the same clan and
 * closes it otherwise. The logo show ends by itself and opens the activity panel on its way out if
 * there are scores to show.
 */
#include "screens/social/clans/UIClanMenu.h"

#include "base/Scheduler.h"
#include "core/plain/ConversionUtils.h"
#include "core/plain/FormatUtil.h"
#include "data/social/ClanData.h"
#include "data/social/LeagueTierData.h"
#include "engine/scene/ComponentType.h"
#include "player/ClanLeagueActivityClientSaveDataList.h"
#include "player/UserManager.h"
#include "screens/social/clans/ClanActions.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIClanEnterLogoAnimPopup);
VX_COMPONENT(UIClanMenu);

namespace {

constexpr auto LogoShowLength = 2s;
constexpr int LeagueTab = 0;
constexpr int MembersTab = 1;

}  // namespace

void UIClanEnterLogoAnimPopup::InitComponents() {
    uiClanLogo->Set(UserManager::Me()->GetMyClan());
    CloseLater();
}

Task<> UIClanEnterLogoAnimPopup::CloseLater() {
    co_await Delay(LogoShowLength);
    // The show may already have been closed during the delay.
    if (IsAlive()) Close();
}

void UIClanEnterLogoAnimPopup::Close() {
    // Close can be called by the timer and from elsewhere; without this test a second call could
    // open the activity panel again.
    if (!IsShown()) return;
    const auto scorers =
        ClanLeagueActivityClientSaveDataList::GetPlayerScores(LocalUserData::GetClanLeagueActualSeed());
    // Both a null list and an empty one mean there is nothing to show, and the popup then simply
    // closes.
    if (scorers && !scorers->empty()) UIController::Instance()->ShowPanel<UIClanLeagueActivity>({*scorers});
    UIPanelBase::Close();
}

void UIClanMenu::InitComponents() {
    clanSaveData = UserManager::Me()->GetMyClan();
    // An empty record stands in for a missing clan, so Refresh and the info button need no null
    // test.
    if (!clanSaveData) clanSaveData = MakeRef<ClanSaveData>();
    // Comes before the first tab is selected, because the league table loads by the entry that
    // Refresh hands to it.
    Refresh();
    // Bound before SelectTab, so that the first selection can already load its table.
    tabController->OnTabChanged = {this, &UIClanMenu::OnTabChanged};
    tabController->SelectTab(LeagueTab);
    btnInfo->Click = {this, [this] { UIController::Instance()->ShowPanel<UIClanInfoPopup>({clanSaveData}); }};
    btnEdit->Click = [] { UIController::Instance()->ShowPanel<UIClanCreateOrJoinPopup>(); };
    btnViewAll->Click = [] { UIController::Instance()->ShowPanel<UIClanLeagueViewAllMenu>(); };
}

void UIClanMenu::Refresh() {
    const auto me = UserManager::Me();
    // One reading of the time serves the seed, the season number and the countdown, so they agree
    // even if a season ends while this runs.
    const DateTime now = ServerManager::Now();
    const std::string seed = ClanLeagueTierData::GetActualSeed(now);
    const auto entry = me->GetClanLeagueSaveData(clanSaveData->ClanId, seed);
    const ClanData& rules = *ClanData::GetData();

    uiClanLogo->Set(clanSaveData);
    Extensions::SetText(txtMembers, clanSaveData->MemberCount, rules.MaxMemberCount);
    txtPoints->SetText(FormatUtil::FormatNumber(entry->Score, true));
    btnEdit->SetActive(clanSaveData->OwnerId == me->Id());
    ShowTier(imgDivision, txtDivision, entry->GetLeagueTierData());
    uiPerks->Set(entry->GetLeagueTierData());
    Extensions::SetText(txtSeason, rules.GetClanSeason(now));
    // Replaces only the entry and the tier shown; the rows wait for the league's own Refresh. The
    // members' Set below reloads its list at once.
    league->Set(entry);
    members->Set(clanSaveData, seed);
    UpdateSeconds(now);

    const auto medals = me->GetClanMedals(clanSaveData);
    // The slots are fixed in number. With three slots, two medals leave the third hidden, and of
    // five medals only the first three show.
    for (size_t i = 0; i < uiMedals.size(); ++i) {
        uiMedals[i]->SetActive(i < medals.size());
        if (i < medals.size()) uiMedals[i]->Set(medals[i]);
    }
}

void UIClanMenu::UpdateSeconds(DateTime serverTime) {
    const DateTime end = ClanLeagueTierData::GetLeagueEndDate(serverTime);
    Extensions::SetText(txtSeasonTimer, ConversionUtils::GetFormattedRemainingTime2(end, serverTime));
    league->UpdateSeconds(serverTime);
}

void UIClanMenu::OnTabChanged(int tab, bool /*isButtonClick*/) {
    // The exchange returns the old flag and sets it, so the first visit loads the table and later
    // visits skip it. The tab is compared first, so choosing one tab leaves the other's flag
    // alone.
    if (tab == LeagueTab && !std::exchange(isLeagueLeaderboardInited, true)) league->Refresh();
    if (tab == MembersTab && !std::exchange(isClanMemberLeaderboardInited, true)) members->Refresh();
}

Task<> UIClanMenu::OnDatabaseChanged(Ref<ServerResponse> response) {
    const auto me = UserManager::Me();
    if (!me) return {};
    // With the flags cleared, the next choice of each tab loads its table again.
    if (response->cmd == ServerCmd::user_setUserFacebookId)
        isLeagueLeaderboardInited = isClanMemberLeaderboardInited = false;
    // Any answer may bring the news that the owner has removed the player.
    if (me->UserSaveData->ClanId == clanSaveData->ClanId)
        Refresh();
    else
        Close();
    return {};
}

}  // namespace vx
