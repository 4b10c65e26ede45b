/// The store's delivery of the content bundles that do not come with the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "base/Task.h"
#include "engine/assets/Bundle.h"

namespace vx {

class AssetDelivery : public Object {
public:
    virtual bool IsDownloaded(const std::string& bundleName) = 0;
    /// In bytes; none when the store does not answer.
    virtual Task<std::optional<std::int64_t>> QueryDownloadSize(std::string bundleName) = 0;
    /// Downloads the bundle unless it is already there, and opens it; empty on failure. Progress runs from 0 to 1.
    virtual Task<Ref<Bundle>> Retrieve(std::string bundleName, Delegate<void(float)> onProgress) = 0;
};

}  // namespace vx
