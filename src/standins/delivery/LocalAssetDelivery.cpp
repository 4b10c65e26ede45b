/*
 * Delivers bundles by copying them from a store folder to a download folder at a limited pace,
 * then opening the copy. `Retrieve` downloads only when `IsDownloaded` finds no matching copy.
 * `upToDate` remembers the names already matched, which spares repeated comparisons.
 */
#include "standins/delivery/LocalAssetDelivery.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Scheduler.h"

namespace vx {
namespace {

std::optional<std::int64_t> SizeOf(const Path& file) {
    // With an error code `file_size` does not throw, so a missing file gives an empty result.
    std::error_code error;
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file, error));
    return error ? std::nullopt : std::optional(size);
}

bool HaveSameBytes(const Path& a, const Path& b) {
    try {
        // Sizes are compared first, so contents are read only when they agree.
        return SizeOf(a) == SizeOf(b) && Files::ReadText(a) == Files::ReadText(b);
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

LocalAssetDelivery::LocalAssetDelivery(Path storeFolder, Path downloadFolder)
    : storeFolder(std::move(storeFolder)), downloadFolder(std::move(downloadFolder)) {}

bool LocalAssetDelivery::IsDownloaded(const std::string& bundleName) {
    // Tested even for remembered names, since the copy may have been deleted since.
    if (!SizeOf(CopyOf(bundleName))) return false;
    if (!upToDate.contains(bundleName) && !HaveSameBytes(CopyOf(bundleName), InStore(bundleName))) return false;
    upToDate.insert(bundleName);
    return true;
}

Task<std::optional<std::int64_t>> LocalAssetDelivery::QueryDownloadSize(std::string bundleName) {
    co_return IsFailing ? std::nullopt : SizeOf(InStore(bundleName));
}

Task<Ref<Bundle>> LocalAssetDelivery::Retrieve(std::string bundleName, Delegate<void(float)> onProgress) {
    try {
        if (!IsDownloaded(bundleName)) co_await Download(bundleName, onProgress);
        co_return Bundle::Open(CopyOf(bundleName));
    } catch (const FileError& error) {
        // Forgets the name, so the next attempt compares the files afresh.
        upToDate.erase(bundleName);
        Log::Warning("The bundle '{}' was not delivered: {}", bundleName, error.what());
    }
    co_return nullptr;
}

Task<> LocalAssetDelivery::Download(std::string bundleName, Delegate<void(float)> onProgress) {
    const Bytes bundle = Files::ReadBytes(InStore(bundleName));
    const auto size = static_cast<double>(bundle.size());
    Files::AtomicWriter copy(CopyOf(bundleName));
    // `received` keeps fractions, and both ends of a piece are cut to whole bytes, so none is lost
    // or doubled. For 1000 bytes at 300.5 a frame the pieces are 300, 301, 300 and 99. An empty
    // bundle skips the loop and reports no progress.
    for (double received = 0; received < size;) {
        co_await NextFrame();
        // Tested every frame, so a failure switched on midway stops the download before `Commit`.
        if (IsFailing) throw FileError(InStore(bundleName), "the store does not answer");
        const auto from = static_cast<size_t>(received);
        received = std::min(size, received + BytesPerSecond * Clock::UnscaledDeltaTime());
        copy.Append(ByteView(bundle).subspan(from, static_cast<size_t>(received) - from));
        onProgress(static_cast<float>(received / size));
    }
    copy.Commit();
    upToDate.insert(bundleName);
}

}  // namespace vx
