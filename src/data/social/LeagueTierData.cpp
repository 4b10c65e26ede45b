/*
 * Finds neighbouring tiers and works out the seeds and end dates of league periods. Player and
 * clan leagues follow the same pattern over their own sorted lists, but the former run by the week
 * and the latter by the calendar month.
 */
#include "data/social/LeagueTierData.h"

#include "core/plain/TimeUtils.h"
#include "data/load/DerivedLists.h"
#include "data/shared/Lookup.h"

namespace vx {

// The limit itself counts: with a group size of 50 and 50 percent needed, 25 members are enough
// and 24, at 48 percent, are not.
bool TierData::IsPromotionEnabled(int memberCount) const {
    const float percentFull = static_cast<float>(memberCount) / static_cast<float>(GroupMemberCount) * 100;
    return percentFull >= static_cast<float>(PercentNeededToPromoteDemote);
}

const std::vector<const LeagueTierData*>& LeagueTierData::GetSortedDatas() {
    return DerivedLists::Current().LeagueTiers;
}

// Null at the start of the list, so callers must check the result.
const LeagueTierData* LeagueTierData::GetPrevious(LeagueTier tier) {
    return Neighbour(GetSortedDatas(), tier, -1);
}

const LeagueTierData* LeagueTierData::GetNext(LeagueTier tier) {
    return Neighbour(GetSortedDatas(), tier, 1);
}

// Every time within one week gives the same text.
std::string LeagueTierData::GetActualSeed(DateTime serverTime) {
    return SeedText(TimeUtils::GetWeekStart(serverTime));
}

// This is the first moment of the next week, not the last of the current one.
DateTime LeagueTierData::GetLeagueEndDate(DateTime serverTime) {
    return TimeUtils::GetWeekStart(serverTime).AddDays(7);
}

const ComplexReward* LeagueTierData::GetReward(int rank) const {
    return Rewards.Find(rank);
}

const std::vector<const ClanLeagueTierData*>& ClanLeagueTierData::GetSortedDatas() {
    return DerivedLists::Current().ClanLeagueTiers;
}

const ClanLeagueTierData* ClanLeagueTierData::GetPrevious(ClanLeagueTier tier) {
    return Neighbour(GetSortedDatas(), tier, -1);
}

const ClanLeagueTierData* ClanLeagueTierData::GetNext(ClanLeagueTier tier) {
    return Neighbour(GetSortedDatas(), tier, 1);
}

std::string ClanLeagueTierData::GetActualSeed(DateTime serverTime) {
    return SeedText(TimeUtils::GetMonthStart(serverTime));
}

// Stepping back from the month's start avoids days that the shorter month lacks: 31 March goes to
// 1 March and then to 1 February.
std::string ClanLeagueTierData::GetLastSeed(DateTime serverTime) {
    return SeedText(TimeUtils::GetMonthStart(serverTime).AddMonths(-1));
}

DateTime ClanLeagueTierData::GetLeagueEndDate(DateTime serverTime) {
    return TimeUtils::GetMonthEnd(serverTime);
}

}  // namespace vx
