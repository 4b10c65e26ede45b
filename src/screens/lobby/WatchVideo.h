/// The rewarded video as the lobby's buttons need it.
#pragma once

#include "player/UserManager.h"
#include "services/ads/AdManager.h"

namespace vx {

/// True when it was watched to the end, and the player who began it is still logged in.
inline Task<bool> WatchVideo(AdPlacement placement) {
    const auto me = UserManager::Me();
    const AdManager::ResponseCode result = co_await AdManager::Instance()->ShowAd(placement);
    co_return result == AdManager::ResponseCode::Success&& me.IsAlive();
}

}  // namespace vx
