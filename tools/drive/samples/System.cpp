/// Samples of the start-up's panels and the system popups.

#include "core/content/AssetManager.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tools/drive/game/Samples.h"
#include "ui/UIController.h"
#include "ui/system/UIServerConnectionPopup.h"

namespace vx::drive {
namespace {

// The delay is set before the restart, so that the answers to the game's start-up are already slow
// and the splash screen stays in view.
ParamList Splash(Driver& driver) {
    driver.RunLine("server delay 5s");
    driver.RunLine("restart");
    return {};
}

// Calls the loading state directly, with no command under way, and gives it three seconds to
// appear.
ParamList SlowConnection(Driver& driver) {
    UIController::Instance()->ShowPanel<UIServerConnectionPopup>({ServerCmd::user_startGame});
    UIController::Instance()->GetPanel<UIServerConnectionPopup>()->ShowLoading();
    driver.Run(3);
    return {};
}

// Six seconds pass with the credits open, and `Show` adds its own second, so the picture is of
// credits well under way.
ParamList Credits(Driver& driver) {
    UIController::Instance()->ShowPanel<UICreditsPopup>();
    driver.Run(6);
    return {};
}

// Writes the ban into the player's data and returns no parameters, as the popup takes the ban from
// there. The end in five hours is set for a permanent ban too, so the two states differ in the
// flag alone.
ParamList Ban(bool isPermanent) {
    const auto ban = UserManager::Me()->BannedUser;
    ban->IsPermanent = isPermanent;
    ban->Time = ServerManager::Now().AddHours(5);
    return {};
}

// Both answers get the same action, which only closes the popup; neither leaves the clan.
ParamList Question() {
    const Action close = [] { UIController::Instance()->HidePanel<UIGeneralInfoPopup>(); };
    return {"", "Do you really want to leave the clan?", close, close};
}

// Mixes three currencies, a car's blueprints and an item, so that one popup shows different kinds
// of reward together.
ParamList Rewards() {
    Reward reward;
    reward.AddCurrency(CurrencyType::Soft, 2500);
    reward.AddCurrency(CurrencyType::Hard, 40);
    reward.AddCurrency(CurrencyType::CarKeyBronze, 3);
    reward.AddVehicle(VehicleType::Car_002, 6);
    reward.AddVehicleItemBlueprint(VehicleItemType::Wheel, 3, 2);
    ServerReward grant;
    grant.Reward = reward;
    return {grant};
}

// Entries without a function of their own still use lambdas, as some read the player, who does not
// exist when these objects are built.
const RegisterSample samples[] = {
    {"UISplashMenu", Splash},
    {"UIServerConnectionPopup", SlowConnection},
    {"UICreditsPopup", Credits},
    {"UIGeneralInfoPopup", [] { return ParamList{"Info", "Not enough money"}; }},
    {"UIGeneralInfoPopup question", Question},
    {"UIUserBannedPopup", [] { return Ban(false); }},
    {"UIUserBannedPopup permanent", [] { return Ban(true); }},
    {"UIDialogPopup", [] { return ParamList{4}; }},
    {"UIDownloadAssetsPopup", [] { return ParamList{nullptr, false, true}; }},
    {"UISyncUserPopup", [] { return ParamList{"player-1", "Road Fox", UserManager::Me()}; }},
    {"UIRewardReceivedPopup", Rewards},
};

}  // namespace
}  // namespace vx::drive
