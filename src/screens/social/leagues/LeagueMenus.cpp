/// The league menu with its three lists, and the overview of all tiers.

#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/social/leaderboards/Leaderboards.h"
#include "screens/social/leagues/TierStrip.h"
#include "server/protocol/ServerResponse.h"
#include "ui/UIController.h"
#include "ui/widgets/UITabController.h"

namespace vx {

// Holds the three lists under tabs and loads a list when its tab is first opened.
class UILeagueMenu : public UIPanelBase {
    // The values are the tab indexes that OnTabChanged receives, and TabCount sizes isLoaded, so a
    // new tab belongs before it.
    enum Tab { League, Friends, Global, TabCount };

    void InitComponents() override {
        myLeague->Set(UserManager::Me()->GetLeagueSaveData());
        friendLeaderboard->Set();
        globalLeaderboard->Set();
        tabController->OnTabChanged = {this, &UILeagueMenu::OnTabChanged};
        // Comes last, since opening the league tab loads a table that needs the entry from Set and
        // the handler bound above.
        tabController->SelectTab(League);
    }

    void OnTabChanged(int tab, bool /*isButtonClick*/) {
        // The first visit finds false, leaves true and goes on to load; later visits return here.
        // An index outside 0 to 2 makes at() throw.
        if (std::exchange(isLoaded.at(tab), true)) return;
        if (tab == League) myLeague->Refresh();
        if (tab == Friends) friendLeaderboard->Refresh();
        if (tab == Global) globalLeaderboard->Refresh();
    }

    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override {
        // Linking the account can change the lists, so each is fetched again when its tab is next
        // opened. This doesn't reload the tab on view; the friends list does that itself after
        // connecting.
        if (response->cmd == ServerCmd::user_setUserFacebookId) isLoaded = {};
        return {};
    }

    void UpdateSeconds(DateTime serverTime) override { myLeague->UpdateSeconds(serverTime); }

    Ref<UITabController> tabController;
    Ref<UIMyLeague> myLeague;
    Ref<UIFriendsLeaderboard> friendLeaderboard;
    Ref<UIGlobalLeaderboard> globalLeaderboard;
    std::array<bool, TabCount> isLoaded{};

    BOOST_DESCRIBE_CLASS(UILeagueMenu, (UIPanelBase), (), (),
                         (tabController, myLeague, friendLeaderboard, globalLeaderboard))
};

class UILeagueViewAllMenu : public UIPanelBase {
    void InitComponents() override {
        const LeagueTier own = UserManager::Me()->GetLeagueSaveData()->ActualTier;
        // The cards must exist before the strip can scroll to one or give its badge slot.
        tiers->Build(own);
        tiers->ScrollInProportionTo(own);
        uiPlayerInfo->Set(UserManager::Me());
        // Puts the player's badge into the card of the present tier, so it moves along when the
        // strip scrolls.
        uiPlayerInfo->Owner()->SetParent(tiers->CardOf(own)->badgeSlot);
    }

    Action GetCustomTopbarBackAction() override { return {this, &UILeagueViewAllMenu::Close}; }

    Ref<TierStrip> tiers;
    Ref<UIPlayerInfo> uiPlayerInfo;

    BOOST_DESCRIBE_CLASS(UILeagueViewAllMenu, (UIPanelBase), (), (), (tiers, uiPlayerInfo))
};

VX_COMPONENT(UILeagueMenu);
VX_COMPONENT(UILeagueViewAllMenu);

}  // namespace vx
