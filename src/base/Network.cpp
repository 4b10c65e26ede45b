/*
 * Finds a host's IPv4 address without blocking frames, and tells what kind of network the device
 * is on. ResolveIPv4 starts LookUpIPv4 on a detached thread and polls its future once a frame; an
 * error thrown on that thread comes out in the awaiting task. Reachability goes by the override
 * first, then by whether the configured server is on this machine, and only then by the system's
 * interfaces. The count of look-ups is atomic because the detached threads lower it.
 */
#include "base/Network.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <atomic>
#include <future>
#include <thread>

#include "base/Scheduler.h"
#include "base/ScopeExit.h"
#include "base/Settings.h"

namespace vx::Network {
namespace {

std::atomic<int> pendingLookUps = 0;
std::optional<NetworkReachability> reachabilityOverride;

/// The thread is left to itself, so that a resolver that hangs cannot hold up quitting.
std::future<std::string> StartLookUp(std::string host) {
    // The future of a packaged_task does not wait in its destructor, as one from std::async would,
    // so dropping the awaiting task does not block either.
    std::packaged_task lookUp([host = std::move(host)] { return LookUpIPv4(host); });
    auto answer = lookUp.get_future();
    ++pendingLookUps;
    std::thread([lookUp = std::move(lookUp)]() mutable {
        lookUp();
        // The answer is ready before the count falls, so a finished look-up may still be counted
        // for a moment.
        --pendingLookUps;
    }).detach();
    return answer;
}

NetworkReachability AskInterfaces() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    const ScopeExit release([&] { freeifaddrs(interfaces); });

    auto best = NetworkReachability::NotReachable;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        if (family != AF_INET && family != AF_INET6) continue;
        if (!(each->ifa_flags & IFF_RUNNING) || (each->ifa_flags & IFF_LOOPBACK)) continue;
        const bool isMobileModem = std::string_view(each->ifa_name).starts_with("ww");
        // One running interface that is not a modem settles the answer; CarrierData is left only
        // when modems alone pass the tests above.
        if (!isMobileModem) return NetworkReachability::LocalNetwork;
        best = NetworkReachability::CarrierData;
    }
    return best;
}

}  // namespace

std::string LookUpIPv4(const std::string& host) {
    // Both families are asked for, so that a host with only IPv6 addresses gives an empty text and
    // not a look-up error.
    const addrinfo wanted{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* answers = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &answers))
        throw NetworkError("Cannot look up \"" + host + "\": " + gai_strerror(error));
    const ScopeExit release([&] { freeaddrinfo(answers); });

    for (const addrinfo* answer = answers; answer; answer = answer->ai_next) {
        if (answer->ai_family != AF_INET) continue;
        char dotted[INET_ADDRSTRLEN];
        return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(answer->ai_addr)->sin_addr, dotted,
                         sizeof dotted);
    }
    return "";
}

Task<std::string> ResolveIPv4(std::string host) {
    auto answer = StartLookUp(host);
    do co_await NextFrame();
    while (answer.wait_for(0s) != std::future_status::ready);

    std::string address = answer.get();
    if (address.empty()) throw NetworkError("\"" + host + "\" has no IPv4 address");
    co_return address;
}

int PendingLookUps() {
    return pendingLookUps;
}

std::string HostOf(const std::string& url) {
    CURLU* parsed = curl_url();
    char* host = nullptr;
    const ScopeExit release([&] {
        curl_free(host);
        curl_url_cleanup(parsed);
    });
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
    return host ? host : "";
}

bool IsLoopback(std::string_view host) {
    in_addr address{};
    if (inet_pton(AF_INET, std::string(host).c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // HostOf leaves the brackets on an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

NetworkReachability Reachability() {
    if (reachabilityOverride) return *reachabilityOverride;
    const std::string server = Settings::Get("GameServerAddress");
    return server.empty() || IsLoopback(HostOf(server)) ? NetworkReachability::LocalNetwork : AskInterfaces();
}

void SetReachability(std::optional<NetworkReachability> reachability) {
    reachabilityOverride = reachability;
}

}  // namespace vx::Network
