#include "server/InstallationSecret.h"

#include "base/Log.h"
#include "base/Preferences.h"
#include "core/plain/SecuredPlayerPrefs.h"
#include "server/protocol/Wire.h"

namespace vx {
namespace {

constexpr const char* SecretKey = "isec";
constexpr const char* UnreadableSecretKey = "isec_unreadable";

std::string ReadSecret() {
    try {
        return SecuredPlayerPrefs::GetString(SecretKey);
    } catch (const CryptoError&) {
        // The entry is the only key to the account, and may read again under other cipher settings.
        Log::Error("The installation's secret cannot be read; it is set aside as \"{}\"", UnreadableSecretKey);
        Preferences::SetString(UnreadableSecretKey, Preferences::GetString(SecretKey));
        return "";
    }
}

}  // namespace

std::string GetInstallationSecret() {
    std::string secret = ReadSecret();
    if (secret.empty()) {
        secret = ToHex(Crypto::RandomBytes(Wire::SecretSize));
        SecuredPlayerPrefs::SetString(SecretKey, secret);
    }
    return secret;
}

}  // namespace vx
