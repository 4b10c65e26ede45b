/*
 * Implements the interfaces through which the player's profile and the services reach the user
 * interface, analytics, the showroom and the device. The lower layers call the objects held in
 * PlayerNeeds and ServiceNeeds, and these pass each call on to the layer above. The classes here
 * keep no state and look up the current instance at each call.
 */
#include "app/Plugs.h"

#include "app/TimeZoneChoice.h"
#include "core/content/AssetManager.h"
#include "engine/platform/Device.h"
#include "player/PlayerNeeds.h"
#include "player/rows/ClanLeagueSaveData.h"
#include "player/rows/LeagueSaveData.h"
#include "screens/showroom/UICar3D.h"
#include "services/ServiceNeeds.h"
#include "services/ServicePayments.h"
#include "services/analytics/Service.h"
#include "services/social/FacebookManager.h"
#include "ui/UIController.h"

namespace vx {
namespace {

// The tasks returned here are those of the panels themselves, so a caller in the profile can wait
// for the player to finish with one. The money popup returns nothing to wait for.
class Prompts final : public PlayerPrompts {
    void ShowNotEnoughMoneyPopup(const Price& price) override {
        UIController::Instance()->ShowNotEnoughMoneyPopup(price);
    }
    Task<> ShowRewardReceivedPopup(Ref<DatabaseChanges> changes, ServerRewardReason reason) override {
        return UIController::Instance()->ShowRewardReceivedPopup(changes, reason);
    }
    Task<> ShowDownloadAssetsPopup(std::vector<std::string> bundles) override {
        return UIController::Instance()->ShowPanelAndWait<UIDownloadAssetsPopup>({bundles, true});
    }
    Task<> ShowRateNowPopup() override { return UIController::Instance()->ShowPanelAndWait<UIRateNowPopup>(); }
    Task<> ShowLeagueLastWeekResult(Ref<LeagueSaveData> week) override {
        return UIController::Instance()->ShowPanelAndWait<UILeagueLastWeekResult>({week});
    }
    Task<> ShowLeagueDivisionChange(LeagueTier lastWeeksTier) override {
        return UIController::Instance()->ShowPanelAndWait<UILeagueLastWeekDivisionChangeMenu>({lastWeeksTier});
    }
    Task<> ShowClanLeagueLastSeasonResult(Ref<ClanLeagueResultSaveData> result) override {
        return UIController::Instance()->ShowPanelAndWait<UIClanLeagueLastSeasonResult>({result});
    }
};

class Host final : public PlayerHost {
    void StartAnalytics(int64_t userId) override { Service::Initialize(std::to_string(userId), ""); }
    // The qualifier is needed: inside the class the plain name finds this method, which would call
    // itself without end.
    void SetTimeZone(int32_t timeZoneId) override { vx::SetTimeZone(timeZoneId); }
    void RefreshShowroom(Ref<VehicleSaveData> selected) override {
        // Without a showroom there is nothing to redraw, and the call does nothing.
        if (const auto showroom = UICar3D::Instance()) showroom->Refresh(selected);
    }
    Task<std::vector<std::string>> GetFriendIds() override {
        std::vector<std::string> ids;
        // If no friend list comes back, the result is an empty list, which the caller cannot tell
        // from having no friends.
        if (const auto friends = co_await FacebookManager::GetFriends())
            for (const auto& person : *friends) ids.push_back(person.FBID);
        co_return ids;
    }
    bool IsAssetBundleLoaded(const std::string& bundle) override { return AssetManager::IsAssetBundleLoaded(bundle); }
    void OpenWebAddress(const std::string& url) override { Device::OpenAddress(url); }
};

class InterfaceForServices final : public ServiceHost {
    void SetInputEnabled(bool enabled) override { UIController::Instance()->SetInputEnabled(enabled); }
    Task<> ShowInfoPopupAndWait(std::string message) override {
        return UIController::Instance()->ShowInfoPopupAndWait(std::move(message));
    }
};

}  // namespace

// Has to run before anything uses these slots. The Launcher calls it before it loads the splash
// scene, and thus before the first Game exists.
void PlugInNeeds() {
    ServiceNeeds::Host = MakeRef<InterfaceForServices>();
    PlayerNeeds::Payments = MakeRef<ServicePayments>();
    PlayerNeeds::Prompts = MakeRef<Prompts>();
    PlayerNeeds::Host = MakeRef<Host>();
}

}  // namespace vx
