/*
 * Maps clans and their members to server fields and holds the rules for joining and naming a clan.
 * After a row is read, unset values are replaced by working defaults, so the tier lookups and the
 * join test can use the fields directly. Limits on size come from the clan data, while limits on
 * the name's length are constants of the class.
 */
#include "player/rows/ClanSaveData.h"

#include "data/social/ClanData.h"
#include "data/social/LeagueTierData.h"
#include "player/rows/NameRules.h"
#include "player/rows/RowFields.h"

namespace vx {

using enum eServerField;

void ClanSaveData::DescribeFields(RowFields& field) {
    field(ClanId, Clan_Id);
    field(Name, Clan_Name);
    field(Description, Clan_Description);
    field(LogoId, Clan_LogoId);
    field(CountryCode, Clan_CountryCode);
    field(OwnerId, Clan_OwnerId);
    field(ActualLeagueId, Clan_ActualLeagueId);
    field(TotalScore, Clan_TotalScore);
    field(MinimumUserLeagueId, Clan_MinimumLeagueId);
    field(JoinType, Clan_JoinType);
    field(MemberCount, Clan_MemberCount);
    field(CreateTime, Clan_CreateTime);
}

// Only unset values are replaced; anything the server did send is kept.
void ClanSaveData::AfterInit() {
    if (ActualLeagueId == ClanLeagueTier::None) ActualLeagueId = ClanLeagueTier::ClanTier1;
    if (MinimumUserLeagueId == LeagueTier::None) MinimumUserLeagueId = LeagueTier::Tier1;
    if (JoinType == ClanJoinType::none) JoinType = ClanJoinType::open;
}

const ClanLeagueTierData* ClanSaveData::GetLeagueTierData() const {
    return ClanLeagueTierData::GetData(ActualLeagueId);
}

const LeagueTierData* ClanSaveData::GetMinLeagueTierData() const {
    return LeagueTierData::GetData(MinimumUserLeagueId);
}

ClanLogoData ClanSaveData::GetLogoData() const {
    return ClanLogoData(LogoId);
}

bool ClanSaveData::IsFullMember() const {
    return MemberCount >= ClanData::GetData()->MaxMemberCount;
}

// The first obstacle found is the one reported, so the order decides what the player is told: a
// clan that is both full and closed answers `FullMember`. The league is compared last, and a
// player exactly at the minimum tier may join.
ClanSaveData::JoinResult ClanSaveData::IsJoinAvailable(LeagueTier playerTier) const {
    if (IsFullMember()) return JoinResult::FullMember;
    if (JoinType != ClanJoinType::open) return JoinResult::NotOpened;
    if (playerTier < MinimumUserLeagueId) return JoinResult::MinimumLeagueRequirement;
    return JoinResult::Success;
}

// Looks at the name alone; the description, logo and country are not checked.
std::vector<ClanCreateError> ClanSaveData::GetClanCreateErrors() const {
    return NameRules::Rule{MinNameLength, MaxNameLength}.ErrorsOf(Name);
}

void ClanMemberSaveData::DescribeFields(RowFields& field) {
    field(ClanId, ClanMember_ClanId);
    field(UserId, ClanMember_UserId);
    // The name and FBID come from the user's fields, the rest from the membership.
    field(UserName, User_Name);
    field(FBID, User_FBID);
    field(JoinDate, ClanMember_JoinDate);
    field(LastResultSeed, ClanMember_LastResultSeed);
}

// Each row from the server also clears the shown gain, so a gain set earlier does not outlast the
// update.
void ClanMemberSaveData::AfterInit() {
    IsInited = true;
    TempScore = 0;
}

}  // namespace vx
