/// What a race needs to know of the player at this computer.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

struct LocalRacer {
    /// From the logged-in player's profile. A race that runs without one gets these defaults.
    static LocalRacer Current();

    int64_t UserId = 0;
    std::string Name;
    std::string FBID;
    int32_t Trophies = 0;
    bool IsTilt = false;
    float TiltSensitivity = 0.5f;
    bool IsAutoAcceleration = false;
    /// 0 is low and 1 is high.
    int Quality = 1;
};

}  // namespace vx
