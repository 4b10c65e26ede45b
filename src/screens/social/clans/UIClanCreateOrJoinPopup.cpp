/*
 * Whether the user has a clan decides what opens: the tabs with the finder in front, or the editor
 * with the tabs hidden. Creating and modifying both check the name first and then go through Send,
 * which lets one command run at a time.
 */
#include "screens/social/clans/UIClanCreateOrJoinPopup.h"

#include "data/texts/LocalizationData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/social/clans/ClanActions.h"
#include "screens/social/clans/ClanFieldPopups.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIClanCreateOrJoinPopup);

namespace {

constexpr int FinderTab = 0;
constexpr int EditorTab = 1;

}  // namespace

void UIClanCreateOrJoinPopup::InitComponents() {
    const auto clan = UserManager::Me()->GetMyClan();
    tabController->SetActive(!clan);
    tabController->SelectTab(clan ? EditorTab : FinderTab);
    if (clan)
        txtHeader->SetTextId("ClanEdit_title"_id);
    else
        finder->Set(&FetchAndShowClan);
    editor->Set(clan, {this, &UIClanCreateOrJoinPopup::CreateClan}, {this, &UIClanCreateOrJoinPopup::ModifyClan});
}

Task<> UIClanCreateOrJoinPopup::CreateClan(Ref<ClanSaveData> clan) {
    if (ReportClanNameErrors(*clan)) co_return;
    const Price& price = ClanData::GetData()->CreateClanPrice;
    // When money is short, the popup's action starts CreateClan over with the same clan, so name
    // and price are checked anew.
    if (!UserManager::Me()->HasPrice(price))
        UIController::Instance()->ShowNotEnoughMoneyPopup(price, {this, [this, clan] { CreateClan(clan); }});
    else if (co_await Send(ServerCmd::user_createClan, clan))
        OpenClanHome();
}

Task<> UIClanCreateOrJoinPopup::ModifyClan(Ref<ClanSaveData> clan) {
    if (!ReportClanNameErrors(*clan)) co_await Send(ServerCmd::user_modifyClan, clan);
}

Task<bool> UIClanCreateOrJoinPopup::Send(ServerCmd command, Ref<ClanSaveData> clan) {
    if (std::exchange(isSending, true)) co_return false;
    const auto response = co_await ServerManager::Instance()->RunCommand(command, {clan});
    isSending = false;
    if (response->HasError()) co_return false;
    LocalUserData::ResetClanLeaderboard();
    // The leaderboard is reset for any accepted command, but a popup that has gone meanwhile
    // reports false, so CreateClan does not open the clan home.
    if (!IsAlive()) co_return false;
    Close();
    co_return true;
}

}  // namespace vx
