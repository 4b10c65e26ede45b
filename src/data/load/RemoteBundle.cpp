/*
 * Fetches a small listing for the server version, derives a cache file name from the hash in it,
 * and downloads the bundle if that file does not exist yet. A failed listing, a bad hash or a
 * failed download is logged and yields nothing.
 */
#include "data/load/RemoteBundle.h"

#include "base/Http.h"
#include "base/Json.h"
#include "base/Log.h"
#include "data/DataBase.h"

namespace vx {

namespace {

// 16 bytes are 32 hex digits.
constexpr size_t HashBytes = 16;
constexpr std::chrono::seconds DownloadTimeout(99999);

struct BundleInfo {
    std::string hash;
    std::string url;
};
BOOST_DESCRIBE_STRUCT(BundleInfo, (), (hash, url))

/// The hash becomes part of a file name, so nothing but its digits may pass.
Path CachedFile(const BundleInfo& info) {
    const auto hash = FromHex(info.hash);
    if (!hash || hash->size() != HashBytes) throw std::runtime_error("BundleInfo.json: hash is no 128-bit hash");
    // The name is built from the decoded bytes, not from the received text. A new hash gives a new
    // name, so a changed bundle does not hit the old cache file.
    return Files::DataFolder() / "cache" / fmt::format("{}-{}.zip", DataBase::BundleName, ToHex(*hash));
}

}  // namespace

// The strings are taken by value because the coroutine still uses them after it has been
// suspended.
Task<std::optional<Path>> LoadRemoteBundle(std::string storageAddress, std::string serverVersion) {
    const HttpResponse listing =
        co_await Http::Get(fmt::format("{}Balance/{}/Android/BundleInfo.json", storageAddress, serverVersion));
    if (!listing.IsOk()) {
        Log::Error("No custom database bundle");
        co_return std::nullopt;
    }
    try {
        const auto info = FromJson<BundleInfo>(listing.Body, "BundleInfo.json");
        const Path file = CachedFile(info);
        if (exists(file)) co_return file;

        const HttpResponse bundle = co_await Http::Send({.Url = storageAddress + info.url, .Timeout = DownloadTimeout});
        if (!bundle.IsOk()) throw std::runtime_error("The custom database bundle cannot be downloaded");
        Files::Write(file, bundle.Body);
        co_return file;
    } catch (const std::runtime_error& failure) {
        Log::Exception(failure);
        co_return std::nullopt;
    }
}

}  // namespace vx
