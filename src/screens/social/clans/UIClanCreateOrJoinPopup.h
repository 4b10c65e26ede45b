/// Where a player without a clan finds or founds one, and where an owner edits the clan.
#pragma once

#include "screens/social/clans/UIClanCreatePanel.h"
#include "screens/social/clans/UIClanJoinPanel.h"
#include "server/protocol/ServerCmd.h"
#include "ui/UIPanelBase.h"
#include "ui/widgets/UITabController.h"

namespace vx {

class UIClanCreateOrJoinPopup : public UIPanelBase {
    void InitComponents() override;
    Task<> CreateClan(Ref<ClanSaveData> clan);
    Task<> ModifyClan(Ref<ClanSaveData> clan);
    /// Closes the popup when the server accepts the clan. Does nothing while another command is under way.
    Task<bool> Send(ServerCmd command, Ref<ClanSaveData> clan);

    Ref<Text> txtHeader;
    Ref<UITabController> tabController;
    Ref<UIClanJoinPanel> finder;
    Ref<UIClanCreatePanel> editor;
    bool isSending = false;

    BOOST_DESCRIBE_CLASS(UIClanCreateOrJoinPopup, (UIPanelBase), (), (), (txtHeader, tabController, finder, editor))
};

}  // namespace vx
