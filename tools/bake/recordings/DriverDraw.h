/// Draws the drivers who are to close a gap between two neighbouring runs on a lane.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/plain/SeededRandom.h"
#include "tools/bake/recordings/ArenaCars.h"
#include "tools/bake/recordings/Driver.h"

namespace vx::bake::recordings {

class DriverDraw {
public:
    DriverDraw(const ArenaCars& cars, int32_t seed) : cars(cars), random(seed) {}

    /// A driver who should land between the two runs, and paces itself to a time between theirs, the middle at the
    /// first try and anywhere in the middle half after: of a skill and attention between theirs, and of a power
    /// between theirs in a car between theirs, or at every other try after the first the quicker one's driver again. A
    /// newcomer's skill is read off the newcomers' times among `runs` for that time instead, and it comes in any of the
    /// humblest cars at any level, so that its crashes do not all cost the same.
    Driver Between(const std::vector<Run>& runs, const Run& quicker, const Run& slower, int tries);

private:
    float PowerOf(const Run& run) const { return cars.PowerOf(run.By.Car, run.By.StatLevel); }

    const ArenaCars& cars;
    SeededRandom random;
    int32_t lapses = 0;
};

}  // namespace vx::bake::recordings
