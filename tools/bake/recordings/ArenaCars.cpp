/*
 * Lists the unlocked cars that an arena admits, weakest first by their power at level 0, and
 * searches them for the car and level nearest to a wanted power. Car numbers taken and returned by
 * the methods are places in that order.
 */
#include "tools/bake/recordings/ArenaCars.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"

namespace vx::bake::recordings {
namespace {

constexpr size_t NewestCars = 4;

float Power(const VehicleData* car) {
    return car->GetVehicleStatValue(StatType::POWER, 0);
}

std::vector<const VehicleData*> CarsFor(const ArenaData& arena) {
    std::vector<const VehicleData*> cars = VehicleData::GetSortedVehicles();
    std::erase_if(cars, [&](const VehicleData* car) {
        // `Class_C` has the lowest bit; a class two values after it gives 1 << 2 = 4.
        const int classBit = 1 << (ToInt(car->ClassType) - ToInt(VehicleClassType::Class_C));
        return car->IsLocked(arena.Type) || (ToInt(arena.VehicleTypeFilter) & classBit) == 0;
    });
    if (cars.empty()) throw std::runtime_error(fmt::format("arenas.json: no unlocked car may enter {}", arena.Type));
    std::ranges::stable_sort(cars, {}, Power);
    return cars;
}

size_t FirstOfTheNewest(const std::vector<const VehicleData*>& cars) {
    std::vector<const VehicleData*> newest = cars;
    std::ranges::stable_sort(newest, std::greater(), &VehicleData::UnlockArenaIndex);
    newest.resize(std::min(newest.size(), NewestCars));
    // The weakest of the newest is looked up again in `cars`, since callers need its place by
    // power.
    return std::ranges::find(cars, std::ranges::min(newest, {}, Power)) - cars.begin();
}

}  // namespace

// `cars` is declared first and so is filled before `firstOfNewest` is worked out from it.
ArenaCars::ArenaCars(const ArenaData& arena) : cars(CarsFor(arena)), firstOfNewest(FirstOfTheNewest(cars)) {}

float ArenaCars::PowerOf(size_t car, int level) const {
    return cars[car]->GetVehicleStatValue(StatType::POWER, level);
}

std::pair<size_t, int> ArenaCars::NearestPower(float wanted, size_t lowest, size_t highest) const {
    std::pair<size_t, int> nearest{lowest, 0};
    // Distance is by ratio: 50 and 200 are equally far from 100. `wanted` must be above 0.
    const auto distance = [&](size_t car, int level) { return std::abs(std::log(PowerOf(car, level) / wanted)); };
    for (size_t car = lowest; car <= highest; ++car)
        for (int level = 0; level <= MostStatLevel; ++level)
            if (distance(car, level) < distance(nearest.first, nearest.second)) nearest = {car, level};
    return nearest;
}

}  // namespace vx::bake::recordings
