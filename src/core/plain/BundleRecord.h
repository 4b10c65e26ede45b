/// What loading needs to know of a content bundle. The balance table of bundles supplies these.
#pragma once

#include <string>

#include "base/Enum.h"

namespace vx {

/// In the content folder; delivered in the background or when needed; delivered before the first menu.
VX_ENUM(BundleType, InstallTime = 0, OnDemand = 1, FirstLaunch = 2);

struct BundleRecord {
    std::string Name;
    BundleType Type = BundleType::InstallTime;
    /// Lower downloads first.
    int Priority = 0;
};

}  // namespace vx
