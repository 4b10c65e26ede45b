/*
 * Loads the client-info file and answers from it which server version fits this client. UpdateInfo
 * tries the copy in the preferences if allowed, otherwise downloads, and raises OnInfoUpdated
 * either way, even when a reload gave up and the earlier file stands.
 */
#include "server/ClientInfoManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Preferences.h"
#include "base/ProcessWide.h"
#include "base/Scheduler.h"
#include "server/ContentStorage.h"

namespace vx {
namespace {

constexpr const char* CacheKey = "Cached_CI";
constexpr auto FirstPause = 1s;
constexpr auto LongestPause = 10s;
constexpr int MaxReloadAttempts = 3;

}  // namespace

ClientInfoManager* ClientInfoManager::Instance() {
    return ProcessWide::Single<ClientInfoManager>().Get();
}

std::optional<std::string> ClientInfoManager::GetServerVersion() const {
    return clientInfo ? clientInfo->GetServerVersionForClientVersion(CLIENT_VERSION) : std::nullopt;
}

Task<> ClientInfoManager::UpdateInfo(bool mayUseCache) {
    if (!mayUseCache || !LoadCachedCopy()) co_await Download();
    OnInfoUpdated.Raise();
}

// Each false return leaves clientInfo as it was, so UpdateInfo can simply go on to the download.
bool ClientInfoManager::LoadCachedCopy() {
    const std::string json = Preferences::GetString(CacheKey);
    if (json.empty()) return false;
    try {
        auto cached = FromJson<ClientInfo>(json, CacheKey);
        // A copy that forces an update is never trusted, or mending the file in the storage would reach nobody.
        if (!cached.GetServerVersionForClientVersion(CLIENT_VERSION)) return false;
        clientInfo = std::move(cached);
        return true;
    } catch (const JsonError& failure) {
        Log::Exception(failure);
        return false;
    }
}

Task<> ClientInfoManager::Download() {
    auto pause = FirstPause;
    for (int attempts = 1;; ++attempts) {
        if (auto downloaded = co_await ClientInfoDownloader::DownloadInfo()) {
            // Serialised before the move below empties the value.
            Preferences::SetString(CacheKey, ToJson(*downloaded));
            clientInfo = std::move(downloaded);
            co_return;
        }
        // With a file in hand, the third failure ends the reload, after pauses of 1 and 2 s.
        // Without one the loop goes on, pausing 1, 2, 4, 8 and then 10 s each time.
        if (HasInfo() && attempts >= MaxReloadAttempts) co_return;
        co_await Delay(pause);
        pause = std::min(pause * 2, LongestPause);
    }
}

}  // namespace vx
