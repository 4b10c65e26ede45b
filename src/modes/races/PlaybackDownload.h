/// Fetches an opponent's recorded run from the content storage.
#pragma once

#include <optional>
#include <string>

#include "base/Task.h"
#include "data/shared/RacePlaybackData.h"

namespace vx {

/// None for whatever cannot be fetched or replayed; a bot then drives in the opponent's place.
Task<std::optional<RacePlaybackData>> DownloadRacePlaybackData(std::string path);

}  // namespace vx
