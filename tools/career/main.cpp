/// Plays a whole career, and prints its curve as a Markdown table. Fails when an arena or a car stays out of reach.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Memory.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"
#include "race/autopilot/StandaloneRace.h"
#include "tools/career/play/Career.h"
#include "tools/career/play/Series.h"

namespace vx::career {
namespace {

constexpr int RacesInLastArena = 30;

void PrintRow(const Career& career, ArenaType arena) {
    const ArenaRecord& record = career.Records().at(arena);
    fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} | {}, {} |\n", arena, record.RacesBefore, record.Day,
               record.Cars, record.Coins, record.Races, record.Wins, record.LastPlaces, record.Car, record.StatLevel);
    std::fflush(stdout);
}

void PrintRace(const Career& career) {
    const RaceRecord& race = career.LastRace();
    fmt::print("race {}: {}, {} at {}, skill {:.2f}: {:.1f} s against {:.1f}, place {}\n", career.Races(), race.Arena,
               race.Car, race.StatLevel, race.Skill, race.Time, fmt::join(race.OpponentTimes, " "), race.Rank);
}

bool Play(const Path& folder, int mostRaces, ArenaType lastArena, ArenaType stayIn, int32_t seed, bool isEachRace) {
    Career career(folder, seed);
    career.StayIn(stayIn);
    const ArenaType last = lastArena != ArenaType::None ? lastArena : ArenaData::GetSortedDatas().back()->Type;
    const auto cars = std::ssize(VehicleData::GetSortedVehicles());
    const auto isComplete = [&] {
        if (lastArena != ArenaType::None) return career.HighestArena() >= lastArena;
        return career.HighestArena() == last && career.Records().at(last).Races >= RacesInLastArena &&
               career.CarsOwned() == cars;
    };
    fmt::print("| Arena | Opens after race | Day | Cars | Coins | Races | Won | Last | Final car, level |\n");
    fmt::print("|---|---|---|---|---|---|---|---|---|\n");
    while (!isComplete() && career.Races() < mostRaces) {
        const ArenaType arena = career.HighestArena();
        career.PlayRace();
        if (isEachRace) PrintRace(career);
        if (career.HighestArena() != arena) PrintRow(career, arena);
    }
    PrintRow(career, career.HighestArena());
    fmt::print("\n{} of {} cars after {} races, on day {}.\n", career.CarsOwned(), cars, career.Races(), career.Day());
    // Staying in one arena is for its share of wins, which the races that it was told to play give in full.
    return stayIn != ArenaType::None || isComplete();
}

bool PlaySeries() {
    using enum VehicleClassType;
    int tried = 0, lost = 0;
    for (const ArenaData* arena : ArenaData::GetSortedDatas()) {
        for (VehicleClassType vehicleClass : {Class_C, Class_B, Class_A}) {
            const SeriesRecord record = TrySeries(*arena, vehicleClass);
            tried += record.Tried;
            lost += static_cast<int>(record.Lost.size());
            if (!record.Lost.empty())
                fmt::print("{}, {}: lost in slots {}\n", arena->Type, vehicleClass, fmt::join(record.Lost, " "));
        }
    }
    fmt::print("{} of {} missions won.\n", tried - lost, tried);
    return lost == 0;
}

}  // namespace
}  // namespace vx::career

int main(int argc, char** argv) {
    using namespace vx;
    KeepFreedMemory();
    int mostRaces = 2000, lastArena = 0, stayIn = 0;
    int32_t seed = 1;
    bool isSeries = false, isEachRace = false;
    CLI::App app("Plays Vexmoor's whole career with the autopilot, and prints how it went");
    app.add_option("--races", mostRaces, "Gives up after so many races");
    app.add_option("--until", lastArena, "Stops when this arena opens");
    app.add_option("--stay", stayIn, "Races in this arena alone once it has opened, and in the highest before");
    app.add_option("--seed", seed, "Draws the skill of each race");
    app.add_flag("--each", isEachRace, "Prints every race");
    app.add_flag("--series", isSeries, "Tries this week's car-series races and time trials instead");
    CLI11_PARSE(app, argc, argv);

    try {
        const Files::TemporaryFolder folder("career");
        Clock::UseVirtual(Clock::UtcNow());
        LoadRaceContent();
        return (isSeries ? career::PlaySeries()
                         : career::Play(folder.Get(), mostRaces, static_cast<ArenaType>(lastArena),
                                        static_cast<ArenaType>(stayIn), seed, isEachRace))
                   ? EXIT_SUCCESS
                   : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        return EXIT_FAILURE;
    }
}
