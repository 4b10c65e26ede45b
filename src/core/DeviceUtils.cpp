/*
 * Looks for desktop entries in the XDG data folders, uses that to choose between an application
 * link and a web address from the settings, and looks up this machine's address by its host name.
 */
#include "core/DeviceUtils.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "base/Network.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/platform/Device.h"

namespace vx {
namespace {

// A variable that is set but empty counts as unset.
std::string VariableOr(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

bool OSUtils::IsAppInstalled(const std::string& packageId) {
    const std::string folders = VariableOr("XDG_DATA_HOME", VariableOr("HOME", "") + "/.local/share") + ":" +
                                VariableOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    // With an error code, a folder that cannot be examined counts as lacking the entry instead of
    // throwing.
    std::error_code ignored;
    for (const Path folder : text::Split(folders, ':'))
        if (std::filesystem::exists(folder / "applications" / (packageId + ".desktop"), ignored)) return true;
    return false;
}

void OSUtils::OpenFacebookPage(const std::string& pageId) {
    const bool hasApp = IsAppInstalled(Settings::Get("SocialAppPackage"));
    Device::OpenAddress(Settings::Get(hasApp ? "SocialAppPageLink" : "SocialWebPageAddress") + text::UrlEncode(pageId));
}

std::string NetUtils::GetLocalIPAddress() {
    // The spare zero byte keeps the name terminated even at full length.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, HOST_NAME_MAX) != 0) throw NetworkError("This machine has no host name");
    return Network::LookUpIPv4(name);
}

}  // namespace vx
