/// Questions about this machine: its applications and its address.
#pragma once

#include <string>

namespace vx {

namespace OSUtils {
/// Whether the desktop has an application entry of that id.
bool IsAppInstalled(const std::string& packageId);
/// In the social network's application when that is installed, else on its web site.
void OpenFacebookPage(const std::string& pageId);
}  // namespace OSUtils

namespace NetUtils {
/// The first IPv4 address of this machine's name, or empty. Throws NetworkError when the name cannot be looked up.
std::string GetLocalIPAddress();
}  // namespace NetUtils

}  // namespace vx
