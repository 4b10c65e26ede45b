/*
 * Fills in a tier's icon and name, fetches a clan for its popup, and switches from the main menu
 * to the clan menu.
 */
#include "screens/social/clans/ClanActions.h"

#include "data/social/LeagueTierData.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

void ShowTier(const Ref<Image>& icon, const Ref<Text>& name, const TierData* tier) {
    Extensions::SetSprite(icon, tier ? tier->Icon : AssetData());
    Extensions::SetText(name, tier ? tier->GetName() : "");
}

Task<> FetchAndShowClan(int64_t clanId) {
    const auto me = UserManager::Me();
    const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_getClanFullInfo, {clanId});
    // The user object can go away while the reply is awaited. The popup's clan comes from that
    // object, not from the reply, and nothing opens if it has none by this id.
    if (response->HasError() || !me.IsAlive()) co_return;
    if (const auto clan = me->GetClan(clanId)) UIController::Instance()->ShowPanel<UIClanInfoPopup>({clan});
}

void OpenClanHome() {
    const auto controller = UIController::Instance();
    if (const auto mainMenu = controller->GetPanel<MainMenuRole>()) mainMenu->ShowGUI(false);
    controller->ShowPanel<UIClanMenu>();
}

}  // namespace vx
