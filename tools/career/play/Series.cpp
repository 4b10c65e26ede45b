/*
 * Races the middle car of a class through an arena's first-place and timed missions, and records
 * the slots that no attempt wins. TrySeries picks the car and filters the missions, and Wins runs
 * one attempt as a whole simulated race. Attempts at a mission share the setup and the arena's
 * first seed, and differ only in the driver's skill.
 */
#include "tools/career/play/Series.h"

#include "base/Clock.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"
#include "player/rows/RaceInfoSaveData.h"
#include "race/autopilot/StandaloneRace.h"

namespace vx::career {
namespace {

/// A driver gets better with each attempt.
constexpr std::array AttemptSkills{0.5f, 0.65f, 0.8f};

bool Wins(const ArenaData& arena, VehicleType car, const MissionData& mission, float skill) {
    RaceSetup setup{.Arena = arena.Type,
                    .HasScenery = false,
                    .Vehicle = car,
                    .StatLevel = 3 + (ToInt(arena.Type) - ToInt(ArenaType::Arena1)) / 3,
                    .Seed = arena.Seeds.at(0),
                    .Opponents = MakeBots(arena.Seeds.at(0), mission.OpponentCount),
                    .Mission = mission,
                    .Skill = skill};
    if (mission.TrackLength > 0) setup.TrackLength = mission.TrackLength;
    // The difficulties are matched to the bots by index, and at() throws if the mission lists too
    // few.
    for (size_t i = 0; i < setup.Opponents.size(); ++i)
        setup.Opponents[i]->AIDifficultyMultiplier = mission.OpponentDifficulties.at(i);

    const auto race = StandaloneRace::Create(setup);
    const VehicleResult& result = race->Run();
    if (mission.MissionType == MissionType::WinTheRace) return result.Rank == 1;
    return mission.IsCompleted(mission.MissionType, result.SaveData->Time);
}

}  // namespace

SeriesRecord TrySeries(const ArenaData& arena, VehicleClassType vehicleClass) {
    const auto cars = VehicleData::GetSortedVehicles(vehicleClass);
    // Six cars give index 3, the upper of the two middle ones; at() throws for a class without
    // cars.
    const VehicleType car = cars.at(cars.size() / 2)->Type;
    SeriesRecord record;
    int slot = 0;
    for (const MissionData& mission : arena.CarSeriesData.GetMissions(Clock::UtcNow(), arena.Type, vehicleClass)) {
        // Counted before the filter, so skipped missions still use up a slot number.
        ++slot;
        if (mission.MissionType != MissionType::WinTheRace && mission.MissionType != MissionType::ReachFinishLineXSec)
            continue;
        ++record.Tried;
        // Stops at the first win, so the higher skills race only after a loss.
        if (std::ranges::none_of(AttemptSkills, [&](float skill) { return Wins(arena, car, mission, skill); }))
            record.Lost.push_back(slot);
    }
    return record;
}

}  // namespace vx::career
