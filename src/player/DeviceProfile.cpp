#include "player/DeviceProfile.h"

#include "base/Log.h"
#include "core/plain/SecuredPlayerPrefs.h"
#include "server/ClientInfoManager.h"

namespace vx {
namespace {

/// Each environment has its own accounts.
const char* UserIdKey() {
    return ClientInfoManager::GetServerEnvironment() == ServerInfo::ServerEnvironment::DEV ? "ui1" : "ui2";
}

}  // namespace

int64_t DeviceProfile::SavedUserIdPreference::Get() const {
    try {
        return SecuredPlayerPrefs::GetLong(UserIdKey());
    } catch (const CryptoError& failure) {
        Log::Exception(failure);
        // The next log-in overwrites the entry, which may yet be of use to the support desk.
        Preferences::SetString(std::string(UserIdKey()) + "_unreadable", Preferences::GetString(UserIdKey()));
        return 0;  // The log-in still finds the account by the installation's secret.
    }
}

void DeviceProfile::SavedUserIdPreference::Set(int64_t userId) const {
    SecuredPlayerPrefs::SetLong(UserIdKey(), userId);
}

}  // namespace vx
