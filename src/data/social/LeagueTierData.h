/// The tiers of the weekly player leagues and of the monthly clan leagues.
#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Math.h"
#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/rewards/ComplexReward.h"
#include "data/texts/LocalizableData.h"

namespace vx {

/// What the two kinds of league have in common.
struct TierData : LocalizableData {
    bool IsAvailable = true;
    int32_t GroupMemberCount = 0;
    int32_t PromotedUserCount = 0;
    int32_t DemotedUserCount = 0;
    int32_t PercentNeededToPromoteDemote = 0;
    AssetData Icon;

    /// Whether a group is full enough for anyone to move up or down.
    bool IsPromotionEnabled(int memberCount) const;
};
BOOST_DESCRIBE_STRUCT(TierData, (LocalizableData),
                      (IsAvailable, GroupMemberCount, PromotedUserCount, DemotedUserCount, PercentNeededToPromoteDemote,
                       Icon))

struct LeagueTierData : IData<LeagueTierData, LeagueTier>, TierData {
    LeagueTier Type = LeagueTier::None;
    int32_t CardDropPercent = 0;  ///< Extra car blueprints in chests.
    vx::Color Color;
    SerializableDictionary<int32_t, ComplexReward> Rewards;  ///< By final rank, from 1.

    /// The available tiers, lowest first.
    static const std::vector<const LeagueTierData*>& GetSortedDatas();
    static const LeagueTierData* GetPrevious(LeagueTier tier);
    static const LeagueTierData* GetNext(LeagueTier tier);
    static std::string GetActualSeed(DateTime serverTime);
    static DateTime GetLeagueEndDate(DateTime serverTime);

    const ComplexReward* GetReward(int rank) const;
};
BOOST_DESCRIBE_STRUCT(LeagueTierData, (TierData), (Type, CardDropPercent, Color, Rewards))

struct ClanLeagueTierData : IData<ClanLeagueTierData, ClanLeagueTier>, TierData {
    ClanLeagueTier Type = ClanLeagueTier::None;
    int32_t GemDropPercent = 0;  ///< Extra Soft in chests, despite the name.
    int32_t ExtraTrophy = 0;
    AssetData MedalBG;

    /// The available tiers, lowest first.
    static const std::vector<const ClanLeagueTierData*>& GetSortedDatas();
    static const ClanLeagueTierData* GetPrevious(ClanLeagueTier tier);
    static const ClanLeagueTierData* GetNext(ClanLeagueTier tier);
    static std::string GetActualSeed(DateTime serverTime);
    /// The previous month's.
    static std::string GetLastSeed(DateTime serverTime);
    static DateTime GetLeagueEndDate(DateTime serverTime);
};
BOOST_DESCRIBE_STRUCT(ClanLeagueTierData, (TierData), (Type, GemDropPercent, ExtraTrophy, MedalBG))

}  // namespace vx
