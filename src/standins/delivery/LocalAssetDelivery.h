/// Stands in for the store's asset delivery: a download is a copy from the installed content into the player's data
/// folder, a piece each frame.
#pragma once

#include <set>

#include "base/Files.h"
#include "core/content/AssetDelivery.h"

namespace vx {

class LocalAssetDelivery final : public AssetDelivery {
public:
    explicit LocalAssetDelivery(Path storeFolder = Files::ContentFolder() / "ondemand",
                                Path downloadFolder = Files::DataFolder() / "bundles");

    /// A copy that differs from the store's bundle, by age or by damage, does not count and is downloaded again.
    bool IsDownloaded(const std::string& bundleName) override;
    Task<std::optional<std::int64_t>> QueryDownloadSize(std::string bundleName) override;
    Task<Ref<Bundle>> Retrieve(std::string bundleName, Delegate<void(float)> onProgress) override;

    /// While set, size queries fail and downloads break off. What has been downloaded still opens.
    bool IsFailing = false;
    /// For each download, in the real time of `Clock`.
    double BytesPerSecond = 64 << 20;

private:
    Task<> Download(std::string bundleName, Delegate<void(float)> onProgress);
    Path InStore(const std::string& bundleName) const { return storeFolder / (bundleName + ".zip"); }
    Path CopyOf(const std::string& bundleName) const { return downloadFolder / (bundleName + ".zip"); }

    Path storeFolder;
    Path downloadFolder;
    /// The copies that this run has made, or compared with the store's.
    std::set<std::string> upToDate;
};

}  // namespace vx
