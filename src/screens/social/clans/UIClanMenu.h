/// The home of the player's clan, and the logo show behind which it opens.
#pragma once

#include "screens/social/clans/UIClanLeague.h"
#include "screens/social/clans/UIClanMembersLeaderboard.h"
#include "ui/UIPanelBase.h"
#include "ui/widgets/UITabController.h"

namespace vx {

class UIClanEnterLogoAnimPopup : public UIPanelBase {
public:
    /// Hands over to the activity show if members have scored since the player last looked.
    void Close() override;

private:
    void InitComponents() override;
    Task<> CloseLater();

    Ref<UIClanLogo> uiClanLogo;

    BOOST_DESCRIBE_CLASS(UIClanEnterLogoAnimPopup, (UIPanelBase), (), (), (uiClanLogo))
};

class UIClanMenu : public UIPanelBase {
public:
    void Refresh() override;
    void UpdateSeconds(DateTime serverTime) override;

private:
    void InitComponents() override;
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;
    void OnTabChanged(int tab, bool isButtonClick);

    Ref<UITabController> tabController;
    Ref<UIClanLogo> uiClanLogo;
    Ref<UIButton> btnInfo, btnEdit, btnViewAll;
    Ref<Text> txtMembers, txtPoints, txtDivision, txtSeason, txtSeasonTimer;
    Ref<Image> imgDivision;
    std::vector<Ref<UIClanMedal>> uiMedals;
    Ref<UIClanPerks> uiPerks;
    Ref<UIClanLeague> league;
    Ref<UIClanMembersLeaderboard> members;

    Ref<ClanSaveData> clanSaveData;
    bool isLeagueLeaderboardInited = false;
    bool isClanMemberLeaderboardInited = false;

    BOOST_DESCRIBE_CLASS(UIClanMenu, (UIPanelBase), (), (),
                         (tabController, uiClanLogo, btnInfo, btnEdit, btnViewAll, txtMembers, txtPoints, txtDivision,
                          txtSeason, txtSeasonTimer, imgDivision, uiMedals, uiPerks, league, members))
};

}  // namespace vx
