/// Tells a full or read-only disk from other troubles.
#pragma once

#include <optional>
#include <string>

namespace vx {

/// Why progress cannot be saved in the data folder just now; nothing when it can.
std::optional<std::string> FindStorageProblem();

}  // namespace vx
