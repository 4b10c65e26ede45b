#include "core/content/BundleLoader.h"

#include <algorithm>
#include <map>

#include "base/ProcessWide.h"

namespace vx::BundleLoader {
namespace {

/// For all bundles of one `Init` together.
constexpr int MaxSizeRetries = 5;
/// Not zero, so that progress bars still have something to count.
constexpr std::int64_t UnknownSize = 10;

struct AssetBundleInfo {
    std::int64_t fileSize = 0;
};

/// The bundles that had to be downloaded at the last `Init`, by name.
struct AssetBundleListInfo {
    std::map<std::string, AssetBundleInfo> assetBundleDatas;
};

struct State {
    std::vector<BundleRecord> Bundles;
    Ref<AssetDelivery> Delivery;
    std::map<std::string, Ref<BundleLoaderJob>> LoadJobs;
    AssetBundleListInfo BundleListInfo;
};

[[clang::no_destroy]] State state;
[[maybe_unused]] const bool isKept = ProcessWide::Kept(state);

const BundleRecord* FindRecord(const std::string& bundleName) {
    const auto found = std::find_if(state.Bundles.begin(), state.Bundles.end(),
                                    [&](const BundleRecord& record) { return record.Name == bundleName; });
    return found == state.Bundles.end() ? nullptr : &*found;
}

}  // namespace

void Configure(std::vector<BundleRecord> bundles, Ref<AssetDelivery> delivery) {
    state.Bundles = std::move(bundles);
    state.Delivery = std::move(delivery);
}

const std::vector<BundleRecord>& Records() {
    return state.Bundles;
}

Task<bool> Init() {
    state.BundleListInfo = {};
    const std::vector<BundleRecord> bundles = state.Bundles;
    int failures = 0;
    for (const BundleRecord& record : bundles) {
        if (!state.Delivery || IsBundleDownloaded(record.Name)) continue;
        auto size = co_await state.Delivery->QueryDownloadSize(record.Name);
        while (!size && ++failures <= MaxSizeRetries) size = co_await state.Delivery->QueryDownloadSize(record.Name);
        state.BundleListInfo.assetBundleDatas[record.Name] = {size.value_or(UnknownSize)};
    }
    co_return true;
}

Ref<BundleLoaderJob> LoadBundle(const std::string& bundleName) {
    if (const auto running = state.LoadJobs.find(bundleName); running != state.LoadJobs.end()) return running->second;
    const BundleRecord* record = FindRecord(bundleName);
    if (!record || !IsNamed(record->Type)) return nullptr;

    Ref<BundleLoaderJob> job;
    if (record->Type == BundleType::InstallTime)
        job = MakeRef<BundleLoaderJobInstallTime>(bundleName);
    else
        job = MakeRef<BundleLoaderJobOnDemand>(bundleName, state.Delivery);
    const auto forget = [bundleName] { state.LoadJobs.erase(bundleName); };
    job->OnLoadComplete.Add(forget);
    job->OnLoadFailed.Add(forget);
    return state.LoadJobs[bundleName] = job;
}

bool IsBundleDownloaded(const std::string& bundleName) {
    const BundleRecord* record = FindRecord(bundleName);
    if (record && record->Type == BundleType::InstallTime) return true;
    return state.Delivery && state.Delivery->IsDownloaded(bundleName);
}

std::int64_t GetDownloadSize(const std::string& bundleName) {
    const auto& listed = state.BundleListInfo.assetBundleDatas;
    const auto info = listed.find(bundleName);
    return info == listed.end() ? 0 : info->second.fileSize;
}

bool IsBusy() {
    return !state.LoadJobs.empty();
}

}  // namespace vx::BundleLoader
