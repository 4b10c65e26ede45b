/// The table of one group of the clan league, with its zones of promotion and demotion.
#pragma once

#include "engine/gui/widgets/ScrollView.h"
#include "player/rows/ClanLeagueSaveData.h"
#include "screens/social/leaderboards/RankRow.h"
#include "ui/cards/ClanBadges.h"

namespace vx {

/// A click opens the clan's popup.
class UIClanLeaderboardRank : public RankRow {
public:
    void Set(const Ref<ClanLeagueSaveData>& entry);
    bool IsMyClanInLeague() const;

private:
    Ref<UIClanLogo> uiClanLogo;
    Ref<UICountryFlag> uiCountryFlag;
    Ref<UIClanMedal> uiMedal;
    Ref<ClanLeagueSaveData> leagueSaveData;

    BOOST_DESCRIBE_CLASS(UIClanLeaderboardRank, (RankRow), (), (), (uiClanLogo, uiCountryFlag, uiMedal))
};

class UIClanLeague : public Component {
public:
    /// The entry's clan, tier, season and group choose the rows of the next `Refresh`.
    void Set(Ref<ClanLeagueSaveData> entry);
    Task<> Refresh();
    void UpdateSeconds(DateTime serverTime);
    /// The row of the player's clan, or else the first; empty while there are no rows.
    Ref<UIClanLeaderboardRank> MyClanUI() const;

private:
    void AddRows(const std::vector<Ref<ClanLeagueSaveData>>& group);

    Ref<ScrollView> scroller;
    OptionalRef<Text> txtLeagueName, txtLeagueTimer;
    OptionalRef<Image> imgTier;
    Ref<UIClanLeaderboardRank> rowTemplate;
    Ref<SceneObject> goPromoteDivider, goDemoteDivider, goNoData;

    Ref<ClanLeagueSaveData> myLeagueSaveData;
    std::vector<Ref<UIClanLeaderboardRank>> uiLeagueLeaderboardRanks;
    size_t myClanIndex = 0;
    int refreshes = 0;

    BOOST_DESCRIBE_CLASS(UIClanLeague, (Component), (), (),
                         (scroller, txtLeagueName, txtLeagueTimer, imgTier, rowTemplate, goPromoteDivider,
                          goDemoteDivider, goNoData))
};

}  // namespace vx
