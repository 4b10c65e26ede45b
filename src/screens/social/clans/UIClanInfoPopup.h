/// One clan in full, with the buttons to join, leave or edit it. Parameters: its `Ref<ClanSaveData>`.
#pragma once

#include "screens/social/clans/UIClanMembersLeaderboard.h"
#include "server/protocol/ServerCmd.h"
#include "ui/UIPanelBase.h"
#include "ui/cards/ClanBadges.h"

namespace vx {

class UIClanInfoPopup : public UIPanelBase {
    void InitComponents() override;
    void ReInitComponents() override { InitComponents(); }
    void Redraw();
    void LoadMedals();

    Task<> OnBtnJoin();
    void OnBtnLeave();
    Task<> Leave();
    Task<> OnBtnEdit();
    /// Closes the popup when the command succeeds. Does nothing while another is under way.
    Task<bool> Send(ServerCmd command);

    Ref<UIClanLogo> uiClanLogo;
    Ref<Text> txtDescription, txtMembers, txtPoints, txtDivision, txtMinPlayerDivision;
    Ref<Image> imgDivision, imgMinPlayerDivision;
    Ref<UIClanJoinType> uiJoinType;
    Ref<UICountryFlag> uiCountryFlag;
    Ref<UIButton> btnJoin, btnLeave, btnEdit;
    Ref<UIClanMedal> medalTemplate;
    Ref<UIClanMembersLeaderboard> members;

    Ref<ClanSaveData> clanSaveData;
    std::string clanSeed;
    std::vector<Ref<UIClanMedal>> medals;
    bool isSending = false;

    BOOST_DESCRIBE_CLASS(UIClanInfoPopup, (UIPanelBase), (), (),
                         (uiClanLogo, txtDescription, txtMembers, txtPoints, txtDivision, txtMinPlayerDivision,
                          imgDivision, imgMinPlayerDivision, uiJoinType, uiCountryFlag, btnJoin, btnLeave, btnEdit,
                          medalTemplate, members))
};

}  // namespace vx
