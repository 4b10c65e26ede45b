/*
 * Builds addresses in the content storage and downloads the two info files from it. Both public
 * downloaders share one template, which turns a missing response, a failed lookup or an unreadable
 * body into an empty result, so that callers decide about retries.
 */
#include "server/ContentStorage.h"

#include "base/Http.h"
#include "base/Log.h"
#include "base/Network.h"
#include "base/Settings.h"

namespace vx {
namespace {

constexpr std::chrono::seconds InfoTimeout{10};

// Info has to supply StoragePath and a static Parse that takes the body.
template <class Info>
Task<std::optional<Info>> Download() {
    try {
        const std::string url = ContentStorage::AddressOf(Info::StoragePath);
        const std::string hostName = Network::HostOf(url);
        const std::string address = co_await Network::ResolveIPv4(hostName);
        // The connection goes to the resolved IPv4 address, while the URL and the Host header keep
        // the name.
        const HttpResponse reply = co_await Http::Send(
            {.Url = url, .Headers = {{"Host", hostName}}, .ConnectTo = address, .Timeout = InfoTimeout});
        if (reply.Timing.Total > SlowRequestSeconds) Log::Error("Slow request: \n{}", reply.Timing.Summary());
        if (reply.HasResponse()) co_return Info::Parse(reply.Body);
        Log::Error("Failed to download info file.\n{}", reply.Error);
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    co_return std::nullopt;
}

}  // namespace

std::string JoinAddress(std::string_view baseAddress, std::string_view path) {
    // "base/" with "/file" gives "base/file"; an empty path gives "base/".
    if (baseAddress.ends_with('/')) baseAddress.remove_suffix(1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}/{}", baseAddress, path);
}

std::string ContentStorage::AddressOf(std::string_view path) {
    return JoinAddress(Settings::Get("ContentStorageAddress"), path);
}

Task<std::optional<ClientInfo>> ClientInfoDownloader::DownloadInfo() {
    return Download<ClientInfo>();
}

Task<std::optional<ServerInfo>> ServerInfoDownloader::DownloadInfo() {
    return Download<ServerInfo>();
}

}  // namespace vx
