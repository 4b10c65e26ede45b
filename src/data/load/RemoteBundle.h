/// A database that the content storage offers for one server version, in place of the installed one.
#pragma once

#include <optional>
#include <string>

#include "base/Files.h"
#include "base/Task.h"

namespace vx {

/// Downloads the bundle unless that version of it is cached, and gives its file for `InitInstanceFromBundle`.
/// Every failure is logged and gives nothing. `storageAddress` ends with "/".
Task<std::optional<Path>> LoadRemoteBundle(std::string storageAddress, std::string serverVersion);

}  // namespace vx
