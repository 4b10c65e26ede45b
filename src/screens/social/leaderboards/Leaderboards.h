/// The ranked lists of players: the weekly league's table, the global board and that of the friends.
#pragma once

#include "engine/gui/widgets/ScrollView.h"
#include "player/rows/LeagueSaveData.h"
#include "screens/social/leaderboards/UILeaderboardRank.h"

namespace vx {

class RankList : public Component {
public:
    /// Empty when the player is not in the list.
    Ref<UILeaderboardRank> MyRow() const;

protected:
    /// Empties the list, and gives the number by which `IsCurrent` knows this load after its wait.
    int BeginLoad();
    bool IsCurrent(int load) const { return IsAlive() && load == loads; }
    Ref<UILeaderboardRank> AddRow();
    Task<> ScrollToMyPosition();

private:
    Ref<ScrollView> scroller;
    Ref<UILeaderboardRank> rowTemplate;
    std::vector<Ref<UILeaderboardRank>> rows;
    int loads = 0;

    BOOST_DESCRIBE_CLASS(RankList, (Component), (), (), (scroller, rowTemplate))
};

class UIMyLeague : public RankList {
public:
    /// The entry's tier, week and group choose the rows.
    void Set(Ref<LeagueSaveData> entry);
    Task<> Load();
    /// Loads the table, and counts the player's rank in the running week as seen.
    Task<> Refresh();
    void UpdateSeconds(DateTime serverTime);

private:
    OptionalRef<Text> txtLeagueName, txtLeagueTimer;
    OptionalRef<Image> imgTierIcon;
    OptionalRef<UIButton> btnViewAllLeague;
    Ref<SceneObject> goPromoteDivider, goDemoteDivider, goNoData;
    Ref<LeagueSaveData> myLeagueSaveData;

    BOOST_DESCRIBE_CLASS(UIMyLeague, (RankList), (), (),
                         (txtLeagueName, txtLeagueTimer, imgTierIcon, btnViewAllLeague, goPromoteDivider,
                          goDemoteDivider, goNoData))
};

/// The best players and those around the player, with a separator where the ranks last jump.
class UIGlobalLeaderboard : public RankList {
public:
    /// Binds the view-all button, which may stand beside the list rather than in it.
    void Set();
    Task<> Refresh();
    /// Opens the overview of all tiers.
    static void OnBtnViewAll();

private:
    Ref<SceneObject> goGap;
    Ref<Text> txtGap;
    OptionalRef<UIButton> btnViewAll;

    BOOST_DESCRIBE_CLASS(UIGlobalLeaderboard, (RankList), (), (), (goGap, txtGap, btnViewAll))
};

class UIFriendsLeaderboard : public RankList {
public:
    /// Shows the list, or the offer to connect to the social network.
    void Set();
    Task<> Refresh();

private:
    Task<> OnBtnConnectFB();

    Ref<SceneObject> goConnected, goNotConnected, goFBReward;
    Ref<UIButton> btnFBConnect;

    BOOST_DESCRIBE_CLASS(UIFriendsLeaderboard, (RankList), (), (),
                         (goConnected, goNotConnected, goFBReward, btnFBConnect))
};

}  // namespace vx
