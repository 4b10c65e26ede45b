/// One racer, as the HUD shows it.
#pragma once

#include <string>

#include "base/Math.h"

namespace vx {

struct HUDCarInfo {
    /// 1 plus the number of racers strictly ahead.
    int position = 1;
    /// The share of the track that lies behind.
    float progress = 0;
    Vec3 worldPos;
    bool isRealPlayer = true;
    bool isCrashed = false;
    bool isFinished = false;
    std::string fbId;
    std::string playerName;
    /// 0 unless the racer is a generated bot.
    int botId = 0;
};

}  // namespace vx
