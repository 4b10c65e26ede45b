/// The tiers of the player and clan leagues, and the small vocabularies of clans.
#pragma once

#include "base/Enum.h"

namespace vx {

VX_ENUM(LeagueTier, None = 0, Tier1 = 1, Tier2 = 2, Tier3 = 3, Tier4 = 4, Tier5 = 5, Tier6 = 6, Tier7 = 7, Tier8 = 8,
        Tier9 = 9, Tier10 = 10, Tier11 = 11, Tier12 = 12, Tier13 = 13, Tier14 = 14, Tier15 = 15, Tier16 = 16,
        Tier17 = 17, Tier18 = 18, Tier19 = 19, Tier20 = 20);

VX_ENUM(ClanLeagueTier, None = 0, ClanTier1 = 1, ClanTier2 = 2, ClanTier3 = 3, ClanTier4 = 4, ClanTier5 = 5,
        ClanTier6 = 6, ClanTier7 = 7, ClanTier8 = 8, ClanTier9 = 9, ClanTier10 = 10, ClanTier11 = 11, ClanTier12 = 12,
        ClanTier13 = 13, ClanTier14 = 14, ClanTier15 = 15, ClanTier16 = 16, ClanTier17 = 17, ClanTier18 = 18,
        ClanTier19 = 19, ClanTier20 = 20);

VX_ENUM(ClanJoinType, none = 0, open = 1, closed = 2, inviteOnly = 3);

/// Why a clan name is refused.
VX_ENUM(ClanCreateError, None = 0, NameLength = 1, NameLetters = 2);

}  // namespace vx
