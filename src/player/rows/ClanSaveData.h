/// A clan, with the rules for its name and for joining it, and a clan's member.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "data/social/LeagueTier.h"
#include "player/rows/TableSaveData.h"

namespace vx {

struct ClanLeagueTierData;
struct ClanLogoData;
struct LeagueTierData;

class ClanSaveData : public TableSaveData {
public:
    enum class JoinResult { None = 0, Success = 1, FullMember = 2, NotOpened = 3, MinimumLeagueRequirement = 4 };

    /// In UTF-16 units.
    static constexpr size_t MinNameLength = 6;
    static constexpr size_t MaxNameLength = 14;

    int64_t ClanId = 0;
    std::string Name;
    std::string Description;
    int32_t LogoId = 0;
    std::string CountryCode;
    int64_t OwnerId = 0;
    ClanLeagueTier ActualLeagueId = ClanLeagueTier::None;
    LeagueTier MinimumUserLeagueId = LeagueTier::None;
    ClanJoinType JoinType = ClanJoinType::none;
    int64_t TotalScore = 0;
    int32_t MemberCount = 0;
    DateTime CreateTime;

    const ClanLeagueTierData* GetLeagueTierData() const;
    const LeagueTierData* GetMinLeagueTierData() const;
    ClanLogoData GetLogoData() const;
    bool IsFullMember() const;
    JoinResult IsJoinAvailable(LeagueTier playerTier) const;
    /// What is wrong with `Name`; empty when it is acceptable.
    std::vector<ClanCreateError> GetClanCreateErrors() const;
    Ref<ClanSaveData> Clone() const { return MakeRef<ClanSaveData>(*this); }
    bool HasBalanceData() const override {
        return IsUnsetOrKnown(ActualLeagueId, GetLeagueTierData()) &&
               IsUnsetOrKnown(MinimumUserLeagueId, GetMinLeagueTierData());
    }

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override;
};
// The form in which a clan travels as the argument of a command.
BOOST_DESCRIBE_STRUCT(ClanSaveData, (),
                      (ClanId, Name, Description, LogoId, CountryCode, OwnerId, ActualLeagueId, MinimumUserLeagueId,
                       JoinType, TotalScore, MemberCount, CreateTime))

class ClanMemberSaveData : public TableSaveData {
public:
    ClanMemberSaveData() = default;
    ClanMemberSaveData(int64_t clanId, int64_t userId) : ClanId(clanId), UserId(userId) {}

    int64_t ClanId = 0;
    int64_t UserId = 0;
    std::string UserName;
    DateTime JoinDate;
    std::string LastResultSeed;  ///< The clan-league season whose result the member has seen.
    std::string FBID;

    // Client only.
    int32_t Rank = 0;       ///< The place among the members.
    bool IsInited = false;  ///< The server has sent this row.
    int64_t TempScore = 0;  ///< The gain that the activity panel shows.

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override;
};

}  // namespace vx
