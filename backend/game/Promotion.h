/// Who moves up or down at the end of a season, in either kind of league.
#pragma once

namespace vx::backend {

/// `Tier` is `LeagueTierData` or `ClanLeagueTierData`.
template <class Tier>
auto TierAfterSeason(const Tier& tier, int rank, int memberCount) {
    const Tier* moved = nullptr;
    if (tier.IsPromotionEnabled(memberCount)) {
        if (rank <= tier.PromotedUserCount)
            moved = Tier::GetNext(tier.Type);
        else if (rank > tier.GroupMemberCount - tier.DemotedUserCount)
            moved = Tier::GetPrevious(tier.Type);
    }
    return moved ? moved->Type : tier.Type;
}

}  // namespace vx::backend
