/*
 * Builds a car's gear table and converts between speed, time and progress within a band. `GetData`
 * lays out the bands with rough times that grow by a fixed ratio, measures the result with
 * `GetAcceleration`, then scales all times so that the table matches the requested stat. The band
 * methods interpolate linearly from the lower to the upper speed, or invert that.
 */
#include "race/vehicles/VehicleSpeedData.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/Math.h"
#include "race/SetupRandom.h"

namespace vx {
namespace {

constexpr float FirstBandTime = 4;
constexpr float ShiftPointJitter = 5;
constexpr float BenchmarkSpeed = 170;

/// How many times longer a band takes than the one below it.
float TimeRatio(int gears) {
    switch (gears) {
        case 5: return 2;
        case 7: return 1.55f;
        case 8: return 1.4f;
        default: return 1.8f;
    }
}

}  // namespace

float VehicleSpeedData::GearData::GetSpeedByProgress(float progress) const {
    return Lerp(MinSpeed, MaxSpeed, progress);
}

float VehicleSpeedData::GearData::GetSpeedByTime(float time) const {
    return GetSpeedByProgress(time / Time);
}

float VehicleSpeedData::GearData::GetProgress(float speed) const {
    return (speed - MinSpeed) / (MaxSpeed - MinSpeed);
}

float VehicleSpeedData::GearData::GetTime(float speed) const {
    return Time * GetProgress(speed);
}

VehicleSpeedData VehicleSpeedData::GetData(int gears, float topspeed, float acc, SeededRandom& random) {
    const int bands = gears - 2;
    const float width = gears >= MinGears ? (topspeed - LowestSpeed) / static_cast<float>(bands) : 0;
    // Two neighbouring shift points can each move 5 km/h towards the other, so bands must be wider
    // than 10 to stay in order. The negated test also turns NaN away.
    if (!(width > 2 * ShiftPointJitter && acc > 0)) {
        throw std::invalid_argument(
            fmt::format("No gear table for {} gears, top speed {} and acceleration {}", gears, topspeed, acc));
    }

    VehicleSpeedData table;
    float from = LowestSpeed;
    float time = FirstBandTime;
    for (int band = 1; band <= bands; ++band) {
        const float to = band == bands ? topspeed
                                       : LowestSpeed + static_cast<float>(band) * width +
                                             DrawBetween(random, -ShiftPointJitter, ShiftPointJitter);
        table.Gears.push_back({from, to, time});
        from = to;
        time *= TimeRatio(gears);
    }
    // Time is inverse to the stat. With 5 gears, top speed 210 and no jitter, the times 4, 8 and
    // 16 reach 170 in 17.33 s, a stat of 24.2; asking for 30 scales them by 0.81, which gives 14
    // s.
    const float scale = table.GetAcceleration() / acc;
    for (GearData& gear : table.Gears) gear.Time *= scale;
    return table;
}

float VehicleSpeedData::GetAcceleration() const {
    float time = 0;
    for (const GearData& gear : Gears) {
        if (gear.MaxSpeed >= BenchmarkSpeed) {
            time += gear.GetTime(BenchmarkSpeed);
            break;
        }
        time += gear.Time;
    }
    return 12 / time * 35;
}

}  // namespace vx
