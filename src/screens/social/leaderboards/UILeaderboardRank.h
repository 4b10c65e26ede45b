/// A player's row in a league table, a leaderboard or a clan's member list. A click opens the player's profile.
#pragma once

#include "player/rows/ClanSaveData.h"
#include "player/rows/LeagueSaveData.h"
#include "screens/social/leaderboards/RankRow.h"
#include "ui/cards/UIPlayerInfo.h"
#include "ui/widgets/UITooltip.h"

namespace vx {

class UILeaderboardRank : public RankRow {
public:
    /// For the global board and that of the friends.
    void Set(const Ref<LeaderboardSaveData>& entry, DateTime serverTime);
    void Set(const Ref<LeagueSaveData>& entry, DateTime serverTime);
    void Set(const Ref<ClanSaveData>& clan, const Ref<ClanMemberSaveData>& member, const std::string& clanSeed);
    bool IsMe() const { return isMe; }

private:
    void SetPlayer(const Ref<UserData>& player, int64_t userId, int64_t clanId, CurrencyType scoreCurrency);
    void ShowReward(const LeagueSaveData& entry);

    Ref<UIPlayerInfo> uiPlayerInfo;
    Ref<Image> imgRewardIcon;
    Ref<UITooltipChest> uiTooltipChest;
    bool isMe = false;

    BOOST_DESCRIBE_CLASS(UILeaderboardRank, (RankRow), (), (), (uiPlayerInfo, imgRewardIcon, uiTooltipChest))
};

}  // namespace vx
