/// The web storage that serves the client-info file and the recorded races.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Task.h"
#include "server/protocol/ClientInfo.h"

namespace vx {

/// An exchange that takes longer is logged.
inline constexpr double SlowRequestSeconds = 4;

/// Joins with exactly one "/", whichever of the two brings its own.
std::string JoinAddress(std::string_view baseAddress, std::string_view path);

namespace ContentStorage {
/// The path's address under the setting "ContentStorageAddress".
std::string AddressOf(std::string_view path);
}  // namespace ContentStorage

/// Each makes one attempt; a failure of any kind is logged and gives none.
namespace ClientInfoDownloader {
Task<std::optional<ClientInfo>> DownloadInfo();
}
namespace ServerInfoDownloader {
Task<std::optional<ServerInfo>> DownloadInfo();
}

}  // namespace vx
