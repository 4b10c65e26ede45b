/*
 * Fills the league summary at two rates: Refresh writes tier, rank and rank arrows from the
 * player's league data, while UpdateSeconds only rewrites the countdown. The button waits for the
 * main menu to leave before it opens the league menu.
 */
#include "screens/lobby/hub/UIMyLeagueInfoComponent.h"

#include "base/Text.h"
#include "core/plain/ConversionUtils.h"
#include "data/social/LeagueTierData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/lobby/hub/LeaveMainMenu.h"

namespace vx {

VX_COMPONENT(UIMyLeagueInfoComponent);

void UIMyLeagueInfoComponent::Refresh() {
    constexpr float BorderWidth = 2;
    const auto league = UserManager::Me()->GetLeagueSaveData();
    // Without a tier the name, icon and border keep what they showed before.
    if (const LeagueTierData* tier = league->GetLeagueTierData()) {
        txtLeague->SetText(tier->GetName());
        Extensions::SetSprite(iconLeague, tier->Icon);
        background->SetBorder({BorderWidth, tier->Color});
    }
    // A rank of 0 means unranked and shows "-" with no upward arrow; rank 12 shows "#12".
    const bool isRanked = league->Rank > 0;
    txtLeagueRank->SetText(isRanked ? fmt::format("#{}", league->Rank) : "-");

    // Only read here, so repeated refreshes compare with the same earlier rank.
    const int lastRank = LocalUserData::LastLeaderboardRank.Get();
    Extensions::SetActiveFast(goRankChangeUp, isRanked && league->IsRankUp(lastRank));
    Extensions::SetActiveFast(goRankChangeDown, league->IsRankDown(lastRank));
}

void UIMyLeagueInfoComponent::UpdateSeconds(DateTime serverTime) {
    txtLeagueTimer->SetText(text::ToUpper(
        ConversionUtils::GetFormattedRemainingTime2(LeagueTierData::GetLeagueEndDate(serverTime), serverTime)));
}

Task<> UIMyLeagueInfoComponent::OnBtnLeague() {
    co_await LeaveMainMenu();
    if (IsAlive()) UIController::Instance()->ShowPanel<UILeagueMenu>();
}

}  // namespace vx
