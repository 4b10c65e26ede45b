/// Records the autopilot in every arena, so that a new server has runs to race against before anyone has driven.

#include "base/Json.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"
#include "player/rows/RaceInfoSaveData.h"
#include "race/autopilot/StandaloneRace.h"
#include "tools/bake/frame/Stage.h"

namespace vx::bake {
namespace {

const std::string Recordings = "recordings";
constexpr size_t SeedsPerArena = 3;
constexpr size_t CarsPerArena = 4;

/// A driver and the state of the driver's car.
struct Pace {
    float Skill;
    int StatLevel;
};
constexpr std::array Paces{Pace{0.05f, 0}, Pace{0.35f, 1}, Pace{0.8f, 3}};

struct RecordedRun {
    int32_t Arena, Seed, Lane;
    float Skill;
    int32_t Vehicle;
    int64_t Time;
    std::string Path;
};
BOOST_DESCRIBE_STRUCT(RecordedRun, (), (Arena, Seed, Lane, Skill, Vehicle, Time, Path))

struct RunIndex {
    std::vector<RecordedRun> Runs;
};
BOOST_DESCRIBE_STRUCT(RunIndex, (), (Runs))

/// What a player who has just reached the arena would bring: the cars last unlocked, of those that it allows,
/// the humblest first.
std::vector<const VehicleData*> CarsFor(const ArenaData& arena) {
    std::vector<const VehicleData*> cars = VehicleData::GetSortedVehicles();
    std::erase_if(cars, [&](const VehicleData* car) {
        const int classBit = 1 << (ToInt(car->ClassType) - ToInt(VehicleClassType::Class_C));
        return car->IsLocked(arena.Type) || (ToInt(arena.VehicleTypeFilter) & classBit) == 0;
    });
    if (cars.empty()) throw std::runtime_error(fmt::format("arenas.json: no unlocked car may enter {}", arena.Type));
    std::ranges::stable_sort(cars, std::greater(), &VehicleData::UnlockArenaIndex);
    cars.resize(std::min(cars.size(), CarsPerArena));
    std::ranges::sort(cars, {}, &VehicleData::GetSortIndex);
    return cars;
}

RecordedRun Record(const RaceSetup& setup, const std::string& path, Output& out) {
    const auto race = StandaloneRace::Create(setup);
    const RaceInfoSaveData& run = *race->Run().SaveData;
    out.Write(Recordings, path, *run.Data);
    return {.Arena = ToInt(setup.Arena),
            .Seed = setup.Seed,
            .Lane = run.LaneIndex,
            .Skill = *setup.Skill,
            .Vehicle = ToInt(setup.Vehicle),
            .Time = static_cast<int64_t>(run.Time * RaceInfoSaveData::TimeUnitsPerSecond),
            .Path = path};
}

void RecordArena(ArenaType type, Output& out) {
    // The bake reports a missing asset once by itself; every race would again.
    Log::SetTerminalLevel(LogLevel::Exception);
    const ScopeExit speakAgain([] { Log::SetTerminalLevel(LogLevel::Warning); });
    LoadRaceContent();
    const ArenaData* arena = ArenaData::GetData(type);
    if (!arena || !arena->IsVisible) return;

    const auto cars = CarsFor(*arena);
    RunIndex index;
    for (int32_t seed : std::span(arena->Seeds).first(std::min(arena->Seeds.size(), SeedsPerArena))) {
        for (size_t pace = 0; pace < Paces.size(); ++pace) {
            for (int lane = 0; lane < std::ssize(arena->LanesDatas); ++lane) {
                const RaceSetup setup{.Arena = type,
                                      .HasScenery = false,
                                      .Vehicle = cars[std::min(pace + index.Runs.size() % 2, cars.size() - 1)]->Type,
                                      .StatLevel = Paces[pace].StatLevel,
                                      .Seed = seed,
                                      .Lane = lane,
                                      .Skill = Paces[pace].Skill};
                index.Runs.push_back(
                    Record(setup, fmt::format("runs/{}/{}-{}-{}.json", ToInt(type), seed, lane, pace), out));
            }
        }
    }
    out.Write(Recordings, fmt::format("index/{}.json", ToInt(type)), ToJson(index));
}

void PlanRecordings(Plan& plan) {
    // A run depends on the balance and on the boxes of cars, traffic, pickups and finish line, but on no scenery.
    std::vector<Path> inputs{Files::ContentFolder() / "bundle.zip", plan.Content("cars")};
    for (const char* table : {"arenas", "world", "vehicles", "vehiclestattypes", "powerup"})
        inputs.push_back(plan.Content("balance") / (table + std::string(".json")));
    for (int arena = ToInt(ArenaType::Arena1); arena < ToInt(ArenaType::Max); ++arena) {
        const auto type = static_cast<ArenaType>(arena);
        plan.Add(ToString(type), inputs, [type](Output& out) { RecordArena(type, out); });
    }
}

const RegisterStage stage({.Name = "recordings",
                           .Code = {"tools/bake/recordings", "src/engine/physics", "src/race/GameLogicManager.cpp",
                                    "src/race/autopilot", "src/race/playback", "src/race/powerups", "src/race/traffic",
                                    "src/race/vehicles", "src/player/rows/VehicleSaveData.cpp"},
                           .MakePlan = PlanRecordings,
                           .NeedsBundles = true});

}  // namespace
}  // namespace vx::bake
