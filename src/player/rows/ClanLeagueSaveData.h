/// The monthly clan league: a clan's entry, each member's share in it, and the result and medal of a finished season.
#pragma once

#include <utility>

#include "player/rows/ClanSaveData.h"

namespace vx {

class ClanLeagueSaveData : public TableSaveData {
public:
    ClanLeagueSaveData() = default;
    ClanLeagueSaveData(int64_t clanId, std::string seed) : ClanId(clanId), Seed(std::move(seed)) {}

    int64_t ClanId = 0;
    ClanLeagueTier ActualTier = ClanLeagueTier::ClanTier1;
    std::string Seed;
    int32_t Group = 0;
    bool Rewarded = false;
    int32_t Rank = 0;
    int32_t Score = 0;
    int32_t PlayCount = 0;
    DateTime LastPlayTime;
    std::string ClanName;
    int32_t ClanLogoId = 0;
    std::string CountryCode;
    bool Inited = false;  ///< Client only: the server has sent this row.

    const ClanLeagueTierData* GetLeagueTierData() const;
    /// A clan for display, from what the entry knows of it.
    Ref<ClanSaveData> CreateClanSaveData() const;
    bool HasBalanceData() const override { return IsUnsetOrKnown(ActualTier, GetLeagueTierData()); }

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override { Inited = true; }
};

class ClanLeagueActivitySaveData : public TableSaveData {
public:
    ClanLeagueActivitySaveData() = default;
    ClanLeagueActivitySaveData(int64_t clanId, int64_t userId, ClanLeagueTier tier, std::string seed)
        : ClanId(clanId), UserId(userId), Tier(tier), Seed(std::move(seed)) {}

    int64_t ClanId = 0;
    int64_t UserId = 0;
    ClanLeagueTier Tier = ClanLeagueTier::None;
    std::string Seed;
    int64_t Score = 0;
    int32_t PlayCount = 0;

protected:
    void DescribeFields(RowFields& field) override;
};
// The form in which the device keeps a copy.
BOOST_DESCRIBE_STRUCT(ClanLeagueActivitySaveData, (), (ClanId, UserId, Tier, Seed, Score, PlayCount))

struct ClanMedalData {
    int32_t Season = 0;
    int32_t Rank = 0;
    ClanLeagueTier LeagueId = ClanLeagueTier::None;
    int64_t ClanId = 0;
    int32_t ClanLogoId = 0;
    Ref<vx::ClanSaveData> ClanSaveData;

    /// Grows with the season, then with a better rank, then with the tier.
    int64_t GetSortValue() const;
};

class ClanLeagueResultSaveData : public TableSaveData {
public:
    int64_t ClanId = 0;
    std::string Seed;
    ClanLeagueTier OldLeagueId = ClanLeagueTier::None;  ///< During the season.
    ClanLeagueTier NewLeagueId = ClanLeagueTier::None;  ///< After it.
    int32_t Rank = 0;
    int32_t GroupId = 0;

    const ClanLeagueTierData* GetOldLeagueTierData() const;
    const ClanLeagueTierData* GetNewLeagueTierData() const;
    /// Made at the first call, with the clan given then.
    Ref<ClanMedalData> GetMedalData(Ref<ClanSaveData> clan);
    /// An entry for display, from what the result knows of it.
    Ref<ClanLeagueSaveData> GetClanLeagueSaveData() const;
    bool HasBalanceData() const override {
        return IsUnsetOrKnown(OldLeagueId, GetOldLeagueTierData()) &&
               IsUnsetOrKnown(NewLeagueId, GetNewLeagueTierData());
    }

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override;

private:
    Ref<ClanMedalData> medal;
};

}  // namespace vx
