/// The panels around the clan league: who has scored, how the last season ended, all the tiers, and one medal.
#pragma once

#include "screens/social/clans/UIClanLeague.h"
#include "ui/UIPanelBase.h"
#include "ui/cards/UIPlayerInfo.h"

namespace vx {

/// Points fly from the members who have scored to the clan's row.
/// Parameters: a `std::vector<Ref<ClanMemberSaveData>>`, each with the gain in `TempScore`.
class UIClanLeagueActivity : public UIPanelBase {
public:
    void UpdateSeconds(DateTime serverTime) override { league->UpdateSeconds(serverTime); }
    Action GetCustomTopbarBackAction() override { return {this, &UIPanelBase::Close}; }

private:
    void InitComponents() override;
    Task<> PlayScoreShow();
    Task<> PlayScoreFlight(Ref<UIPlayerInfo> player, int64_t gain);

    Ref<ScrollView> scrollerPlayers;
    Ref<UIClanLeague> league;
    Ref<UIPlayerInfo> playerTemplate;
    std::vector<Ref<ClanMemberSaveData>> clanMembers;
    std::vector<Ref<UIPlayerInfo>> players;

    BOOST_DESCRIBE_CLASS(UIClanLeagueActivity, (UIPanelBase), (), (), (scrollerPlayers, league, playerTemplate))
};

/// The season's medal, and behind it the final table. Parameters: the `Ref<ClanLeagueResultSaveData>`.
class UIClanLeagueLastSeasonResult : public UIPanelBase {
public:
    void RefreshLeague() { league->Refresh(); }

private:
    void InitComponents() override;
    void OnBtnBadgeClose();

    Ref<UIButton> btnBadgeClose;
    Ref<SceneObject> goBadge;
    Ref<UIClanMedal> uiSeasonMedal;
    Ref<UIClanLeague> league;
    Ref<Text> txtSeason, txtFinalRank;

    BOOST_DESCRIBE_CLASS(UIClanLeagueLastSeasonResult, (UIPanelBase), (), (),
                         (btnBadgeClose, goBadge, uiSeasonMedal, league, txtSeason, txtFinalRank))
};

/// The card of one tier, with its perks.
class UIClanLeagueInfoComponent : public Component {
public:
    void Set(const ClanLeagueTierData& tier);
    /// Takes the logo in, as the mark of the player's tier.
    void Hold(const Ref<UIClanLogo>& logo);

private:
    Ref<Image> imgTier;
    Ref<Text> txtTier;
    Ref<SceneObject> goHasPerk, goNoPerk, logoSlot;
    Ref<UIClanPerks> uiPerks;

    BOOST_DESCRIBE_CLASS(UIClanLeagueInfoComponent, (Component), (), (),
                         (imgTier, txtTier, goHasPerk, goNoPerk, logoSlot, uiPerks))
};

class UIClanLeagueViewAllMenu : public UIPanelBase {
public:
    Action GetCustomTopbarBackAction() override { return {this, &UIPanelBase::Close}; }

private:
    void InitComponents() override;
    void OnStart() override { scroller->SetScrollValue(ownTierPlace); }
    void OnUpdate(float deltaTime) override;

    Ref<UIClanLogo> uiClanLogo;
    Ref<UIClanLeagueInfoComponent> cardTemplate;
    Ref<GuiRect> arrowTemplate, trBG;
    Ref<ScrollView> scroller;
    /// From 0 for the lowest tier to 1 for the highest.
    float ownTierPlace = 0;

    BOOST_DESCRIBE_CLASS(UIClanLeagueViewAllMenu, (UIPanelBase), (), (),
                         (uiClanLogo, cardTemplate, arrowTemplate, trBG, scroller))
};

/// Parameters: the `Ref<ClanMedalData>`.
class UIClanMedalInfoPopup : public UIPanelBase {
    void InitComponents() override;

    Ref<Text> txtHeader, txtRank, txtDivision;
    Ref<Image> imgDivision;
    Ref<UIClanLogo> uiClanLogo;
    Ref<UIClanMedal> uiMedal;

    BOOST_DESCRIBE_CLASS(UIClanMedalInfoPopup, (UIPanelBase), (), (),
                         (txtHeader, txtRank, txtDivision, imgDivision, uiClanLogo, uiMedal))
};

}  // namespace vx
