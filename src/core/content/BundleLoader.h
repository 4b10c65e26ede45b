/// Knows how each content bundle is delivered and how large its download is, and keeps one load job for each bundle.
/// All of it outlives a restart of the client.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/content/BundleLoaderJob.h"
#include "core/plain/BundleRecord.h"

namespace vx::BundleLoader {

/// Says which bundles exist and who delivers them. Without a delivery only the install-time bundles can be loaded.
void Configure(std::vector<BundleRecord> bundles, Ref<AssetDelivery> delivery);
const std::vector<BundleRecord>& Records();

/// Asks the store for the download sizes; true when the list is complete.
Task<bool> Init();
/// The bundle's running job, or a new one that the caller starts; empty for an unknown name.
Ref<BundleLoaderJob> LoadBundle(const std::string& bundleName);
bool IsBundleDownloaded(const std::string& bundleName);
/// In bytes, as of the last `Init`; 0 for a bundle that needed no download then.
std::int64_t GetDownloadSize(const std::string& bundleName);
bool IsBusy();

}  // namespace vx::BundleLoader
