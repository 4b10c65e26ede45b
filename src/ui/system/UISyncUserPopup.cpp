/*
 * Puts two account summaries side by side, the other account's from the parameters and this
 * device's from UserManager, and turns the player's choice into one server command. Restoring logs
 * in by the social id; continuing ties that id to the current account. Either way the popup closes
 * once the command has returned.
 */
#include "ui/system/UISyncUserPopup.h"

#include "base/Settings.h"
#include "core/plain/FormatUtil.h"
#include "data/arenas/ArenaData.h"
#include "data/social/LeagueTierData.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "services/push/FirebaseHandler.h"

namespace vx {

VX_COMPONENT(UIAccountSummary);
VX_COMPONENT(UISyncUserPopup);

void UIAccountSummary::Set(UserData& account, DateTime serverTime) {
    const ArenaData& arena = *account.GetHighestArenaData();
    txtArena->SetText(fmt::format("{}. {}", static_cast<int>(arena.Type), arena.GetName()));
    txtLogin->SetText(Device::ShortDate(account.UserSaveData->LastLoginDate));
    txtGold->SetText(FormatUtil::FormatNumber(account.GetCurrency(CurrencyType::Soft)->Amount, false));
    txtGem->SetText(FormatUtil::FormatNumber(account.GetCurrency(CurrencyType::Hard)->Amount, false));
    // The league's week is found by the server's time, not by the device's clock.
    const auto week = account.GetLeagueSaveData(LeagueTierData::GetActualSeed(serverTime));
    const LeagueTierData* division = week->GetLeagueTierData();
    // An account may have no division in that week, and then shows an empty text.
    txtDivision->SetText(division ? division->GetName() : "");
}

void UISyncUserPopup::InitComponents() {
    newSocialUserId = paramList.Get<std::string>(0);
    newSocialUserName = paramList.Get<std::string>(1);
    const auto otherUserData = paramList.Get<Ref<UserData>>(2);
    // Kept for OnSavedUser, which runs long after the parameters were read.
    lastVersion = otherUserData->UserSaveData->Version;

    savedUser->Set(*otherUserData, ServerManager::Now());
    currentUser->Set(*UserManager::Me(), ServerManager::Now());
    btnRestore->Click = {this, &UISyncUserPopup::OnSavedUser};
    btnContinue->Click = {this, &UISyncUserPopup::OnCurrentUser};
}

Task<> UISyncUserPopup::OnSavedUser() {
    // An account that carries no version counts as 1.0.0.
    LocalUserData::SavedVersion.Set(lastVersion.empty() ? "1.0.0" : lastVersion);
    // Fetched first, because the log-in sends it along.
    const std::string pushToken = co_await FirebaseHandler::Instance()->GetPushNotificationToken_Async();
    co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_loginBySocialUserId,
        {newSocialUserId, Settings::Get("ApplicationVersion"), LocalUserData::Platform, pushToken});
    Close();
}

Task<> UISyncUserPopup::OnCurrentUser() {
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_setSocialUserId,
                                                   {newSocialUserId, newSocialUserName});
    Close();
}

}  // namespace vx
