/*
 * Draws the league table around the entry of one clan. Set must come before the other calls,
 * because Refresh reads the clan, season, tier and group from the stored entry. Refresh empties
 * the table, waits for the entries, drops those of other groups and lets AddRows build the rows
 * and note which one is the player's. At the end it scrolls to that row. UpdateSeconds touches
 * only the countdown.
 */
#include "screens/social/clans/UIClanLeague.h"

#include "base/Scheduler.h"
#include "base/Text.h"
#include "core/plain/ConversionUtils.h"
#include "data/social/ClanData.h"
#include "data/social/LeagueTierData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/social/clans/ClanActions.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIClanLeaderboardRank);
VX_COMPONENT(UIClanLeague);

namespace {

constexpr float OwnRowOffsetPercent = 45;

}  // namespace

void UIClanLeaderboardRank::Set(const Ref<ClanLeagueSaveData>& entry) {
    leagueSaveData = entry;
    // The clan is built from the league entry itself, so the logo, flag and medal need no separate
    // lookup of its record.
    const auto clan = entry->CreateClanSaveData();
    uiClanLogo->Set(clan);
    uiCountryFlag->Set(clan->CountryCode);
    // The medal is made up on the spot from the entry's present rank and tier; it is not one taken
    // from the clan's medals.
    uiMedal->Set(MakeRef<ClanMedalData>(ClanMedalData{.Season = ClanData::GetData()->GetClanSeason(entry->Seed),
                                                      .Rank = entry->Rank,
                                                      .LeagueId = entry->ActualTier,
                                                      .ClanId = entry->ClanId,
                                                      .ClanLogoId = entry->ClanLogoId,
                                                      .ClanSaveData = clan}));
    ShowStanding(entry->Rank, entry->Score);
    // The click keeps only the id and fetches the clan when it is pressed.
    SetRow(IsMyClanInLeague(), CurrencyType::ClanScore, [clanId = entry->ClanId] { FetchAndShowClan(clanId); });
}

bool UIClanLeaderboardRank::IsMyClanInLeague() const {
    return leagueSaveData->ClanId == UserManager::Me()->UserSaveData->ClanId;
}

void UIClanLeague::Set(Ref<ClanLeagueSaveData> entry) {
    myLeagueSaveData = std::move(entry);
    ShowTier(imgTier, txtLeagueName, myLeagueSaveData->GetLeagueTierData());
}

void UIClanLeague::UpdateSeconds(DateTime serverTime) {
    const DateTime end = ClanLeagueTierData::GetLeagueEndDate(serverTime);
    Extensions::SetText(txtLeagueTimer, text::ToUpper(ConversionUtils::GetFormattedRemainingTime2(end, serverTime)));
}

Ref<UIClanLeaderboardRank> UIClanLeague::MyClanUI() const {
    // The bounds test covers the empty table: index 0 is not below size 0, so the result is null.
    return myClanIndex < uiLeagueLeaderboardRanks.size() ? uiLeagueLeaderboardRanks[myClanIndex] : nullptr;
}

Task<> UIClanLeague::Refresh() {
    // Each call takes a number, and one that finds a higher number after its wait stops, so only
    // the latest call adds rows.
    const int refresh = ++refreshes;
    UIController::DestroyList(uiLeagueLeaderboardRanks);
    goPromoteDivider->SetActive(false);
    goDemoteDivider->SetActive(false);
    // Also shown while the answer is awaited, as the table is empty until then.
    goNoData->SetActive(true);
    auto group = co_await UserManager::Me()->GetClanLeagueLeaderboard(myLeagueSaveData->ClanId, myLeagueSaveData->Seed);
    if (!IsAlive() || refresh != refreshes) co_return;
    goNoData->SetActive(false);

    // The table also holds clans of other groups, and blank entries made for clans that were only looked at.
    std::erase_if(group, [&mine = *myLeagueSaveData](const auto& entry) {
        return !entry->Inited || entry->ActualTier != mine.ActualTier || entry->Group != mine.Group;
    });
    AddRows(group);
    // The new rows get the rest of the frame to be laid out before the scroll needs their
    // positions. The panel may go during this wait too, hence the second test.
    co_await EndOfFrame();
    if (IsAlive()) Extensions::ScrollTo(scroller, MyClanUI(), OwnRowOffsetPercent, 0);
}

void UIClanLeague::AddRows(const std::vector<Ref<ClanLeagueSaveData>>& group) {
    const ClanLeagueTierData* tier = myLeagueSaveData->GetLeagueTierData();
    // Whether there are zones depends on the size of the group. Without a tier, or with promotion
    // not enabled, both dividers stay hidden as Refresh left them.
    const bool hasZones = tier && tier->IsPromotionEnabled(static_cast<int>(group.size()));
    // Reset because the index of the former table may not fit this one.
    myClanIndex = 0;
    for (size_t i = 0; i < group.size(); ++i) {
        const auto row = UIController::GetOrCreateListElement(uiLeagueLeaderboardRanks, i, rowTemplate);
        row->SetActive(true);
        row->Set(group[i]);
        if (row->IsMyClanInLeague()) myClanIndex = i;
        if (hasZones) row->ShowZone(*tier, group[i]->Rank, *goPromoteDivider, *goDemoteDivider);
    }
}

}  // namespace vx
