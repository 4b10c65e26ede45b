/// A clan's members, ranked by what they have scored in a season.
#pragma once

#include "engine/gui/widgets/ScrollView.h"
#include "player/rows/ClanSaveData.h"
#include "screens/social/leaderboards/UILeaderboardRank.h"

namespace vx {

class UIClanMembersLeaderboard : public Component {
public:
    void Set(Ref<ClanSaveData> clan, std::string seed);
    Task<> Refresh();

private:
    Ref<ScrollView> scroller;
    Ref<UILeaderboardRank> rowTemplate;
    /// How far down the view the player's own row is brought, in percent of the screen.
    float ownRowOffset = 45;

    std::vector<Ref<UILeaderboardRank>> rows;
    Ref<ClanSaveData> clanSaveData;
    std::string clanSeed;

    BOOST_DESCRIBE_CLASS(UIClanMembersLeaderboard, (Component), (), (), (scroller, rowTemplate, ownRowOffset))
};

}  // namespace vx
