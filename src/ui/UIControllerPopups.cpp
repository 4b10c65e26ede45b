/// The controller's shared popups, and the presentation of rewards.

#include "base/Scheduler.h"
#include "data/rewards/Price.h"
#include "player/UserManager.h"
#include "race/visual/VehicleShots.h"
#include "server/protocol/DatabaseChanges.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {
namespace {

/// Lets the main menu's interface leave before a celebration begins.
constexpr auto ClearScreenTime = 200ms;

}  // namespace

Task<> UIController::ShowInfoPopupAndWait(std::string message) {
    // Passes no actions, unlike the variant with two buttons below.
    return ShowPanelAndWait<UIGeneralInfoPopup>({"", message});
}

Task<> UIController::ShowPopupOkCancelAndWait(std::string message, Action onYes, Action onNo) {
    return ShowPanelAndWait<UIGeneralInfoPopup>({"", message, onYes, onNo});
}

void UIController::ShowNotEnoughMoneyPopup(const Price& price, Action onSuccess) {
    using enum CurrencyType;
    // A price in several currencies leads to the one that is lacking.
    const auto me = UserManager::Me();
    // Falls back to the whole price when there is no player, or when the player can in fact pay
    // it.
    const Price missing = me && !me->HasPrice(price) ? me->GetRemainingPrice(price) : price;
    // The order decides when several currencies are lacking: Soft comes before Hard, and Hard
    // before the keys. A price in Soft and Hard of which only Hard is short leads to the gem
    // popup. The popups receive the full price, not the missing part.
    if (missing.HasType(Soft))
        ShowPanel<UINotEnoughGoldPopup>({price, onSuccess});
    else if (missing.HasType(Hard))
        ShowPanel<UINotEnoughGemPopup>({price});
    else if (missing.HasType(CarKeyBronze) || missing.HasType(CarKeySilver) || missing.HasType(CarKeyGold))
        JumpToShop(ShopOpenType::Bundles);
    else
        ShowPanel<UIGeneralInfoPopup>({"INFO", "Not enough money"});
}

void UIController::JumpToShop(ShopOpenType tab) {
    // A shop already in the stack only changes its tab and is not shown a second time.
    if (const auto shop = GetPanel<ShopRole>())
        shop->JumpToTab(tab);
    else
        ShowPanel<UIShopMenu>({tab});
}

Task<> UIController::ShowRewardReceivedPopup(ServerReward reward) {
    return ShowPanelAndWait<UIRewardReceivedPopup>({reward});
}

Task<> UIController::ShowChestOpenMenu(ServerChestReward reward) {
    return ShowPanelAndWait<UIChestOpenMenu>({reward});
}

// Plays in a fixed order: the reward list, the cars from it, then each chest followed by its own
// cars. Each step is awaited, so no two of them overlap.
Task<> UIController::ShowRewardReceivedPopup(Ref<DatabaseChanges> changes, ServerRewardReason reason) {
    // Lives as long as this coroutine, so tutorials stay suspended through all the waits and
    // resume on every way out.
    const TutorialManager::Suspension noTutorials;
    if (const auto reward = changes->GetReward(reason);
        reward && reward->Reward && reward->Reward->GetRewardCount() > 0) {
        co_await HidePanelAsync<UIChestInfoPopup>();
        co_await ShowRewardReceivedPopup(*reward);
        co_await ShowVehcileRewards(reward->Reward->Vehicles);
    }
    if (const auto chests = changes->GetChestReward(reason); chests && !chests->empty()) {
        co_await HidePanelAsync<UIChestInfoPopup>();
        for (const ServerChestReward& chest : *chests) {
            // The player may be gone after the previous chest was shown. Leaving here skips the
            // mark below.
            if (!UserManager::Me()) co_return;
            co_await ShowChestOpenMenu(chest);
            co_await ShowVehcileRewards(chest.ChestReward.Vehicles);
        }
    }
    // Set only after everything has been presented, and also when there was nothing to present for
    // this reason.
    changes->AddShowedReward(reason);
}

Task<> UIController::ShowVehcileRewards(std::vector<VehicleReward> cars) {
    const auto me = UserManager::Me();
    if (cars.empty() || !me) co_return;
    co_await me->DownloadNeededAssets();
    // Checked again because the download may have outlasted the player's data.
    if (me->IsAlive()) co_await VehicleShots::Instance()->StartShots();
    for (const VehicleReward& reward : cars) {
        const auto car = me->GetVehicle(reward.VehicleType);
        // Cars that this reward did not just unlock get no animation, judged with the number of
        // blueprints it granted.
        if (!me->IsAlive() || !car->IsJustUnlocked(reward.BlueprintAmount)) continue;
        co_await ShowCarUnlockAnim(car);
        // The car already selected is not flagged as new.
        if (me->GetSelectedVehicle()->Type != car->Type) me->AddNewCarFlag(car->Type);
    }
}

Task<> UIController::ShowCarUnlockAnim(Ref<VehicleSaveData> car) {
    HideMainMenuGUI();
    co_await Delay(ClearScreenTime);
    // Taken after the delay, so that it reflects the panels open now. Only those switched on are
    // kept, because every panel in this list is shown again afterwards, and one that was off
    // before must stay off.
    std::vector<Ref<UIPanelBase>> hidden = panels;
    std::erase_if(hidden, [](const auto& panel) { return !panel.IsAlive() || !panel->Owner()->IsActiveSelf(); });
    for (const auto& panel : hidden) panel->FakeHide();
    co_await ShowUncovered(PanelName<UICarUnlockedAnimPopup>(), car, hidden);
}

Task<> UIController::ShowCarLevelUpAnim(Ref<VehicleSaveData> car) {
    HideMainMenuGUI();
    // Closing them the usual way would activate the main menu, and so bring its buttons back.
    co_await DestroyAllExcept({PanelName<UIMainMenu>(), PanelName<UITopBar>(), PanelName<UICarComparePopup>(),
                               PanelName<UICarSelectMenu>(), PanelName<UIImportCarsMenu>()});
    // Only these three are hidden and brought back. The main menu and the top bar are spared above
    // but left as they are.
    std::vector hidden{FindPanel<UICarComparePopup>(), FindPanel<UICarSelectMenu>(), FindPanel<UIImportCarsMenu>()};
    // Panels that are not open were found as empty references, which must go before the loop below
    // uses them.
    std::erase(hidden, nullptr);
    for (const auto& panel : hidden) panel->FakeHide();
    co_await Delay(ClearScreenTime);
    co_await ShowUncovered(PanelName<UICarLevelUpAnimPopup>(), car, hidden);
}

// Plays the animation popup to its end and then undoes the FakeHide that the caller applied to the
// panels in the list.
Task<> UIController::ShowUncovered(std::string className, Ref<VehicleSaveData> car,
                                   std::vector<Ref<UIPanelBase>> hidden) {
    // A restart during the wait leaves no car to celebrate.
    if (UserManager::Me()) co_await ShowAndWait(className, {car});
    // Runs even when the animation was skipped, so the panels do not stay hidden. Some may have
    // been destroyed during the wait.
    for (const auto& panel : hidden)
        if (panel.IsAlive()) panel->FakeShow();
}

void UIController::HideMainMenuGUI() {
    if (const auto mainMenu = GetPanel<MainMenuRole>()) mainMenu->ShowGUI(false);
}

}  // namespace vx
