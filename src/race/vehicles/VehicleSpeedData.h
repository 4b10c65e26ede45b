/// The gear table of the player's car: one band of speeds a gear, and the time that full throttle takes to cross it.
/// Speeds are in km/h.
#pragma once

#include <vector>

namespace vx {

class SeededRandom;

struct VehicleSpeedData {
    struct GearData {
        float MinSpeed = 0;
        float MaxSpeed = 0;
        float Time = 0;

        float GetSpeedByProgress(float progress) const;
        float GetSpeedByTime(float time) const;
        /// Not clamped: below 0 under the band and above 1 over it.
        float GetProgress(float speed) const;
        float GetTime(float speed) const;
    };

    static constexpr int MinGears = 3;
    static constexpr float LowestSpeed = 30;

    /// Makes `gears` - 2 bands that take 420 / `acc` seconds from 30 to 170 km/h, drawing once for each shift point.
    /// Throws `std::invalid_argument` for numbers that give no usable bands.
    static VehicleSpeedData GetData(int gears, float topspeed, float acc, SeededRandom& random);

    /// The acceleration stat that this table drives like.
    float GetAcceleration() const;

    std::vector<GearData> Gears;
};

}  // namespace vx
