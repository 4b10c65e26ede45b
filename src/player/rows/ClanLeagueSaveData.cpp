/*
 * Maps the clan league's rows to their server fields and turns them into one another for display.
 * An entry can produce a clan, and the result of a finished season can produce both an entry and a
 * medal. These objects are filled from the row at hand, without asking the server, so they hold
 * only what that row knows. Rows that name a tier find its settings through the tier table.
 */
#include "player/rows/ClanLeagueSaveData.h"

#include "data/social/ClanData.h"
#include "data/social/LeagueTierData.h"
#include "player/rows/RowFields.h"

namespace vx {

using enum eServerField;

void ClanLeagueSaveData::DescribeFields(RowFields& field) {
    field(ClanId, ClanLeague_ClanId);
    // The name, logo and country come from the clan's own fields, not from the league's, so the
    // entry can be shown without a separate clan row.
    field(ClanName, Clan_Name);
    field(ClanLogoId, Clan_LogoId);
    field(CountryCode, Clan_CountryCode);
    field(ActualTier, ClanLeague_Tier);
    field(Rank, ClanLeague_Rank);
    field(PlayCount, ClanLeague_PlayCount);
    field(Score, ClanLeague_Score);
    field(Group, ClanLeague_Group);
    field(Seed, ClanLeague_Seed);
    field(Rewarded, ClanLeague_Rewarded);
    field(LastPlayTime, ClanLeague_LastPlayTime);
}

const ClanLeagueTierData* ClanLeagueSaveData::GetLeagueTierData() const {
    return ClanLeagueTierData::GetData(ActualTier);
}

Ref<ClanSaveData> ClanLeagueSaveData::CreateClanSaveData() const {
    auto clan = MakeRef<ClanSaveData>();
    clan->ClanId = ClanId;
    clan->Name = ClanName;
    clan->LogoId = ClanLogoId;
    clan->CountryCode = CountryCode;
    clan->ActualLeagueId = ClanLeagueTier::ClanTier1;
    // The entry knows nothing of the joining rules, so the clan gets the same values that a clan
    // row receives when the server leaves them unset: the lowest requirement and open joining.
    clan->MinimumUserLeagueId = LeagueTier::Tier1;
    clan->JoinType = ClanJoinType::open;
    clan->TotalScore = Score;
    return clan;
}

void ClanLeagueActivitySaveData::DescribeFields(RowFields& field) {
    field(ClanId, ClanLeagueActivity_ClanId);
    field(UserId, ClanLeagueActivity_UserId);
    field(PlayCount, ClanLeagueActivity_PlayCount);
    field(Tier, ClanLeagueActivity_Tier);
    field(Score, ClanLeagueActivity_Score);
    field(Seed, ClanLeagueActivity_Seed);
}

// One number to sort by. Season 3 at rank 2 gives 300,000 - 200 + 100,000 = 399,800 plus the tier;
// rank 1 gives 399,900 plus the tier. The order holds while tiers stay below 100 and ranks below
// 1,000, since larger values would spill into the next part. The weights are 64-bit, so the
// products are too.
int64_t ClanMedalData::GetSortValue() const {
    constexpr int64_t seasonWeight = 100'000;
    constexpr int64_t rankWeight = 100;
    return ToInt(LeagueId) + Season * seasonWeight - Rank * rankWeight + seasonWeight;
}

void ClanLeagueResultSaveData::DescribeFields(RowFields& field) {
    field(ClanId, ClanLeagueResult_ClanId);
    field(Seed, ClanLeagueResult_Seed);
    field(OldLeagueId, ClanLeagueResult_OldLeagueId);
    field(NewLeagueId, ClanLeagueResult_NewLeagueId);
    field(GroupId, ClanLeagueResult_GroupId);
    field(Rank, ClanLeagueResult_Rank);
}

// Goes through pointers so that the assignment reaches the fields themselves. An unset tier
// becomes the first one, which lets the tier lookups below find their data.
void ClanLeagueResultSaveData::AfterInit() {
    for (ClanLeagueTier* tier : {&OldLeagueId, &NewLeagueId})
        if (*tier == ClanLeagueTier::None) *tier = ClanLeagueTier::ClanTier1;
}

const ClanLeagueTierData* ClanLeagueResultSaveData::GetOldLeagueTierData() const {
    return ClanLeagueTierData::GetData(OldLeagueId);
}

const ClanLeagueTierData* ClanLeagueResultSaveData::GetNewLeagueTierData() const {
    return ClanLeagueTierData::GetData(NewLeagueId);
}

// All callers share the one medal, so a change made through one reference shows in the others. It
// carries the tier of the season played, not the one the clan moved to.
Ref<ClanMedalData> ClanLeagueResultSaveData::GetMedalData(Ref<ClanSaveData> clan) {
    if (!medal)
        medal = MakeRef<ClanMedalData>(ClanMedalData{.Season = ClanData::GetData()->GetClanSeason(Seed),
                                                     .Rank = Rank,
                                                     .LeagueId = OldLeagueId,
                                                     .ClanSaveData = std::move(clan)});
    return medal;
}

// Uses the old tier because the rank and group belong to the season that was played. `Inited`
// stays false, as the entry was not sent by the server.
Ref<ClanLeagueSaveData> ClanLeagueResultSaveData::GetClanLeagueSaveData() const {
    auto entry = MakeRef<ClanLeagueSaveData>(ClanId, Seed);
    entry->ActualTier = OldLeagueId;
    entry->Group = GroupId;
    entry->Rank = Rank;
    return entry;
}

}  // namespace vx
