/// Host names, and what kind of network the device is on.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Task.h"

namespace vx {

class NetworkError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class NetworkReachability { NotReachable, CarrierData, LocalNetwork };

namespace Network {

/// The dotted text of the host's first IPv4 address, or empty when it has none. Throws NetworkError when the name
/// cannot be looked up. Blocks; the game's frames use `ResolveIPv4`.
std::string LookUpIPv4(const std::string& host);
/// Looks up on another thread. A host without an IPv4 address fails with NetworkError too.
Task<std::string> ResolveIPv4(std::string host);
int PendingLookUps();

/// The host of an address such as "https://example.org:8443/User"; empty when the text is no address.
std::string HostOf(const std::string& url);
bool IsLoopback(std::string_view host);

/// A game server on this machine needs no network, and counts as being on the local one.
NetworkReachability Reachability();
/// Overrides the answer; none goes back to asking the system.
void SetReachability(std::optional<NetworkReachability> reachability);

}  // namespace Network
}  // namespace vx
