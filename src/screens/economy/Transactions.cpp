/*
 * Wraps the ad, server and popup calls that the screens share, so that a caller has a single
 * result to act on.
 */
#include "screens/economy/Transactions.h"

#include "player/UserManager.h"
#include "services/ads/AdManager.h"
#include "ui/UIController.h"

namespace vx {

bool Succeeded(const Ref<ServerResponse>& response) {
    return response && !response->HasError();
}

Task<bool> WatchVideo(AdPlacement placement) {
    // Taken before the wait: if this player object is gone when the ad ends, even a successful
    // answer counts as false.
    const auto me = UserManager::Me();
    const auto answer = co_await AdManager::Instance()->ShowAd(placement);
    co_return answer == AdManager::ResponseCode::Success&& me.IsAlive();
}

Task<bool> WatchFreeCoinVideo() {
    if (!co_await WatchVideo(AdPlacement::FREE_COIN_VIDEO)) co_return false;
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_showFreeCoinVideo, {});
    co_return true;
}

Task<> PresentRewards(Ref<ServerResponse> response, ServerRewardReason reason) {
    if (!Succeeded(response) || !UserManager::Me()) return {};
    return UIController::Instance()->ShowRewardReceivedPopup(response->DatabaseChanges, reason);
}

NotEnoughMoneyAction OfferMoreMoney(Action retry) {
    // The closure keeps its own copy of `retry`, since it runs after this call has returned.
    return [retry](const Price& price) { UIController::Instance()->ShowNotEnoughMoneyPopup(price, retry); };
}

}  // namespace vx
